import assert from "node:assert/strict";
import test from "node:test";
import { Job } from "../toolkit/job.js";
import { musicalLength } from "../toolkit/midi.js";
import { compileRig } from "../toolkit/rig.js";
import { abcToMidi } from "../toolkit/tune.js";

const job = new Job(".", () => {});
const pixel = ({ data, width }, x, y) => [...data.subarray((y * width + x) * 4, (y * width + x + 1) * 4)];

const SHEET = `<svg viewBox="0 0 100 100">
  <rect id="body" x="40" y="50" width="20" height="40" fill="{{shirt|#00f}}" opacity="0.5"/>
  <g transform="translate(40 20)"><rect id="head" width="20" height="30"/></g>
</svg>`;

test("a layer keeps its place, its parameters and its unmultiplied colour", () => {
  assert.deepEqual(job.render(SHEET, { only: "head", trim: true, scale: 2 }).box, [40, 20, 20, 30]);
  const image = job.render(SHEET, { without: "head", trim: true, scale: 1, params: { shirt: "#f00" } });
  assert.deepEqual(image.box, [40, 50, 20, 40]);
  assert.deepEqual(pixel(image, 5, 5), [255, 0, 0, 128]);
});

test("a placed picture's ids do not clash with the drawing's", () => {
  const drawing = `<svg viewBox="0 0 20 10"><image href="flag-square:jp" width="10" height="10"/>
    <defs><rect id="jp-a" x="10" width="10" height="10" fill="#00f"/></defs><use href="#jp-a"/></svg>`;
  const image = job.render(drawing, { scale: 1 });
  assert.deepEqual(pixel(image, 5, 5), [188, 0, 45, 255]);
  assert.deepEqual(pixel(image, 15, 5), [0, 0, 255, 255]);
});

test("a rig becomes a y-up skeleton, relative to its pivots", () => {
  const rig = {
    sheet: SHEET,
    origin: [50, 90],
    scale: 2,
    bones: { head: { parent: "body", pivot: [50, 50] }, body: { pivot: [45, 80] } },
    slots: { body: "body", head: "head" },
    animations: {
      nod: { duration: 2, "head.move": "0 0 0 stepped, 1 3 4 linear", order: "0.5 head below body, 1" },
      spin: { "head.rotate": "0 0, 1 360" },
    },
  };
  const { bones, skins, animations } = JSON.parse(JSON.stringify(compileRig(rig, ".").skeleton));
  assert.deepEqual(bones.slice(1), [
    { name: "body", parent: "root", x: -10, y: 20 },
    { name: "head", parent: "body", x: 10, y: 60 },
  ]);
  assert.deepEqual(skins[0].attachments.head.head, { x: 0, y: 30, width: 40, height: 60 });
  assert.deepEqual(animations.nod.bones.head.translate, [
    { time: 0, x: 0, y: 0, curve: "stepped" },
    { time: 1, x: 6, y: -8 },
    { time: 2, x: 6, y: -8 },
  ]);
  assert.deepEqual(animations.nod.drawOrder[0].offsets, [
    { slot: "body", offset: 1 },
    { slot: "head", offset: -1 },
  ]);
  const angles = animations.spin.bones.head.rotate.map(({ angle }) => angle);
  assert.equal(angles.at(-1), -360);
  assert.ok(angles.slice(1).every((angle, index) => Math.abs(angle - angles[index]) < 180));
});

test("a tune's length counts repeats, closing rests and changes of tempo", () => {
  const seconds = (bars) => musicalLength(abcToMidi(`X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n${bars}\n`));
  assert.equal(seconds("|:CDEF|G2z2:|"), 8);
  assert.equal(seconds("CDEF|[Q:1/4=60]G4|").toFixed(2), "6.00");
});
