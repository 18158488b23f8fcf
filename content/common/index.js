// What every screen needs: the strings file and the fonts.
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

export default function (build) {
  fonts(build);
  strings(build);
}
