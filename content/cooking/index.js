// The cooking game: the kitchen, its six stations, the foods, and Pimbella at the table.
import { readYaml } from "../toolkit/api.js";
import { character } from "./character.js";
import { icons } from "./icons.js";
import { particles } from "./particles.js";

const IMAGES = "specialgames/happycooking/images";
const SOUND = "specialgames/happycooking/sound";

const WHOLE_DRAWINGS = {
  "kitchen/background": "kitchen/room.svg",
  "kitchen/table": "kitchen/table.svg",
  "kitchen/plate": "kitchen/plate.svg",
  "kitchen/actionsbackground": "kitchen/cupboard.svg",
  "microwave/background": "stations/counter.svg",
  board: "stations/board.svg",
};
const BOTTLES = {
  mustard: { colour: "#ffd000", light: "#ffe866", dark: "#e0a400", cap: "#f58a1f", emblem: "hot-dog" },
  ketchup: { colour: "#e01a3c", light: "#ff5c66", dark: "#a80a2e", cap: "#7cb51d", emblem: "tomato" },
  mayo: { colour: "#fbf3dc", light: "#fff", dark: "#dccba0", cap: "#2472ba", emblem: "egg", label: "#99d5e5" },
};
const SHAKERS = {
  salt: { colour: "#fff", speck: "#c4dcea", cap: "#e75192" },
  pepper: { colour: "#4a3b38", speck: "#b09a86", cap: "#9566cf" },
};
const TOGGLES = { on: { colour: "#7cb51d", knob: 66 }, off: { colour: "#a9b4c2", knob: 24 } };
const GLASS_LAYERS = ["glassback", "liquidback", "sombrilla", "palleta", "liquidfront", "glassfront"];

function furniture(build) {
  for (const [name, drawing] of Object.entries(WHOLE_DRAWINGS)) build.picture(`${IMAGES}/${name}.png`, drawing);
  const { pictures, masks } = readYaml(build.path("pictures.yaml"));
  const cutOut = ([drawing, only, x, y, width, height]) => [
    drawing,
    { only, view: [x - width / 2, y - height / 2, width, height] },
  ];
  for (const [name, cut] of Object.entries(pictures)) build.picture(`${IMAGES}/${name}.png`, ...cutOut(cut));
  for (const [name, cut] of Object.entries(masks)) build.mask(`${IMAGES}/${name}.png`, ...cutOut(cut));
}

function props(build) {
  const variants = (prefix, drawing, table) => {
    for (const [name, params] of Object.entries(table)) build.picture(`${prefix}${name}.png`, drawing, { params });
  };
  variants(`${IMAGES}/uppershelf/`, "props/bottle.svg", BOTTLES);
  variants(`${IMAGES}/uppershelf/`, "props/shaker.svg", SHAKERS);
  variants(`${IMAGES}/togglebutton`, "props/toggle.svg", TOGGLES);
  for (const layer of GLASS_LAYERS) build.picture(`${IMAGES}/glass/${layer}.png`, `props/glass.svg#${layer}`);
}

function marks(build) {
  for (const n of [1, 2, 3]) build.picture(`${IMAGES}/splash${n}.png`, `props/marks.svg#splash${n}`);
  build.picture(`${IMAGES}/brush.png`, "props/marks.svg#brush", { size: [16, 16], scale: 1 });
  build.picture(`${IMAGES}/liquidparticle.png`, "props/marks.svg#liquid", { size: [32, 32], scale: 1 });
  build.mask(`${IMAGES}/boil/bubblemask.png`, "props/marks.svg#bubble-mask", { size: [64, 64] });
  for (const way of ["boil", "fry", "grill"]) build.picture(`${IMAGES}/${way}texture.jpg`, `props/textures.svg#${way}`);
}

function sounds(build) {
  build.effects(SOUND, "sound/effects.yaml");
  for (const [name, line] of Object.entries(readYaml(build.path("sound/voice.yaml")))) {
    build.job("voice.js#makeExclamation", { out: `${SOUND}/${name}.mp3`, line });
  }
}

export default function (build) {
  furniture(build);
  props(build);
  marks(build);
  icons(build, `${IMAGES}/kitchen`);
  character(build, `${IMAGES}/kitchen/character`);
  particles(build, IMAGES);
  sounds(build);
  build.job("foods.js#makeFoods", { folder: `${IMAGES}/food` });
}
