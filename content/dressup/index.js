import { LANGUAGES, readYaml } from "../toolkit/api.js";
import { RESOURCES, ROOM } from "./plan.js";

const MAGIC_SPELL = [
  { instrument: "0:46", notes: "C5 E5 G5 A5 C6 E6 G6", step: 0.05, length: 0.4 },
  { instrument: "0:8", notes: "G6 C7 E7 G7+C7", step: 0.08, length: 0.35, delay: 0.3, gain: -3 },
];
const AROUND_HER = { sourcePositionVariancex: 120, sourcePositionVariancey: 180 };

export default function (build) {
  const catalogue = readYaml(build.path("catalogue.yaml"));
  const delight = Object.entries(readYaml(build.path("delight.yaml")));
  const sparkles = readYaml(build.path("sparkles.yaml"));

  build.job("room.js#drawRoom");
  build.job("layout.js#writeLayout", { catalogue, sounds: delight.map(([name]) => `${name}.mp3`) });
  for (const [country, names] of Object.entries(catalogue)) build.job("garments.js#drawGarments", { country, names });
  build.json(`${ROOM}/touchsparkles.json`, sparkles);
  build.json(`${RESOURCES}/model/dresssparkles.json`, { ...sparkles, ...AROUND_HER });

  build.effect(`${RESOURCES}/common/sound/magicspell.mp3`, {
    layers: MAGIC_SPELL,
    effects: "fade 0 1.5 0.8",
    gain: -3,
  });
  build.prompt("resource/speech/{lang}/all.mp3", "dressup.all");
  // The room plays these after a change of clothes, and as voice prompts when she is tapped.
  const folders = ["specialgames/dressupgame/speech", ...LANGUAGES.map((lang) => `resource/speech/${lang}`)];
  for (const folder of folders) for (const [name, recipe] of delight) build.effect(`${folder}/${name}.mp3`, recipe);
}
