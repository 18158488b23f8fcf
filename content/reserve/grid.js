// The isometric board. Cells are [row, column], counted from 1; rows run down-left and columns down-right.
export const ROWS = 50;
export const COLUMNS = 52;
export const TILE = [100, 50];

/** The four neighbours, in the order in which a join's name lists them. */
export const SIDES = { U: [-1, 0], D: [1, 0], L: [0, -1], R: [0, 1] };

/** Where the top corner of a cell lies on the board. */
export const position = ([row, column]) => [50 * (column - row), 25 * (row + column - 2)];

export const step = ([row, column], side) => [row + SIDES[side][0], column + SIDES[side][1]];

export const onBoard = ([row, column]) => row >= 1 && row <= ROWS && column >= 1 && column <= COLUMNS;

/** The cells of a block of [rows, columns] whose first cell is given. */
export const block = ([row, column], [rows, columns]) =>
  Array.from({ length: rows * columns }, (_, n) => [row + Math.floor(n / columns), column + (n % columns)]);

export const ALL_CELLS = block([1, 1], [ROWS, COLUMNS]);

/** The name of the join ("UD", "DLR", ...) for a piece of path or fence; a loose end runs straight on. */
export function joinAt(cell, continuesAt) {
  const sides = Object.keys(SIDES).filter((side) => continuesAt(step(cell, side)));
  if (sides.length > 1) return sides.join("");
  return sides[0] === "U" || sides[0] === "D" ? "UD" : "LR";
}
