// How a skeleton stands on its cell. The app takes its bounds to be a rectangle about its origin, a margin larger
// than its resting pose, and puts the anchor point of that rectangle on the cell's top corner.
import { TILE } from "./grid.js";

const OUTLINE_MARGIN = 10;

/**
 * `figure` is `{ source, options, scale, feet }`: a drawing, board units to one of its units, and the point of it that
 * belongs in the middle of the cell. Gives the rig's origin and the item's size and anchor.
 */
export function stand(job, { source, options, scale, feet }) {
  const [x, y, width, height] = job.render(source, { ...options, scale: scale * 1.5, trim: true }).box;
  const origin = [x + width / 2, y + height / 2];
  const size = [width, height].map((side) => side * scale + 2 * OUTLINE_MARGIN);
  const anchor = [
    0.5 + ((feet[0] - origin[0]) * scale) / size[0],
    0.5 + ((feet[1] - origin[1]) * scale - TILE[1] / 2) / size[1],
  ];
  return { origin, size, anchor };
}
