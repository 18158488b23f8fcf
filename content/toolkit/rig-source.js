// Reading a rig's source, with those that it extends, into one plain description.
import path from "node:path";
import { checkKeys, explain, locate, readYaml } from "./files.js";
import { resolveSource } from "./svg.js";

const SETTINGS = ["origin", "scale", "resolution"];
const TABLES = ["params", "bones", "images", "skins", "animations"];
const EMPTY = {
  origin: [0, 0],
  scale: 1,
  sheets: [],
  slots: [],
  ...Object.fromEntries(TABLES.map((key) => [key, {}])),
};

/** Entries of `own` replace those of `base`; a null one removes it. */
const overlay = (base, own) =>
  Object.fromEntries(Object.entries({ ...base, ...own }).filter(([, value]) => value !== null));

/** Moves `name` just "above" or "below" `other` in a back-to-front list of names. */
export function restack(names, name, side, other) {
  const rest = names.filter((each) => each !== name);
  for (const slot of [name, other]) if (!names.includes(slot)) throw new Error(`there is no slot "${slot}"`);
  if (side !== "above" && side !== "below") throw new Error(`expected "above" or "below", not "${side}"`);
  rest.splice(rest.indexOf(other) + (side === "above" ? 1 : 0), 0, name);
  return rest;
}

function readSlot(name, entry) {
  const slot = typeof entry === "string" ? { bone: entry } : entry;
  checkKeys(slot, ["bone", "image", "images", "show", "colour", "blend", "above", "below"]);
  const images = slot.images ?? [slot.image ?? name];
  return { bone: "root", show: images[0], ...slot, name, images };
}

function mergeSlots(base, own = {}) {
  const entries = Object.entries(own).map(([name, entry]) => [name, entry && readSlot(name, entry)]);
  const slots = overlay(Object.fromEntries(base.map((slot) => [slot.name, slot])), Object.fromEntries(entries));
  let names = Object.keys(slots);
  for (const [name, slot] of entries) {
    for (const side of ["above", "below"]) if (slot?.[side]) names = restack(names, name, side, slot[side]);
  }
  return names.map((name) => slots[name]);
}

function readImage(entry, dir) {
  const image = typeof entry === "string" ? { from: entry } : entry;
  checkKeys(image, ["from", "only", "without", "params", "box", "clip", "cut"]);
  return { ...image, from: image.from && resolveSource(image.from, dir) };
}

function loadBase(file) {
  const source = readYaml(file);
  return explain(file, () => loadRig(source, path.dirname(file)));
}

export function loadRig(source, dir) {
  checkKeys(source, ["extends", "sheet", "slots", ...SETTINGS, ...TABLES]);
  const base = source.extends ? loadBase(locate(source.extends, dir)) : EMPTY;
  const images = Object.entries(source.images ?? {}).map(([name, entry]) => [name, entry && readImage(entry, dir)]);
  const own = { ...source, images: Object.fromEntries(images) };
  return {
    ...Object.fromEntries(SETTINGS.map((key) => [key, own[key] ?? base[key]])),
    ...Object.fromEntries(TABLES.map((key) => [key, overlay(base[key], own[key])])),
    sheets: [...[own.sheet ?? []].flat().map((sheet) => resolveSource(sheet, dir)), ...base.sheets],
    slots: mergeSlots(base.slots, own.slots),
  };
}
