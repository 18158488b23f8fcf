// Pimbella at the table: her body, with the animations of acting.yaml written out in full.
import { readYaml } from "../toolkit/api.js";

const AT_REST = { rotate: "0", move: "0 0", scale: "1", alpha: "1" };

/** The keys of a turn or a move as the other side of her makes it: the first value of each changes its sign. */
const mirrored = (keys) => keys.replace(/(^|, )(\S+) (\S+?)(?=[ ,]|$)/g, (_, gap, time, x) => `${gap}${time} ${-x}`);

function bothSides([track, keys]) {
  if (!track.includes("*")) return [[track, keys]];
  const right = /\.(rotate|move)$/.test(track) ? mirrored(keys) : keys;
  return [
    [track.replace("*", "left"), keys.replaceAll("*", "left")],
    [track.replace("*", "right"), right.replaceAll("*", "right")],
  ];
}

export function character(build, out) {
  const { resting, animations } = readYaml(build.path("character/acting.yaml"));
  const acts = Object.entries(animations).map(([name, tracks]) => [name, Object.entries(tracks).flatMap(bothSides)]);

  // One animation can cut another short, so each sets everything that any of them changes.
  const rest = {};
  for (const [track] of acts.flatMap(([, tracks]) => tracks)) {
    const [target, kind] = track.split(".");
    if (kind) rest[track] = `0 ${AT_REST[kind] ?? resting[target] ?? "none"}`;
  }
  const complete = acts.map(([name, tracks]) => [name, { ...rest, ...Object.fromEntries(tracks) }]);
  build.rig(out, { extends: "character/body.yaml", animations: Object.fromEntries(complete) });
}
