// How a country lies on its regional map.
import { geoCentroid, geoPath } from "d3-geo";
import { centredProjection, mainShape } from "../../countries/shapes.js";

const LARGEST_PIECE = [600, 440];
const USUAL_AREA = 42000; // square units of land: a piece that is easy to hold, on a map that shows its neighbours
const SCALES = { least: 620, most: 5200 }; // large countries stay large, and small ones do not get coarse
const RIM = 10; // room for the piece's white edge and its shadow

// The gap is not always in the middle of the map; it may lie anywhere in this rectangle.
const ROOM = [400, 215, 1200, 790];
const MOST_SHIFT = [130, 60];

export const pieceFile = (id) => `place/${id}_piece.png`;

/** The map's `projection`, the centre of the gap (`spot`) and the `size` of the piece's picture. */
export function placement(id) {
  const shape = mainShape(id);
  const projection = centredProjection(shape, [[0, 0], LARGEST_PIECE]);
  const path = geoPath(projection);
  const fitting = projection.scale();
  const usual = fitting * Math.sqrt(USUAL_AREA / path.area(shape));
  projection.scale(Math.min(fitting, SCALES.most, Math.max(usual, SCALES.least)));

  const [from, to] = path.bounds(shape);
  const size = [0, 1].map((axis) => 2 * Math.ceil((to[axis] - from[axis]) / 2 + RIM));
  const spot = geoCentroid(shape).map((degrees, axis) => {
    const slack = Math.min((ROOM[axis + 2] - ROOM[axis] - size[axis]) / 2, MOST_SHIFT[axis]);
    return Math.round((ROOM[axis] + ROOM[axis + 2]) / 2 + slack * Math.sin(degrees)); // any steady scatter would do
  });
  projection.translate(projection.translate().map((at, axis) => at + spot[axis] - (from[axis] + to[axis]) / 2));
  return { projection, spot, size };
}
