// The shapes that a step of a template can work on, as lists of cells.
import { ALL_CELLS, block } from "./grid.js";

export const around = ([row, column], reach) => block([row - reach, column - reach], [2 * reach + 1, 2 * reach + 1]);

function line([fromRow, fromColumn], [toRow, toColumn]) {
  if (fromRow !== toRow && fromColumn !== toColumn) throw new Error(`the way to ${toRow},${toColumn} is not straight`);
  const first = [Math.min(fromRow, toRow), Math.min(fromColumn, toColumn)];
  return block(first, [Math.abs(toRow - fromRow) + 1, Math.abs(toColumn - fromColumn) + 1]);
}

const route = (corners) => corners.slice(1).flatMap((corner, n) => line(corners[n], corner));

/** An oval with a wavy edge. Ovals about the same centre wave alike, so that one can be the shore of another. */
function oval([row, column, rows, columns = rows]) {
  return ALL_CELLS.filter((cell) => {
    const [down, across] = [(cell[0] - row) / rows, (cell[1] - column) / columns];
    const angle = Math.atan2(down, across);
    return Math.hypot(down, across) < 1 + 0.13 * Math.sin(3 * angle + row) + 0.07 * Math.sin(5 * angle + column);
  });
}

/** The cells near a smooth curve that is pulled towards each of the points in turn. */
function band(points, width) {
  const between = (from, to, part) => from.map((value, axis) => value + (to[axis] - value) * part);
  const cutCorners = (list) => [
    list[0],
    ...list.slice(1).flatMap((to, n) => [between(list[n], to, 0.25), between(list[n], to, 0.75)]),
    list.at(-1),
  ];
  const curve = [1, 2, 3, 4, 5].reduce(cutCorners, points);
  return ALL_CELLS.filter(([row, column]) => curve.some(([r, c]) => Math.hypot(r - row, c - column) < width / 2));
}

export function areaOf(instruction) {
  if (instruction.oval) return oval(instruction.oval);
  if (instruction.block) return block(instruction.block.slice(0, 2), instruction.block.slice(2));
  if (instruction.band) return band(instruction.band, instruction.width);
  if (instruction.route) return route(instruction.route);
  return ALL_CELLS;
}
