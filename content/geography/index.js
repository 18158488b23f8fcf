// The geography book and its four games.
import { CONTINENTS, countries, gameContinent } from "../countries/table.js";
import { BOOK } from "./layout.js";

const PROMPTS = ["trace", "traced", "flag", "look", "painted", "continent", "found", "place", "again"];

function sounds(build) {
  build.tune(`${BOOK}/sound/theme.mp3`, "sound/theme.abc", { gain: -3 });
  build.effects(`${BOOK}/sound`, "sound/effects.yaml");
  for (const name of PROMPTS) build.prompt(`${BOOK}/speech/{lang}/${name}.mp3`, `geography.${name}`);
  for (const continent of CONTINENTS.map(gameContinent)) {
    build.prompt(`resource/speech/{lang}/${continent}.mp3`, `geography.continents.${continent}`);
  }
}

function furniture(build) {
  build.picture(`${BOOK}/desk.jpg`, "desk/desk.svg");
  const sharp = (name, source, options) => build.picture(`${BOOK}/${name}.png`, source, { scale: 2, ...options });
  sharp("flagbg", "desk/flagbg.svg");
  sharp("countryoriginbg", "desk/countryoriginbg.svg");
  sharp("progresspoint", "trace/point.svg", { without: "star", params: { light: "#ff8cbd", dark: "#e13c85" } });
  sharp("endpoint", "trace/point.svg", { without: "arrow", params: { light: "#ffd34d", dark: "#f79a12" } });
  sharp("paintbox", "flags/paintbox.svg");
  sharp("paintbutton", "flags/button.svg", { without: "chosen" });
  sharp("paintbuttonselected", "flags/button.svg");
}

export default function (build) {
  build.job("book.js#makeBook", { prompts: PROMPTS });
  build.job("continents/make.js#makeWorld");
  build.job("continents/make.js#makeMasks");
  for (const { id } of countries) {
    build.job("trace/make.js#makeTrace", { id });
    build.job("flags/make.js#makeFlag", { id });
    build.job("place/make.js#makePlace", { id });
  }
  furniture(build);
  sounds(build);
}
