// What every screen needs: fonts, strings, buttons, hints, sounds and the burst of stars.
import path from "node:path";
import { allStrings } from "../toolkit/texts.js";
import { element, translations } from "../toolkit/xml.js";

const NUNITO = "../node_modules/@expo-google-fonts/nunito";

/** The font names that the app asks for, and the files that serve them. */
const FONTS = {
  default: `${NUNITO}/800ExtraBold/Nunito_800ExtraBold.ttf`,
  "BubbleboddyNeue-Bold": `${NUNITO}/900Black/Nunito_900Black.ttf`,
  Thunderhouse: "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
  BebasNeueBold: "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
  Open24DisplaySt: "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf",
};

function fonts(build) {
  for (const file of new Set(Object.values(FONTS))) build.copy(`resource/fonts/${path.basename(file)}`, file);
  const table = Object.entries(FONTS).map(([name, file]) => [name, path.basename(file)]);
  build.json("resource/fonts/fonts.json", Object.fromEntries(table));
}

function strings(build) {
  const entries = [...allStrings()].map(([wording, texts]) =>
    element(
      "string",
      {},
      element("original", {}, wording),
      element(
        "translations",
        {},
        translations((lang) => texts[lang]),
      ),
    ),
  );
  build.xml("resource/strings.lan", element("strings", { originallanguage: "en" }, entries));
}

function pictures(build) {
  build.pictures("resource/common", "buttons", { scale: 2 });
  build.pictures("resource/common/instructions", "hints", { scale: 2 });
  build.rig("resource/common/instructions/hand", "hand.yaml");
  build.copy("resource/particles/stars.json", "stars.json");
  build.picture("resource/particles/star.png", "parts/spark.svg", { scale: 2 });
}

function sounds(build) {
  const folder = "resource/common/sound";
  build.effects(folder, "sounds/effects.yaml");
  for (const name of ["maintheme", "splash"]) build.tune(`${folder}/music/${name}.mp3`, `sounds/${name}.abc`);
  for (const name of ["brindlewick", "givereward"])
    build.tune(`${folder}/${name}.mp3`, `sounds/${name}.abc`, { loop: false });
}

export default function (build) {
  pictures(build);
  sounds(build);
  fonts(build);
  strings(build);
}
