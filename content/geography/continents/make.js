// The continent game's world picture, and the mask of each continent.
import { geoPath } from "d3-geo";
import { continentShape, worldProjection } from "../../countries/shapes.js";
import { CONTINENTS, gameContinent } from "../../countries/table.js";
import { BOOK, DESIGN_SIZE } from "../layout.js";

// The game's hint points were chosen for this scale and origin.
export const projection = worldProjection(160, [728, 549]);

const COAST_REACH = 22; // how far out at sea a tap still counts
const BORDER_REACH = 5; // and how far into the next continent
const SPECK = 12; // square units; smaller islands only clutter the sea

function outlineOf(continent) {
  const path = geoPath(projection).digits(1);
  const islands = continentShape(continent).coordinates.map((coordinates) => ({ type: "Polygon", coordinates }));
  return islands
    .filter((island) => path.area(island) > SPECK)
    .map((island) => path(island))
    .join("");
}

export function makeWorld(job) {
  const params = Object.fromEntries(CONTINENTS.map((continent) => [continent, outlineOf(continent)]));
  job.picture(`${BOOK}/touchcontinent/background.png`, "world.svg", { params });
}

export function maskDrawing(continent) {
  const grown = (outline, colour, reach) =>
    `<path d="${outline}" fill="${colour}" stroke="${colour}" stroke-width="${2 * reach}" stroke-linejoin="round"/>`;
  const own = outlineOf(continent);
  const others = CONTINENTS.filter((other) => other !== continent).map((other) => grown(outlineOf(other), "#000", 0));
  const layers = [grown(own, "#fff", COAST_REACH), ...others, grown(own, "#fff", BORDER_REACH)];
  return `<svg viewBox="0 0 ${DESIGN_SIZE.join(" ")}">${layers.join("")}</svg>`;
}

export function makeMasks(job) {
  for (const continent of CONTINENTS) {
    job.mask(`${BOOK}/touchcontinent/${gameContinent(continent)}mask.png`, maskDrawing(continent));
  }
}
