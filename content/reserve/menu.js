// menu.xml: the editor's pages and what is on them.
import { element } from "../toolkit/api.js";
import { catalogue } from "./catalogue.js";
import { IMAGES } from "./paths.js";
import { people } from "./tables.js";
import { PALETTE, TERRAINS, isPath, plainTile, tileFile } from "./terrains.js";

/** Each page with the colour and the picture of its tab. */
const PAGES = {
  terrains: ["#f9b820", "file:../ground/emblem.svg"],
  wildanimals: ["#ff8a4a", "noto:lion"],
  countryanimals: ["#e75192", "noto:cow-face"],
  characters: ["#a981c9", "file:../people/person.svg#head-front"],
  nature: ["#3fb0e8", "noto:deciduous-tree"],
  buildings: ["#2bb5a8", "noto:house"],
};
const TAB = { width: 104, height: 100 };
const GROUND_ICON = { width: 115, height: 97 };
/** As many grounds as the drag-out menu's palette has room for. */

const ground = (id) => ({ id, file: tileFile(plainTile(id)), ispath: isPath(id) ? "true" : undefined });

function itemElement({ icon, itemData }) {
  const { id, file, itemType, width, height, anchorX, anchorY, shape, follow, animaltype, numanimations } = itemData;
  const placing = { anchorx: anchorX, anchory: anchorY, shape: JSON.stringify(shape) };
  const living = { follow, animaltype, numanimations };
  return element("element", { id, type: itemType, file, icon, width, height, ...placing, ...living });
}

function elementsOf(job, page) {
  if (page === "terrains") {
    const groundElement = (id) =>
      element("element", { ...ground(id), type: "image", icon: `${id}icon.png`, ...GROUND_ICON });
    return element("elements", { path: "terrains/" }, Object.keys(TERRAINS).map(groundElement));
  }
  const entries = [...catalogue(job).values()].filter((entry) => entry.page === page);
  return element("elements", { path: entries[0].itemData.path }, entries.map(itemElement));
}

export function makeMenu(job) {
  const groups = Object.entries(PAGES).map(([id, [colour, picture]]) => {
    const [icon, selected] = [`menu/${id}.png`, `menu/${id}selected.png`];
    const params = { ...people()[0], colour, picture };
    job.picture(`${IMAGES}/${icon}`, "screens/tab.svg", { params, without: ["chosen"], scale: 2 });
    job.picture(`${IMAGES}/${selected}`, "screens/tab.svg", { params, scale: 2 });
    return element(
      "group",
      { id },
      element("icon", TAB, icon),
      element("iconselected", TAB, selected),
      elementsOf(job, id),
    );
  });
  const palette = PALETTE.map((id) => element("terrain", { ...ground(id), icon: `${id}flat.png` }));
  job.xml(
    `${IMAGES}/menu/menu.xml`,
    element("menu", {}, element("groups", {}, groups), element("terrains", {}, palette)),
  );
}
