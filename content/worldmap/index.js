// The world map, the country popup, the game-completed overlay, and what every screen shows of a country.
import { CONTINENTS, countries } from "../countries/table.js";
import { element, translations } from "../toolkit/api.js";
import { icons } from "./icons.js";
import { TILES } from "./layout.js";
import { placeNames } from "./names.js";

const numbered = (name, count) => Array.from({ length: count }, (_, index) => `${name}${index + 1}`);
const PROMPTS = ["worldmap", ...numbered("gamecompleted", 5), ...numbered("givereward", 4)];

function countryFacts(build) {
  const entries = countries.map(({ id }) =>
    element(
      "country",
      { id },
      element("countryname", {}, translations(`countries.${id}.name`)),
      element("description", {}, translations(`countries.${id}.description`)),
    ),
  );
  build.xml("resource/countriesinfo.xml", element("countriesinfo", {}, entries));
  build.picture("resource/common/flagthumbs/all.png", "art/allflags.svg", { scale: 2 });
  for (const { id, alpha2 } of countries) {
    build.picture(`resource/common/flagthumbs/${id}.png`, "art/flag.svg", { params: { alpha2 }, scale: 2 });
    build.prompt(`resource/speech/{lang}/${id}.mp3`, `countries.${id}.name`);
  }
}

function map(build) {
  for (const { number } of TILES) {
    build.job("tiles.js#plainTile", { number });
    build.job("tiles.js#detailedTile", { number });
  }
  build.job("tiles.js#masks");
  build.xml("resource/worldmap/namessimplified.xml", placeNames());
  for (const name of ["pointer", "magnifier"]) build.picture(`resource/worldmap/${name}.png`, `art/${name}.svg`);
  for (const name of ["menu", ...CONTINENTS])
    build.tune(`resource/common/sound/music/${name}.mp3`, `music/${name}.abc`);
  icons(build);
}

function popup(build) {
  build.picture("resource/worldmap/popup/bg.png", "art/popup.svg");
  build.picture("resource/worldmap/popup/playbutton.png", "art/playbutton.svg");
  for (const { id } of countries) build.job("portraits.js#postcard", { id });
}

function gameCompleted(build) {
  build.rig("resource/gamecompleted/suitcase", "suitcase.yaml");
  build.picture("resource/gamecompleted/rays.png", "art/rays.svg", { scale: 1 });
  build.mask("resource/gamecompleted/raysmask.png", "art/raysmask.svg");
  for (const { id } of countries) build.job("portraits.js#rewardCard", { id });
}

export default function (build) {
  countryFacts(build);
  map(build);
  popup(build);
  gameCompleted(build);
  for (const name of PROMPTS) build.prompt(`resource/speech/{lang}/${name}.mp3`, `worldmap.prompts.${name}`);
}
