// From a rig's short key lists ("0 0, 0.5 12 out, 1 0") to the timelines of a skeleton file.
import { curveFields, isEase, progress } from "./ease.js";
import { explain } from "./files.js";
import { restack } from "./rig-source.js";

const TURN_STEP = 20;

export const round = (value) => Math.round(value * 1e4) / 1e4 + 0;

function number(word) {
  if (!Number.isFinite(Number(word))) throw new Error(`expected a number, not "${word}"`);
  return Number(word);
}

export function colour(word) {
  const digits = String(word).replace("#", "").toLowerCase();
  if (!/^([0-9a-f]{2}){3,4}$/.test(digits)) throw new Error(`"${word}" is not a colour (rrggbb or rrggbbaa)`);
  return digits.padEnd(8, "f");
}

function readKeys(list) {
  const rows = Array.isArray(list) ? list : String(list).split(",");
  const keys = rows.map((row) => {
    const [time, ...words] = Array.isArray(row) ? row : String(row).trim().split(/\s+/);
    return { time: round(number(time)), words };
  });
  if (keys.some((key, index) => index > 0 && key.time < keys[index - 1].time)) throw new Error("keys are out of order");
  return keys;
}

/** Keys whose values blend; `fields` turns a key's words into its values. */
function eased(keys, ease, fields) {
  return keys.map(({ time, words }) => {
    const last = words.at(-1);
    if (words.length > 1 && Number.isNaN(Number(last)) && !isEase(last)) throw new Error(`there is no ease "${last}"`);
    const own = isEase(last);
    return { time, ...fields(...(own ? words.slice(0, -1) : words)), ...curveFields(own ? last : ease) };
  });
}

/** A bone turns the short way round from key to key, so half a turn or more needs keys in between. */
function splitLongTurns(keys) {
  return keys.flatMap((key, index) => {
    const next = keys[index + 1];
    const turn = next ? next.angle - key.angle : 0;
    if (Math.abs(turn) < 180 || key.curve === "stepped") return [key];
    const steps = Math.ceil(Math.abs(turn) / TURN_STEP);
    return Array.from({ length: steps }, (_, step) => ({
      time: round(key.time + ((next.time - key.time) * step) / steps),
      angle: round(key.angle + turn * progress(key, step / steps)),
    }));
  });
}

/** For each kind of track: whether it moves a bone or a slot, its timeline's name, and the timeline. */
const TRACKS = {
  rotate: (keys, { ease }) => [
    "bones",
    "rotate",
    splitLongTurns(eased(keys, ease, (by) => ({ angle: round(-number(by)) }))),
  ],
  move: (keys, { ease, scale }) => [
    "bones",
    "translate",
    eased(keys, ease, (x, y) => ({ x: round(number(x) * scale), y: round(-number(y) * scale) })),
  ],
  scale: (keys, { ease }) => ["bones", "scale", eased(keys, ease, (x, y = x) => ({ x: number(x), y: number(y) }))],
  colour: (keys, { ease }) => ["slots", "color", eased(keys, ease, (word) => ({ color: colour(word) }))],
  alpha: (keys, { ease }) => ["slots", "color", eased(keys, ease, (alpha) => ({ color: whiteWith(number(alpha)) }))],
  show: (keys, { slot }) => [
    "slots",
    "attachment",
    keys.map(({ time, words }) => ({ time, name: shownImage(slot, words[0]) })),
  ],
};

const whiteWith = (alpha) => colour((0xffffff00 + Math.round(alpha * 255)).toString(16));

export function shownImage(slot, name) {
  if (name === null || name === "none") return null;
  if (!slot?.images.includes(name)) throw new Error(`the slot has no image "${name}"`);
  return name;
}

function drawOrderKey({ time, words }, setup) {
  let order = setup;
  for (let at = 0; at < words.length; at += 3) order = restack(order, ...words.slice(at, at + 3));
  const offsets = setup
    .map((slot, index) => ({ slot, offset: order.indexOf(slot) - index }))
    .filter(({ offset }) => offset);
  return offsets.length > 0 ? { time, offsets } : { time };
}

function addTrack(animation, track, keys, rig, ease) {
  const slotNames = rig.slots.map(({ name }) => name);
  if (track === "order") return (animation.drawOrder = keys.map((key) => drawOrderKey(key, slotNames)));
  if (track === "events")
    return (animation.events = keys.map(({ time, words: [name, string] }) => ({ time, name, string })));

  const [, target, kind] = track.match(/^(.+)\.(\w+)$/) ?? [];
  if (!TRACKS[kind]) throw new Error(`a track is order, events or NAME.(${Object.keys(TRACKS).join("|")})`);
  const slot = rig.slots.find(({ name }) => name === target);
  const [group, name, timeline] = TRACKS[kind](keys, { ease, slot, scale: rig.scale });
  const known = group === "slots" ? slot : target === "root" || rig.bones[target];
  if (!known) throw new Error(`"${target}" is not among the ${group}`);
  return (((animation[group] ??= {})[target] ??= {})[name] = timeline);
}

export function compileAnimation({ duration = 0, ease = "smooth", ...tracks }, rig) {
  if (!isEase(ease)) throw new Error(`there is no ease "${ease}"`);
  const animation = {};
  const timelines = Object.entries(tracks).map(([track, list]) =>
    explain(track, () => addTrack(animation, track, readKeys(list), rig, ease)),
  );
  // An animation lasts until its last key, so a longer one holds a value until then.
  if (timelines.every((timeline) => timeline.at(-1).time < duration)) {
    const held =
      timelines.find((timeline) => timeline !== animation.events) ??
      addTrack(animation, "root.rotate", readKeys("0 0"), rig, "linear");
    held.push({ ...held.at(-1), time: duration });
  }
  return animation;
}
