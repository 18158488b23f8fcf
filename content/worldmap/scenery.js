// What makes the map an atlas: mountains, forests, dunes, rivers, waves and things to discover (scenery.yaml).
import { geoPath } from "d3-geo";
import { SEA, allLands } from "../countries/shapes.js";
import { countries } from "../countries/table.js";
import { readYaml, remember } from "../toolkit/api.js";
import { MAP, VIEWS, onMap } from "./layout.js";
import { NAMES } from "./names.js";

const scenery = remember(() => readYaml("worldmap/scenery.yaml"));

const LAND_PROBE_SCALE = 0.25;
const OVERHANG = 140; // the farthest that anything reaches from its centre
// Light behind a picture lets a blue dolphin show on the sea and a camel on the sand.
const HALO = `<radialGradient id="halo"><stop offset=".35" stop-color="#fff" stop-opacity=".32"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>`;
const WAVES = { plain: { spacing: 210, size: 70 }, detailed: { spacing: 105, size: 26 } };

/** "10 45, 12 46" (longitude and latitude) as points of the map. */
const points = (list) => list.split(",").map((pair) => onMap(pair.trim().split(/\s+/).map(Number)));

/** A number from 0 to 1 that is always the same for a place, so that tiles agree along their seams. */
const chance = (x, y) => Math.abs(Math.sin(x * 12.9898 + y * 78.233) * 43758.5453) % 1;

const touches = ([left, top, width, height], [x, y]) =>
  x > left - OVERHANG && x < left + width + OVERHANG && y > top - OVERHANG && y < top + height + OVERHANG;

let landPixels;

/** How many of five points, at and `reach` around a place, are on land. */
function landAround(job, [x, y], reach) {
  landPixels ??= job.render(
    `<svg viewBox="${-MAP.width / 2} ${-MAP.height / 2} ${MAP.width} ${MAP.height}">
      <path d="${allLands().map(geoPath(onMap).digits(0)).join("")}"/></svg>`,
    { scale: LAND_PROBE_SCALE },
  );
  return [
    [0, 0],
    [reach, 0],
    [-reach, 0],
    [0, reach],
    [0, -reach],
  ].filter(([dx, dy]) => {
    const column = Math.floor((x + dx + MAP.width / 2) * LAND_PROBE_SCALE);
    const row = Math.floor((y + dy + MAP.height / 2) * LAND_PROBE_SCALE);
    return landPixels.data[(row * landPixels.width + column) * 4 + 3] > 127;
  }).length;
}

/** Points about `spacing` apart that cover a rectangle, loosely, like trees in a wood. */
function scatter([left, top], [right, bottom], spacing) {
  const found = [];
  for (let row = Math.ceil(top / spacing); row * spacing <= bottom; row++) {
    for (let column = Math.ceil(left / spacing); column * spacing <= right; column++) {
      const jitter = (seed) => (chance(column + seed, row) - 0.5) * 0.55;
      found.push([(column + (row % 2) / 2 + jitter(0)) * spacing, (row + jitter(0.5)) * spacing]);
    }
  }
  return found;
}

/** Points `spacing` apart along a line. */
function along(line, spacing) {
  return line
    .slice(1)
    .flatMap(([x, y], index) => {
      const [fromX, fromY] = line[index];
      const steps = Math.max(1, Math.round(Math.hypot(x - fromX, y - fromY) / spacing));
      return Array.from({ length: steps }, (_, step) => [
        fromX + ((x - fromX) * step) / steps,
        fromY + ((y - fromY) * step) / steps,
      ]);
    })
    .concat([line.at(-1)]);
}

function isUnderIcon([x, y]) {
  return countries.some(({ pin, continent }) => {
    const [dx, dy] = onMap(pin).map((value, axis) => ([x, y][axis] - value) * VIEWS[continent].zoom);
    return Math.abs(dx) < 40 && dy > -62 && dy < 22;
  });
}

const placed = (map) =>
  scenery().pictures[map].map(([name, longitude, latitude, size]) => ({
    name,
    size,
    at: onMap([longitude, latitude]),
  }));

const isNear = (things, [x, y], reach) =>
  things.some(({ at, size }) => Math.hypot(at[0] - x, at[1] - y) < size / 2 + reach);

export function pictures(box, map) {
  const drawn = placed(map)
    .filter(({ at }) => touches(box, at))
    .map(
      ({ name, at: [x, y], size }) => `<circle cx="${x}" cy="${y}" r="${size * 0.72}" fill="url(#halo)"/>
      <image href="${name.endsWith(".svg") ? name : `noto:${name}`}" x="${x - size / 2}" y="${y - size / 2}" width="${size}" height="${size}"/>`,
    );
  return HALO + drawn.join("");
}

export function waves(job, box, map) {
  const { spacing, size } = WAVES[map];
  const things = placed(map);
  const isUnderName = ([x, y]) =>
    map === "plain" && NAMES.some(([, , left, top]) => Math.abs(x - left) < 330 && Math.abs(y - top) < 100);
  const crest = `q${size / 6} ${size / 5} ${size / 3} 0`;
  const crests = scatter([-MAP.width / 2, -MAP.height / 2], [MAP.width / 2, MAP.height / 2], spacing)
    .filter(
      (at) =>
        touches(box, at) && landAround(job, at, size * 1.3) === 0 && !isNear(things, at, size) && !isUnderName(at),
    )
    .map(([x, y]) => `M${x - size / 2} ${y}${crest.repeat(3)}`);
  return `<path d="${crests.join("")}" fill="none" stroke="#fff" stroke-width="${size / 13}" opacity=".42"/>`;
}

/** A line through the middles of a list's steps, which rounds its corners. */
function rounded(line) {
  const middle = (index) => line[index].map((value, axis) => (value + line[index + 1][axis]) / 2);
  return `M${line[0]}${line
    .slice(1, -1)
    .map((point, index) => `Q${point} ${middle(index + 1)}`)
    .join("")}L${line.at(-1)}`;
}

export function waters() {
  const paths = (lines) =>
    Object.values(lines)
      .map((list) => rounded(points(list)))
      .join("");
  return `<path d="${paths(scenery().rivers)}" fill="none" stroke="${SEA.deep}" stroke-width="2.2"/>
    <path d="${paths(scenery().lakes)}" fill="${SEA.shallow}" stroke="#fff" stroke-width="1.4"/>`;
}

/** Mountains along their ranges, then woods and dunes in the room that is left, drawn from the back to the front. */
export function terrain(job, box) {
  const sized = (kind, size) => (at) => ({ kind, at, size: size * (0.85 + 0.3 * chance(...at)) });
  const peaks = Object.values(scenery().ranges).flatMap(([size, list]) =>
    along(points(list), size * 0.85).map(([x, y], index) => {
      const stagger = (index % 2 ? 1 : -1) * size * 0.17;
      return sized(index % 2 ? "hill" : "mountain", index % 2 ? size * 0.85 : size * 1.1)([x + stagger, y + stagger]);
    }),
  );
  const taken = [...peaks, ...placed("detailed")];
  const growth = Object.values(scenery().regions).flatMap(([kind, size, corners]) =>
    scatter(...points(corners), size * 1.65)
      .filter((at) => touches(box, at) && landAround(job, at, size / 2) === 5 && !isNear(taken, at, size / 2))
      .map(sized(kind, size)),
  );
  const stamps = [...peaks, ...growth]
    .filter(({ at }) => touches(box, at) && !isUnderIcon(at))
    .sort((a, b) => a.at[1] - b.at[1])
    .map(({ kind, at, size }) => `<use href="#${kind}" transform="translate(${at}) scale(${size / 40})"/>`);
  const kinds = new Set([...peaks, ...growth].map(({ kind }) => kind));
  const definitions = [...kinds].map(
    (kind) => `<g id="${kind}"><image href="art/terrain.svg" data-only="${kind}" x="-24" y="-24"/></g>`,
  );
  return `<defs>${definitions.join("")}</defs>${stamps.join("")}`;
}
