// From a plan to what the app loads: its tiles, its items in depth order, and the save file that holds both.
import { personFollows } from "./catalogue.js";
import { COLUMNS, ROWS, SIDES, block, joinAt, position, step } from "./grid.js";
import { TERRAINS, isPath, tileFile } from "./terrains.js";

const CORNERS = ["UL", "UR", "DL", "DR"];

/** Grounds that differ only in their marks need no rounding between them. */
const plainest = (id) => Object.keys(TERRAINS).find((other) => TERRAINS[other].colour === TERRAINS[id]?.colour);

/** A corner that sticks out into another ground is rounded off, so that shores and meadows have no saw teeth. */
export function tileAt(plan, cell) {
  const id = plan.ground(cell);
  if (isPath(id)) {
    const under = plainest(plan.underPath(cell));
    const shows = under === "water" || (TERRAINS[id].verge && under !== plainest(id));
    return { id, join: joinAt(cell, (next) => plan.ground(next) === id), over: shows ? under : undefined };
  }
  const corners = CORNERS.flatMap((corner) => {
    const beyond = [step(cell, corner[0]), step(cell, corner[1]), step(step(cell, corner[0]), corner[1])];
    const [other, ...rest] = beyond.map((next) => plainest(plan.ground(next)));
    const sticksOut = other && other !== plainest(id) && rest.every((ground) => ground === other);
    return sticksOut && !isPath(other) ? [[corner, other]] : [];
  });
  return { id, corners };
}

const farCorner = ({ entry: { itemData }, cell }) => [
  cell[0] + itemData.shape.length - 1,
  cell[1] + itemData.shape[0].length - 1,
];
const isBehind = (item, other) => item.cell.every((value, axis) => value <= farCorner(other)[axis]);
const nearness = (item) => [...item.cell, ...farCorner(item)].reduce((sum, value) => sum + value);

/** Back to front, each item after all that are behind it: an order that the app's depth sort leaves as it is. */
export function inDepthOrder(items) {
  const waiting = new Set([...items].sort((a, b) => nearness(a) - nearness(b)));
  const ordered = [];
  function add(item) {
    waiting.delete(item);
    for (const other of waiting) if (isBehind(other, item)) add(other);
    ordered.push(item);
  }
  for (const item of waiting) add(item);
  return ordered;
}

function checkCanWalk(plan, { id, follow }, cell) {
  // Nobody steps into the last row or column.
  const isOpen = (next) =>
    plan.isFree(next) && next[0] < ROWS && next[1] < COLUMNS && follow.split(",").includes(plan.ground(next));
  if (!Object.keys(SIDES).some((side) => isOpen(step(cell, side)))) throw new Error(`${id} at ${cell} cannot walk`);
}

function savedItem(plan, { entry, cell }) {
  const itemData = { ...entry.itemData };
  if (itemData.animaltype) itemData.follow = personFollows(plan.ground(cell));
  if (itemData.follow) checkCanWalk(plan, itemData, cell);
  const [[x, y], [width, height], [pRow, pColumn]] = [position(cell), entry.size, cell];
  const { shape: pShape, anchorX, anchorY } = itemData;
  return { pShape, itemData, x, y, anchorX, anchorY, width, height, pRow, pColumn };
}

function savedCell(plan, cell) {
  const tile = tileAt(plan, cell);
  const terrain = { id: tile.id, file: tileFile(tile), ispath: tile.join && "true" };
  return { row: cell[0], column: cell[1], terrain, isFree: plan.isFree(cell) };
}

export const saveFile = (plan) => ({
  pMapData: Array.from({ length: ROWS }, (_, n) =>
    block([n + 1, 1], [1, COLUMNS]).map((cell) => savedCell(plan, cell)),
  ),
  pItems: inDepthOrder(plan.items).map((item) => savedItem(plan, item)),
});
