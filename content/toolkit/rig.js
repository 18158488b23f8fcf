// From a rig (drawing coordinates, y down) to a skeleton file (y up), its atlas and its page.
import path from "node:path";
import { packAtlas } from "./atlas.js";
import { checkKeys, explain, readText } from "./files.js";
import { DEFAULT_SCALE } from "./picture.js";
import { encode } from "./pixels.js";
import { rasterise, trim } from "./raster.js";
import { colour, compileAnimation, round, shownImage } from "./rig-animation.js";
import { loadRig } from "./rig-source.js";
import { framed, loadDrawing } from "./svg.js";

const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([name, value]) => [name, explain(name, () => change(value, name))]));

/** A shape is path data, or SVG elements without a fill of their own. */
const shape = (text) => (text.trimStart().startsWith("<") ? text : `<path d="${text}"/>`);

function sheetWith(rig, id) {
  const holdsId = ({ svg, file }) => new RegExp(`\\sid=["']${id}["']`).test(svg ?? (file ? readText(file) : ""));
  const sheet = rig.sheets.find(holdsId);
  if (!sheet) throw new Error(`no sheet has an element with the id "${id}"`);
  return sheet;
}

function renderImage(rig, name) {
  const image = rig.images[name] ?? {};
  const only = image.only ?? (image.from ? undefined : name);
  const source = image.from ?? sheetWith(rig, [only].flat()[0]);
  const drawing = loadDrawing(source, { only, without: image.without, params: { ...rig.params, ...image.params } });
  let body = image.box ? framed(drawing.body, drawing.box, image.box) : drawing.body;
  let box = image.box ?? drawing.box;
  if (image.clip || image.cut) {
    const frame = `x="${box[0]}" y="${box[1]}" width="${box[2]}" height="${box[3]}"`;
    const kept = `<g fill="#fff">${shape(image.clip ?? `<rect ${frame}/>`)}</g>${image.cut ? shape(image.cut) : ""}`;
    body = `<mask id="rig-piece" maskUnits="userSpaceOnUse" ${frame}>${kept}</mask><g mask="url(#rig-piece)">${body}</g>`;
  }
  const pixelsPerUnit = rig.scale * (rig.resolution ?? DEFAULT_SCALE);
  return trim(rasterise(body, box, box[2] * pixelsPerUnit, box[3] * pixelsPerUnit));
}

const pivotOf = (rig, bone) =>
  bone === "root" ? rig.origin : (rig.bones[bone].pivot ?? pivotOf(rig, rig.bones[bone].parent ?? "root"));

/** Where a point of the drawing lies as seen from a bone. */
function fromBone(rig, bone, [x, y]) {
  const pivot = pivotOf(rig, bone);
  return { x: round((x - pivot[0]) * rig.scale), y: round((pivot[1] - y) * rig.scale) };
}

/** The bones, each after its parent. */
function compileBones(rig) {
  const childrenOf = (parent) =>
    Object.entries(rig.bones)
      .filter(([name, bone]) => name !== "root" && (bone.parent ?? "root") === parent)
      .flatMap(([name, bone]) => {
        checkKeys(bone, ["parent", "pivot", "rotate", "scale"]);
        const [scaleX, scaleY = scaleX] = [bone.scale].flat();
        const rotation = bone.rotate && -bone.rotate;
        return [
          { name, parent, ...fromBone(rig, parent, pivotOf(rig, name)), rotation, scaleX, scaleY },
          ...childrenOf(name),
        ];
      });
  const bones = [{ name: "root" }, ...childrenOf("root")];
  for (const name of [...Object.keys(rig.bones), ...rig.slots.map(({ bone }) => bone)]) {
    if (!bones.some((bone) => bone.name === name)) throw new Error(`the bone "${name}" is not joined to the root`);
  }
  return bones;
}

/** A skin: `pictureFor(name)` names the image drawn for a slot's image, or nothing when the skin leaves it alone. */
function compileSkin(rig, images, name, pictureFor) {
  const attachments = {};
  for (const slot of rig.slots) {
    for (const image of slot.images.filter(pictureFor)) {
      const picture = pictureFor(image);
      if (!images.has(picture))
        images.set(
          picture,
          explain(`image ${picture}`, () => renderImage(rig, picture)),
        );
      const [x, y, width, height] = images.get(picture).box;
      (attachments[slot.name] ??= {})[image] = {
        path: picture === image ? undefined : picture,
        ...fromBone(rig, slot.bone, [x + width / 2, y + height / 2]),
        width: round(width * rig.scale),
        height: round(height * rig.scale),
      };
    }
  }
  return { name, attachments };
}

/** Gives the skeleton file's contents and the images (name -> pixels) that it uses. */
export function compileRig(source, dir) {
  const rig = loadRig(source, dir);
  const images = new Map();
  const bones = compileBones(rig);
  const slots = rig.slots.map((slot) => ({
    name: slot.name,
    bone: slot.bone,
    attachment: explain(slot.name, () => shownImage(slot, slot.show)) ?? undefined,
    color: slot.colour && colour(slot.colour),
    blend: slot.blend,
  }));
  const skins = [
    compileSkin(rig, images, "default", (image) => image),
    ...Object.entries(rig.skins).map(([name, swaps]) => compileSkin(rig, images, name, (image) => swaps[image])),
  ];
  const animations = mapValues(rig.animations, (animation) => compileAnimation(animation, rig));
  const fired = Object.values(animations).flatMap((animation) => animation.events ?? []);
  const events = Object.fromEntries(fired.map(({ name }) => [name, {}]));
  return { skeleton: { skeleton: { spine: "3.8" }, bones, slots, skins, events, animations }, images };
}

export function writeRig(job, { out, rig, dir, page }) {
  const { skeleton, images } = compileRig(rig, dir);
  const atlas = packAtlas(images, page);
  job.write(`${out}.json`, JSON.stringify(skeleton));
  job.write(`${out}.atlas`, atlas.text);
  job.write(path.join(path.dirname(out), page), encode(page, atlas.page));
}
