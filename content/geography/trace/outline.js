// A country's outline for tracing, in the coordinates of its box, whose centre is the origin.
import { geoPath } from "d3-geo";
import { centredProjection, mainShape } from "../../countries/shapes.js";
import { blur, channel, contours } from "../field.js";
import { resample, signedArea } from "../plane.js";

export const BOX = { centre: [780, 490], width: 960, height: 750 };
export const VIEW = [-BOX.width / 2, -BOX.height / 2, BOX.width, BOX.height];

/** The distance between the points of an outline. */
export const STEP = 4;

const COUNTRY_SIZE = [730, 560];
const UNIT = 2; // design units to a pixel while smoothing
const LEAST_ISLAND = 0.1; // beside the largest piece; smaller ones are shown but not traced

// The trail runs a little outside the coast. That joins close islands, bridges fjords and keeps the two sides of a
// thin land apart.
const OFFSHORE = 18;

export function traceProjection(id) {
  const [x, y] = COUNTRY_SIZE.map((side) => side / 2);
  return centredProjection(mainShape(id), [[-x, -y], [x, y]]); // prettier-ignore
}

export const realOutline = (id) => geoPath(traceProjection(id)).digits(1)(mainShape(id));

/** The clockwise rings to trace, largest first. `rounding` is a blur radius in pixels. */
export function smoothOutline(job, id, rounding) {
  const pen = `stroke="#000" stroke-width="${2 * OFFSHORE}" stroke-linejoin="round"`;
  const drawing = `<svg viewBox="${VIEW.join(" ")}"><path d="${realOutline(id)}" ${pen}/></svg>`;
  const rings = contours(blur(channel(job.render(drawing, { scale: 1 / UNIT }), 3), rounding), 0.5)
    .map((ring) => ring.map(([x, y]) => [x * UNIT + VIEW[0], y * UNIT + VIEW[1]]))
    .sort((a, b) => signedArea(b) - signedArea(a));
  return rings
    .filter((ring) => signedArea(ring) >= signedArea(rings[0]) * LEAST_ISLAND)
    .map((ring) => resample([...ring, ring[0]], STEP));
}
