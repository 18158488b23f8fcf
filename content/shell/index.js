// The screens around the games: splashes, main menu, loading pictures, dialogs and the pages for grown-ups.
import { LANGUAGES, readText, readYaml, text } from "../toolkit/api.js";
import { parentalGate } from "./gate.js";
import { scenery } from "./menu/scenery.js";
import { privacyPage } from "./privacy.js";

const ANSWERS = {
  yes: { without: ["cross"], params: { light: "#a5d93f", colour: "#66a816", dark: "#4f8a0e" } },
  no: { without: ["tick"], params: { light: "#ff7380", colour: "#ed2138", dark: "#c4162b" } },
};

/** The first frame waits for these pictures, so they are kept small. */
function makerSplash(build) {
  const folder = "resource/splash";
  const layers = (pose, ...more) => ["wing", "arm", "face", ...more].map((part) => `${pose}-${part}`);
  build.layout(`${folder}/ornsplash.xml`, "maker/ornsplash.xml");
  build.picture(`${folder}/paper.png`, "maker/paper.svg", { scale: 0.25 });
  build.picture(`${folder}/dragon1.png`, "maker/dragon.svg", { without: layers("after", "halo", "flame") });
  build.picture(`${folder}/dragon2.png`, "maker/dragon.svg", { without: layers("before") });
  build.picture(`${folder}/brindlewick.png`, "maker/name.svg");
}

function titleSplash(build) {
  const folder = "resource/splash/licensesplash";
  build.layout(`${folder}/licensesplash.xml`, "title/licensesplash.xml");
  build.picture(`${folder}/sky.jpg`, "title/sky.svg", { scale: 1, quality: 95 });
  build.picture(`${folder}/cloud.png`, "parts/cloud.svg");
  for (const name of ["sun", "name"]) build.picture(`${folder}/${name}.png`, `title/${name}.svg`);
  build.job("globe.js#withGlobe", { out: `${folder}/planet.png`, drawing: "title/planet.svg", facing: [5, 12] });
  build.rig(`${folder}/pilot`, "title/pilot.yaml");
  for (const lang of LANGUAGES) {
    const caption = text("shell.privacy.title", lang);
    // About 0.62 em a letter: the caption keeps within the 200 units right of the shield.
    const params = { caption, size: Math.min(25, Math.floor(200 / (0.62 * caption.length))) };
    build.picture(`${folder}/privacy-${lang}.png`, "title/privacy.svg", { params, scale: 2 });
  }
  build.prompt("resource/speech/{lang}/intro.mp3", "shell.intro");
}

function mainMenu(build) {
  const folder = "resource/mainmenu";
  build.layout(`${folder}/mainmenu.xml`, "menu/mainmenu.xml");
  build.picture(`${folder}/background.jpg`, "menu/background.svg", { quality: 93 });
  for (const name of ["cooking", "dressup", "reserve", "album", "glow"])
    build.picture(`${folder}/${name}.png`, `menu/${name}.svg`);
  build.job("globe.js#withGlobe", { out: `${folder}/geography.png`, drawing: "menu/geography.svg", facing: [-18, 14] });
  build.rig(`${folder}/rigs/character`, "menu/character.yaml");
  build.rig(`${folder}/rigs/scenery`, scenery);
  build.prompt("resource/speech/{lang}/mainmenu.mp3", "shell.mainmenu");
}

function loadingPictures(build) {
  for (const [name, { things, ...values }] of Object.entries(readYaml(build.path("loading/pictures.yaml")))) {
    const [a, b, c, d, e, f] = things;
    build.picture(`resource/loading/${name}.png`, "loading/frame.svg", {
      params: { ...values, a, b, c, d, e, f },
      scale: 1.25,
    });
  }
}

function popup(build) {
  const folder = "resource/popups";
  build.layout(`${folder}/genericpopup.xml`, "dialogs/genericpopup.xml");
  build.picture(`${folder}/question.png`, "dialogs/question.svg");
  for (const [name, options] of Object.entries(ANSWERS))
    build.picture(`${folder}/${name}.png`, "dialogs/answer.svg", options);
}

export default function (build) {
  makerSplash(build);
  titleSplash(build);
  mainMenu(build);
  loadingPictures(build);
  popup(build);
  parentalGate(build);
  build.rig("resource/gamecompleted/character", "celebration.yaml");
  build.job("credits.js#makeCredits", { out: "resource/copyrightscreen/background.jpg" });
  build.text("resource/privacy-policy/index.html", privacyPage(readText(build.path("privacy.html"))));
}
