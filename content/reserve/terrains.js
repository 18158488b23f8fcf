// The tiles. Each fills its whole rectangle with the continuing pattern, and the app's mask cuts the diamond out a
// little too large, so that neighbours overlap and no seam shows at any zoom.
import { readYaml } from "../toolkit/api.js";
import { SIDES, TILE } from "./grid.js";
import { IMAGES } from "./paths.js";

export const TERRAINS = readYaml(new URL("./terrains.yaml", import.meta.url));
export const terrainsOf = (...kinds) => Object.keys(TERRAINS).filter((id) => kinds.includes(TERRAINS[id].kind));
/** The grounds of the drag-out menu, which has twelve places. */
export const PALETTE = Object.keys(TERRAINS).slice(0, 12);

export const isPath = (id) => TERRAINS[id]?.kind === "path";

const JOINS = ["UD", "LR", "UL", "UR", "DL", "DR", "UDL", "UDR", "ULR", "DLR", "UDLR"];
/** The tile itself, and its neighbours that reach into its rectangle. */
const REPEATS = ["0 0", "-50 -25", "50 -25", "-50 25", "50 25"];
const FROM_ABOVE = "matrix(.5 .25 -.5 .25 0 0)";
const DIAMOND = "M0-25 50 0 0 25-50 0Z";
export const GENEROUS_DIAMOND = "M0-26.5 53 0 0 26.5-53 0Z";
const SOIL = "#a9743f";

/** The point `distance` from the middle of a cell towards one of its sides, seen from above. */
const towards = (side, distance) => [SIDES[side][1] * distance, SIDES[side][0] * distance];

const marksOf = (id) => `<image id="marks-${id}" href="file:ground/marks.svg#${id}"/>`;

function ground(id) {
  const marks = REPEATS.map((by) => `<use href="#marks-${id}" transform="translate(${by})"/>`);
  return `<rect x="-50" y="-25" width="100" height="50" fill="${TERRAINS[id].colour}"/>${marks.join("")}`;
}

function pathOver({ id, join, over }) {
  const sides = [...join];
  const pairs = sides.flatMap((from, n) => sides.slice(n + 1).map((to) => [from, to]));
  const curve = ([from, to]) =>
    `M${towards(from, 100)}L${towards(from, 50)}Q0,0 ${towards(to, 50)}L${towards(to, 100)}`;
  const edge = (side) => {
    const [x, y] = towards(side, 50);
    return x ? `M${x},-50v100` : `M-50,${y}h100`;
  };
  const edges = Object.keys(SIDES).filter((side) => !sides.includes(side));
  const file = over === "water" ? "bridge.svg" : TERRAINS[id].drawing;
  return `<image href="file:ground/${file}" x="-50" y="-25" width="100" height="50"
    data-line="${pairs.map(curve).join("")}" data-edges="${edges.map(edge).join("")}"/>`;
}

/** Another ground, showing where a corner such as "UL" is rounded off. */
function roundedCorner([corner, id]) {
  const [x, y] = [towards(corner[1], 1)[0], towards(corner[0], 1)[1]];
  const outside = "M50 0A50 50 0 0 1 0 50V100H100V0Z";
  return `<clipPath id="${corner}"><path d="${outside}" transform="${FROM_ABOVE} scale(${x} ${y})"/></clipPath>
    <g clip-path="url(#${corner})">${ground(id)}</g>`;
}

/**
 * A tile is `{ id, join }` for a path and `{ id }` for other ground. Only templates have tiles with more: `over`, the
 * ground beside a path, or `corners`, a list of [corner, other ground].
 */
export const tileFile = ({ id, join = [], over = [], corners = [] }) =>
  `${[id, join, over, corners].flat(2).join("_")}.png`;

function tileBody(tile) {
  const { id, join, over = id, corners = [] } = tile;
  const grounds = [...new Set([over, ...corners.map(([, other]) => other)])];
  const layers = [ground(over), join ? pathOver(tile) : "", ...corners.map(roundedCorner)];
  return `<defs>${grounds.map(marksOf).join("")}</defs>${layers.join("")}`;
}

const drawing = (body, box = "-50 -25 100 50") => `<svg viewBox="${box}">${body}</svg>`;
const clipped = (tile, outline) =>
  `<clipPath id="cell"><path d="${outline}"/></clipPath><g clip-path="url(#cell)">${tileBody(tile)}</g>`;

/** A tile as the app shows it, through the mask. */
export const maskedTile = (tile) => drawing(clipped(tile, GENEROUS_DIAMOND));

export function writeTile(job, tile) {
  job.picture(`${IMAGES}/terrains/${tileFile(tile)}`, drawing(tileBody(tile)), { size: TILE, scale: 2 });
}

export const plainTile = (id) => ({ id, join: isPath(id) ? "LR" : undefined });

/** A slab of the ground, which reads better in the menu than a flat tile. */
function slab(id) {
  const sides = `<path d="M-50 0v16L0 41 50 16V0Z" fill="${TERRAINS[id].soil ?? SOIL}"/>
    <path d="M-50 0v5L0 30 50 5V0Z" fill="${TERRAINS[id].colour}"/>
    <path d="M-50 0v16L0 41V25Z" opacity=".08"/><path d="M50 0v16L0 41V25Z" opacity=".2"/>`;
  return drawing(`<g transform="scale(1 1.25)">${sides}${clipped(plainTile(id), DIAMOND)}</g>`, "-50 -32 100 84");
}

export function makeTerrain(job, { id }) {
  for (const join of isPath(id) ? JOINS : []) writeTile(job, { id, join });
  job.picture(`${IMAGES}/terrains/${id}.png`, drawing(tileBody(plainTile(id))), { scale: 2 });
  if (PALETTE.includes(id)) job.picture(`${IMAGES}/terrains/${id}flat.png`, drawing(clipped(plainTile(id), DIAMOND)));
  job.picture(`${IMAGES}/terrains/${id}icon.png`, slab(id), { scale: 2 });
}

export function makeTileMask(job) {
  job.mask(`${IMAGES}/tilemask.png`, drawing(`<path d="${GENEROUS_DIAMOND}" fill="#fff"/>`, "-56 -30 112 60"));
}
