// The real flag as pixels, with a margin for the line round it.
import { contours } from "../field.js";
import { contains, signedArea, simplify } from "../plane.js";

export const FLAG_SIZE = [640, 480];
export const MARGIN = 8;
export const VIEW = [-MARGIN, -MARGIN, FLAG_SIZE[0] + 2 * MARGIN, FLAG_SIZE[1] + 2 * MARGIN];
export const SCALE = 2;

const PATCH_TOLERANCE = 0.7; // in units; the line above an area's edge hides that much

export const renderReal = (job, alpha2) => job.render(`flag:${alpha2}`, { view: VIEW, scale: SCALE });

/** How far a pixel's colour is from another, from 0 to 255. */
export function difference({ data }, pixel, colour) {
  const at = pixel * 4;
  return Math.max(
    Math.abs(data[at] - colour[0]),
    Math.abs(data[at + 1] - colour[1]),
    Math.abs(data[at + 2] - colour[2]),
  );
}

/** The outer edge of the patch of one colour that holds a point. */
export function patchAt(point, real) {
  const [x, y] = point.map((part) => Math.round((part + MARGIN) * SCALE));
  const colour = real.data.subarray((y * real.width + x) * 4);
  const values = new Float32Array(real.width * real.height).map((_, pixel) =>
    real.data[pixel * 4 + 3] < 128 ? 0 : 1 - difference(real, pixel, colour) / 255,
  );
  const [ring] = contours({ ...real, values }, 0.8)
    .filter((ring) => signedArea(ring) > 0 && contains(ring, [x, y]))
    .sort((a, b) => signedArea(a) - signedArea(b));
  const inUnits = ring.map((point) =>
    point.map((part, axis) => Math.min(Math.max(part / SCALE - MARGIN, 0), FLAG_SIZE[axis])),
  );
  const half = Math.floor(inUnits.length / 2);
  const halves = [inUnits.slice(0, half + 1), [...inUnits.slice(half), inUnits[0]]];
  return halves.flatMap((line) => simplify(line, PATCH_TOLERANCE).slice(1));
}
