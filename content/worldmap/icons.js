// The countries' icons on the zoomed map: one icons.xml a continent and one small skeleton a country.
import { CONTINENTS, countries, pictureSource } from "../countries/table.js";
import { element, lookUp, readText, readYaml, text, translations } from "../toolkit/api.js";
import { VIEWS, onMap } from "./layout.js";

const POINTER_SIZE = 120;
const LABEL_SCALE = 1.02; // on screen, whatever the zoom
const EMBLEM_SIZE = 128;
const ABOVE_LABEL = 10;
const EMBLEM_FOOT = [64, 124];
const SHADOW = `<svg viewBox="0 0 128 140"><ellipse cx="64" cy="122" rx="44" ry="9" fill="#1d3b57" opacity=".22"/></svg>`;
const RIM = `<filter id="rim" filterUnits="userSpaceOnUse" x="-8" y="-8" width="144" height="144">
  <feGaussianBlur stdDeviation="2.6"/><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 14 -0.7"/></filter>`;

/** A drawing of ours may mark one group as moving by itself: a windmill's sails, a lemur's tail. */
const MOVING_PART = /<g id="moving" data-motion="(\w+)" data-pivot="(\d+) (\d+)"/;

/** What a map label says: the name, unless the texts give a form that fits better. */
export const labelOf = (id, lang) => lookUp(`countries.${id}.label`, lang) ?? text(`countries.${id}.name`, lang);

/** The app centres a label under its icon. Empty lines on top keep the first line of a long one off the icon's foot. */
const hanging = (label) => "#".repeat(label.split("#").length - 1) + label;

/** A continent's icons with their places, from north to south, so that the nearer ones stand in front. */
export function iconsOf(continent) {
  return countries
    .filter((country) => country.continent === continent)
    .map(({ id, pin }) => ({ id, at: onMap(pin).map(Math.round) }))
    .sort((a, b) => a.at[1] - b.at[1]);
}

function iconsFile(continent) {
  const { zoom, iconSize } = VIEWS[continent];
  const scales = {
    textscalefactor: (LABEL_SCALE / zoom).toFixed(3),
    imagescalefactor: (iconSize / POINTER_SIZE / zoom).toFixed(3),
  };
  const entries = iconsOf(continent).map(({ id, at: [left, top] }) =>
    element(
      "icon",
      { id, left, top },
      element("image", { path: `${continent}icons/`, filename: id }),
      element(
        "text",
        {},
        translations((lang) => hanging(labelOf(id, lang))),
      ),
    ),
  );
  return element("layer", scales, entries);
}

/** The tracks of a motion, their times (0 to 1 in motions.yaml) stretched to `seconds`. */
function timed(tracks, seconds) {
  const stretch = (keys) => keys.replace(/(^|, )([\d.]+)/g, (_, comma, time) => comma + (time * seconds).toFixed(3));
  return Object.fromEntries(Object.entries(tracks).map(([track, keys]) => [track, stretch(keys)]));
}

function iconRig({ id, emblem, motion }, index, build, motions) {
  const picture = pictureSource(emblem);
  const part = picture.endsWith(".svg") && readText(build.path(picture)).match(MOVING_PART);
  if (!motions.whole[motion]) throw new Error(`${id}: motions.yaml has no motion "${motion}"`);
  const { seconds, pivot = EMBLEM_FOOT, ...tracks } = motions.whole[motion];
  const rig = {
    origin: [EMBLEM_FOOT[0], EMBLEM_FOOT[1] + ABOVE_LABEL],
    scale: POINTER_SIZE / EMBLEM_SIZE,
    bones: { shadow: { pivot: EMBLEM_FOOT }, body: { pivot } },
    slots: { shadow: "shadow" },
    images: { shadow: SHADOW },
  };
  const pieces = { body: part ? `data-without="moving"` : "" };
  if (part) {
    pieces.part = `data-only="moving"`;
    rig.bones.part = { parent: "body", pivot: [Number(part[2]), Number(part[3])] };
    Object.assign(tracks, motions.parts[part[1]]);
  }
  // A white rim lifts the icon off the map. All rims lie behind all pieces, so that together they make one outline.
  for (const [suffix, filter] of [
    ["rim", `filter="url(#rim)"`],
    ["", ""],
  ]) {
    for (const [bone, choice] of Object.entries(pieces)) {
      const image = `<image href="${picture}" ${choice} width="${EMBLEM_SIZE}" height="${EMBLEM_SIZE}"/>`;
      rig.slots[bone + suffix] = bone;
      rig.images[bone + suffix] = `<svg viewBox="-8 -8 144 144">${RIM}<g ${filter}>${image}</g></svg>`;
    }
  }
  // Each country keeps its own pace, so that neighbours never move in step.
  const pace = 0.88 + ((index * 7) % 13) * 0.022;
  return { ...rig, animations: { idle: timed(tracks, seconds * pace) } };
}

export function icons(build) {
  const motions = readYaml(build.path("motions.yaml"));
  for (const continent of CONTINENTS) build.xml(`resource/worldmap/${continent}icons/icons.xml`, iconsFile(continent));
  countries.forEach((country, index) => {
    build.rig(`resource/worldmap/${country.continent}icons/${country.id}`, iconRig(country, index, build, motions));
  });
}
