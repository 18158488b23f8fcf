// The templates, their thumbnails, and the tiles that only they use.
import { list, readYaml } from "../toolkit/api.js";
import { saveFile, tileAt } from "./board.js";
import { catalogue } from "./catalogue.js";
import { ALL_CELLS } from "./grid.js";
import { IMAGES, ROOT } from "./paths.js";
import { Plan } from "./plan.js";
import { paintOver, snapshot } from "./snapshot.js";
import { tileFile, writeTile } from "./terrains.js";

const PIXELS_A_UNIT = 1.5;

function thumbnailOf(job, plan, { centre, zoom }) {
  const card = job.render("screens/card.svg", { scale: PIXELS_A_UNIT });
  const frame = job.render("screens/card.svg", { scale: PIXELS_A_UNIT, only: ["frame"] });
  const picture = snapshot(job, plan, { centre, size: [card.width, card.height], scale: zoom * PIXELS_A_UNIT });
  paintOver(picture, frame, 0, 0);
  for (let alpha = 3; alpha < card.data.length; alpha += 4) picture.data[alpha] = card.data[alpha];
  return picture;
}

export function planOf(job, id) {
  const template = readYaml(job.path(`templates/${id}.yaml`));
  try {
    const plan = new Plan(catalogue(job), template.steps);
    return { plan, file: saveFile(plan), thumbnail: template.thumbnail };
  } catch (error) {
    throw new Error(`template ${id}: ${error.message}`, { cause: error });
  }
}

export function makeTemplates(job) {
  const ownTiles = new Map();
  for (const name of list(job.path("templates")).filter((name) => name.endsWith(".yaml"))) {
    const id = name.replace(".yaml", "");
    const { plan, file, thumbnail } = planOf(job, id);
    job.text(`${ROOT}/animalreserve_${id}.json`, JSON.stringify(file));
    for (const tile of ALL_CELLS.map((cell) => tileAt(plan, cell))) {
      if (tile.over || tile.corners?.length) ownTiles.set(tileFile(tile), tile);
    }
    if (thumbnail) job.pixels(`${IMAGES}/savedgames/templatethumb${id}.png`, thumbnailOf(job, plan, thumbnail));
  }
  for (const tile of ownTiles.values()) writeTile(job, tile);
}
