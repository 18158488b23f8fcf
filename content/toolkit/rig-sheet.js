// A contact sheet of a skeleton's animations, for looking at a rig without running the app.
import path from "node:path";
import { PNG } from "pngjs";
import { progress } from "./ease.js";
import { readBytes, readJson, readText } from "./files.js";
import { crop, encode } from "./pixels.js";
import { rasterise } from "./raster.js";
import { escapeXml } from "./xml.js";

const SHEET_WIDTH = 1800;
const TALLEST_CELL = 420;
const CAPTION = 24;

/** A built skeleton with the images of its atlas, in the form that `compileRig` gives. */
export function readBuiltRig(file) {
  const atlas = readText(file.replace(/json$/, "atlas"));
  const page = PNG.sync.read(readBytes(path.join(path.dirname(file), atlas.trim().split("\n")[0])));
  const regions = [...atlas.matchAll(/^(.+)\n +rotate.*\n +xy: (\d+), (\d+)\n +size: (\d+), (\d+)/gm)];
  return {
    skeleton: readJson(file),
    images: new Map(regions.map(([, name, ...box]) => [name, crop(page, box.map(Number))])),
  };
}

const keyAt = (keys, time) => keys?.findLast((key) => key.time <= time);
const alphaOf = ({ color = "ffffffff" }) => parseInt(color.slice(6), 16) / 255;

function valueAt(keys, time, read, fallback) {
  const key = keyAt(keys, time);
  if (!key) return fallback;
  const next = keys[keys.indexOf(key) + 1];
  return next
    ? read(key) + (read(next) - read(key)) * progress(key, (time - key.time) / (next.time - key.time))
    : read(key);
}

/** Each bone's function from its own coordinates to the skeleton's. */
function poseBones(skeleton, animation, time) {
  const placers = {};
  for (const { name, parent, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1 } of skeleton.bones) {
    const value = (timeline, field, fallback) =>
      valueAt(animation.bones?.[name]?.[timeline], time, (key) => key[field], fallback);
    const angle = ((rotation + value("rotate", "angle", 0)) * Math.PI) / 180;
    const [cos, sin] = [Math.cos(angle), Math.sin(angle)];
    const [wide, tall] = [scaleX * value("scale", "x", 1), scaleY * value("scale", "y", 1)];
    const [left, up] = [x + value("translate", "x", 0), y + value("translate", "y", 0)];
    const local = ([u, v]) => [left + u * wide * cos - v * tall * sin, up + u * wide * sin + v * tall * cos];
    placers[name] = parent ? (point) => placers[parent](local(point)) : local;
  }
  return placers;
}

/** The images shown at a time, back to front, each with its corners on the screen (y down). Tints are left out. */
function pose(skeleton, animation, time, skin) {
  const placers = poseBones(skeleton, animation, time);
  const offsets = keyAt(animation.drawOrder, time)?.offsets ?? [];
  const depth = (slot) =>
    skeleton.slots.indexOf(slot) + (offsets.find((moved) => moved.slot === slot.name)?.offset ?? 0);
  const skins = [skin, "default"].map((wanted) => skeleton.skins.find(({ name }) => name === wanted));
  return [...skeleton.slots]
    .sort((a, b) => depth(a) - depth(b))
    .flatMap((slot) => {
      const timelines = animation.slots?.[slot.name];
      const { name } = keyAt(timelines?.attachment, time) ?? { name: slot.attachment };
      const region = skins.map((each) => each?.attachments[slot.name]?.[name]).find(Boolean);
      if (!region) return [];
      const corners = [
        [-1, 1],
        [1, 1],
        [-1, -1],
        [1, -1],
      ]
        .map(([u, v]) => placers[slot.bone]([region.x + (u * region.width) / 2, region.y + (v * region.height) / 2]))
        .map(([x, y]) => [x, -y]);
      return [{ image: region.path ?? name, corners, alpha: valueAt(timelines?.color, time, alphaOf, alphaOf(slot)) }];
    });
}

const durationOf = (node) => node.time ?? Math.max(0, ...Object.values(node).map(durationOf));

/** One row an animation, one cell a moment; a cross marks the origin. */
export function rigSheet({ skeleton, images }, { names = Object.keys(skeleton.animations), frames = 6, skin }) {
  const rows = names.length > 0 ? names : ["setup"];
  const cells = rows.flatMap((name, row) => {
    const animation = skeleton.animations[name] ?? (name === "setup" ? {} : undefined);
    if (!animation) throw new Error(`there is no animation "${name}"`);
    return Array.from({ length: frames }, (_, column) => {
      const time = (durationOf(animation) * column) / Math.max(1, frames - 1);
      return { row, column, caption: `${name} ${time.toFixed(2)}`, parts: pose(skeleton, animation, time, skin) };
    });
  });
  const points = [[0, 0], ...cells.flatMap(({ parts }) => parts.flatMap(({ corners }) => corners))];
  const extreme = (pick, axis) => points.reduce((best, point) => pick(best, point[axis]), 0);
  const [left, top, right, bottom] = [
    extreme(Math.min, 0),
    extreme(Math.min, 1),
    extreme(Math.max, 0),
    extreme(Math.max, 1),
  ];
  const zoom = Math.min(SHEET_WIDTH / frames / (right - left), TALLEST_CELL / (bottom - top));
  const [width, height] = [Math.max(140, (right - left) * zoom + 8), (bottom - top) * zoom + CAPTION + 8];

  const ids = [...images.keys()];
  const definitions = [...images.values()].map((image, id) => {
    const href = `data:image/png;base64,${encode("part.png", image).toString("base64")}`;
    return `<image id="part${id}" width="1" height="1" preserveAspectRatio="none" href="${href}"/>`;
  });
  const drawPart = ({ image, alpha, corners: [[x, y], across, down] }) =>
    `<use href="#part${ids.indexOf(image)}" opacity="${alpha}" transform="matrix(${[across[0] - x, across[1] - y, down[0] - x, down[1] - y, x, y]})"/>`;
  const drawCell = ({ row, column, caption, parts }) =>
    `<g transform="translate(${column * width} ${row * height})"><text x="4" y="18" font-size="16">${escapeXml(caption)}</text>` +
    `<g transform="translate(${4 - left * zoom} ${CAPTION - top * zoom})"><g transform="scale(${zoom})">${parts.map(drawPart).join("")}</g>` +
    `<path d="M-6 0H6M0-6V6" stroke="#ed2138"/></g></g>`;
  const size = [width * frames, height * rows.length];
  return rasterise(
    `<defs>${definitions.join("")}</defs>${cells.map(drawCell).join("")}`,
    [0, 0, ...size],
    ...size,
    "#cfe6ee",
  );
}
