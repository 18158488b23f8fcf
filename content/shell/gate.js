// The parental gate, which the app keeps in two places.
import { element, translations } from "../toolkit/api.js";

const DIGITS = [1, 2, 3, 4, 5, 6, 7, 8, 9];
const PAD = { top: 584, columns: 5, step: [144, 122], size: 124 };
const SLOTS = { left: 507, top: 456, step: 106 };
const SLOT_NUDGE = 10; // the app moves each answer this far to the right
const CENTRE = 666;

const image = (id, left, top, width, height = width) =>
  element("item", { type: "image", id, left, top, width, height }, `${id}.png`);

function caption(id, { left = CENTRE, width = 820, ...attributes }, key) {
  const all = { type: "simpletext", id, left, width, font: "BubbleboddyNeue-Bold", ...attributes };
  return element("item", all, key && translations(key));
}

function digitButton(digit, index) {
  const row = Math.floor(index / PAD.columns);
  const inRow = Math.min(PAD.columns, DIGITS.length - row * PAD.columns);
  const left = CENTRE + ((index % PAD.columns) - (inRow - 1) / 2) * PAD.step[0];
  return image(`button${digit}`, left, PAD.top + row * PAD.step[1], PAD.size);
}

function answerSlot(index) {
  const left = SLOTS.left + index * SLOTS.step - SLOT_NUDGE;
  return caption(`number${index + 1}`, { left, top: SLOTS.top, width: 80, fontsize: 62 });
}

const layer = () =>
  element(
    "layer",
    { id: "parentalgate" },
    image("panel", CENTRE, 480, 900, 680),
    caption("heading", { top: 209, width: 640, fontsize: 44, color: "#ffffff" }, "shell.gate.heading"),
    caption("request", { top: 296, font: null, fontsize: 29, color: "#0e3947" }, "shell.gate.request"),
    caption("textnumbers", { top: 354, fontsize: 44, color: "#d93a80" }),
    [0, 1, 2, 3].map(answerSlot),
    DIGITS.map(digitButton),
    image("closebutton", 1086, 176, 104),
  );

function pictures(build, folder) {
  build.picture(`${folder}/panel.png`, "dialogs/gate.svg");
  build.picture(`${folder}/closebutton.png`, "dialogs/close.svg");
  for (const digit of DIGITS) build.picture(`${folder}/button${digit}.png`, "dialogs/digit.svg", { params: { digit } });
}

export function parentalGate(build) {
  pictures(build, "resource/parentalgate");
  build.xml("resource/parentalgate/parentalgate.xml", element("scene", { id: "parentalgate" }, layer()));
  pictures(build, "core/parentalgate/images");
  build.xml("core/parentalgate/images/parentalgate.xml", layer());
}
