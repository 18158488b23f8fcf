// The names of continents and oceans on the whole-map view.
import { element, translations } from "../toolkit/api.js";
import { MAP } from "./layout.js";

const LAND = { fontsize: 84, color: "#ffffff", stroke: 6, strokecolor: "#1d5a96", width: 900 };
const OCEAN = { fontsize: 58, color: "#1d6db5", width: 900 };

/** Each name's text, style and centre in map coordinates. */
export const NAMES = [
  ["northam", LAND, -1060, -190],
  ["southam", LAND, -660, 370],
  ["europe", LAND, 130, -290],
  ["africa", LAND, 90, 150],
  ["asia", LAND, 820, -220],
  ["australia", LAND, 1190, 500],
  ["antarctica", LAND, 300, 1170],
  ["pacific", OCEAN, -1370, 330],
  ["pacific", OCEAN, 1500, 60],
  ["atlantic", OCEAN, -490, -40],
  ["indian", OCEAN, 680, 470],
  ["arctic", OCEAN, 330, -930],
  ["southern", OCEAN, 330, 880],
];

export function placeNames() {
  const items = NAMES.map(([name, style, x, y]) => {
    const place = { left: x + MAP.width / 2, top: y + MAP.height / 2 };
    const attributes = { type: "simpletext", id: name, font: "BubbleboddyNeue-Bold", ...style, ...place };
    return element("item", attributes, translations(`worldmap.names.${name}`));
  });
  return element("names", {}, items);
}
