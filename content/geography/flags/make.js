// The flag game's files for one country.
import { countryById } from "../../countries/table.js";
import { element } from "../../toolkit/api.js";
import { BOOK } from "../layout.js";
import { edgesOf, rounded } from "../plane.js";
import { flagAreas, palette } from "./areas.js";
import { flagDetails } from "./details.js";
import { VIEW, renderReal } from "./real.js";

const CENTRE = [702, 480];
const UNPAINTED = [255, 255, 255];

export function flagDrawings(countries) {
  const [width, height] = VIEW.slice(2);
  const drawings = countries.map(({ id }) => element("drawing", { id }));
  return element("drawings", { path: "flags/", left: CENTRE[0], top: CENTRE[1], width, height }, drawings);
}

export const paletteButtons = () => Object.values(palette()).map((color) => element("button", { color }));

export function makeFlag(job, { id }) {
  const real = renderReal(job, countryById(id).alpha2);
  const areas = flagAreas(id, real);
  const shapes = areas.map(({ paint, ring }) => [
    ...edgesOf(ring).map((edge) => ({ line: edge.flat().map(rounded) })),
    { fill: UNPAINTED },
    { colorId: Object.keys(palette()).indexOf(paint) + 1 },
  ]);
  job.text(`${BOOK}/flags/${id}.json`, JSON.stringify(shapes));
  job.pixels(`${BOOK}/flags/${id}.png`, flagDetails(job, areas, real));
}
