// The animal reserve.
import { IMAGES, ROOT } from "./paths.js";
import { animals, people, scenery } from "./tables.js";
import { TERRAINS } from "./terrains.js";

const AVATARS = [
  ["lion", "#4fb8ee"],
  ["panda", "#8fcb3f"],
  ["fox", "#8fdcd2"],
  ["monkey-face", "#ffd23a"],
  ["frog", "#f279ac"],
  ["pig-face", "#a981c9"],
  ["koala", "#ff9a52"],
  ["tiger-face", "#3f86d6"],
];

/** The picture that the app asks for: its drawing in screens/, and options. */
const PICTURES = {
  playbutton: ["play", { size: [109, 108], scale: 2 }],
  pausebutton: ["pause", { size: [109, 108], scale: 2 }],
  closedbin: ["bin", { scale: 2 }],
  openedbin: ["bin", { scale: 2, params: { lid: "translate(-2 -3) rotate(22 89 44)" } }],
  "menu/menubg": ["menu"],
  "menu/submenubg": ["submenu"],
  "menu/itemselected": ["chosen-item"],
  "menu/terrainsbg": ["disc", { size: [134, 134], params: { colour: "#cdeaf3" } }],
  "menu/terrainsmenubg": ["palette"],
  "savedgames/background": ["list"],
  "savedgames/newgamebutton": ["new-game"],
  "savedgames/popupbg": ["creator"],
  "savedgames/selectedavatar": ["chosen-avatar"],
  "savedgames/selectbutton": ["pill"],
};

function screens(build) {
  for (const [name, [drawing, options]] of Object.entries(PICTURES)) {
    build.picture(`${IMAGES}/${name}.png`, `screens/${drawing}.svg`, options);
  }
  AVATARS.forEach(([face, colour], n) =>
    build.picture(`${IMAGES}/savedgames/avatar${n + 1}.png`, "screens/avatar.svg", { params: { face, colour } }),
  );
  build.mask(`${IMAGES}/savedgames/circularscrollmask.png`, "screens/carousel-mask.svg");
}

export default function (build) {
  build.job("templates.js#makeTemplates");
  build.job("menu.js#makeMenu");
  build.job("terrains.js#makeTileMask");
  for (const id of Object.keys(TERRAINS)) build.job("terrains.js#makeTerrain", { id });
  for (const animal of animals()) build.job("animals.js#makeAnimal", animal);
  for (const person of people()) build.job("people.js#makePerson", person);
  for (const thing of scenery()) build.job("scenery.js#makeScenery", thing);
  build.job("surroundings.js#makeSurroundings");
  screens(build);

  build.effects(`${ROOT}/sound`, "effects.yaml");
  for (const name of ["selectgame", "choosetemplate", "deletegame"]) {
    build.prompt(`${ROOT}/speech/{lang}/${name}.mp3`, `reserve.${name}`);
  }
}
