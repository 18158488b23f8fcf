// Reads flags.yaml: a flag is a list of areas, each a `paint` and a `ring` of points.
import { readYaml } from "../../toolkit/api.js";
import { FLAG_SIZE, patchAt } from "./real.js";

const [WIDTH, HEIGHT] = FLAG_SIZE;
const DISC_SIDES = 72;

export const palette = () => readYaml("geography/flags/palette.yaml");

const inGroups = (list, size) => list.flatMap((_, at) => (at % size === 0 ? [list.slice(at, at + size)] : []));
const rect = (x, y, width, height) => inGroups([x, y, x + width, y, x + width, y + height, x, y + height], 2);

function disc([x, y, radius]) {
  const angles = Array.from({ length: DISC_SIDES }, (_, side) => (2 * Math.PI * side) / DISC_SIDES);
  return angles.map((angle) => [x + radius * Math.cos(angle), y + radius * Math.sin(angle)]);
}

const SHAPES = {
  field: () => rect(0, 0, WIDTH, HEIGHT),
  rect: (numbers) => rect(...numbers),
  disc,
  poly: (numbers) => inGroups(numbers, 2),
  patch: patchAt,
};

/** A stripe's rectangle, from its start and size as shares of the flag. */
const STRIPES = {
  rows: (start, size) => rect(0, start * HEIGHT, WIDTH, size * HEIGHT),
  columns: (start, size) => rect(start * WIDTH, 0, size * WIDTH, HEIGHT),
};

function stripes(stripe, words) {
  const shares = words.map((word) => Number(word.split(":")[1] ?? 1));
  const sumTo = (end) => shares.slice(0, end).reduce((sum, share) => sum + share, 0);
  const total = sumTo(shares.length);
  return words.map((word, at) => ({ paint: word.split(":")[0], ring: stripe(sumTo(at) / total, shares[at] / total) }));
}

function parseLine(line, real) {
  const [first, ...rest] = line.split(/\s+/);
  if (STRIPES[first]) return stripes(STRIPES[first], rest);
  const [shape, ...numbers] = rest;
  if (!SHAPES[shape]) throw new Error(`flags.yaml: "${line}" names no shape`);
  return [{ paint: first, ring: SHAPES[shape](numbers.map(Number), real) }];
}

export function flagAreas(id, real) {
  const lines = readYaml("geography/flags/flags.yaml")[id];
  if (!lines) throw new Error(`flags.yaml has no flag for ${id}`);
  const areas = lines.flatMap((line) => parseLine(line, real));
  const paints = palette();
  const unknown = areas.find(({ paint }) => !paints[paint]);
  if (unknown) throw new Error(`flags.yaml: ${id} uses "${unknown.paint}", which is not in the palette`);
  return areas;
}
