import { geoOrthographic, geoPath } from "d3-geo";
import { allLands } from "../countries/shapes.js";

const RADIUS = 200; // of parts/globe.svg

/** Paints a drawing that holds parts/globe.svg, with the globe turned to show [longitude, latitude]. */
export function withGlobe(job, { out, drawing, facing: [longitude, latitude] }) {
  const projection = geoOrthographic().rotate([-longitude, -latitude]).scale(RADIUS).translate([0, 0]);
  const outline = geoPath(projection).digits(1);
  const lands = allLands().map((land) => `<path d="${outline(land) ?? ""}" fill="${land.properties.colour}"/>`);
  job.picture(out, drawing, { params: { lands: lands.join("") } });
}
