// The picture that lies above a flag's areas: their edges, and whatever the real flag shows that they do not.
import { blur, channel } from "../field.js";
import { pathData } from "../plane.js";
import { palette } from "./areas.js";
import { MARGIN, SCALE, VIEW, difference } from "./real.js";

const INK = [58, 72, 104];
const LINE_WIDTH = 5;
const EDGE_WIDTH = 3;
const EDGE_OPACITY = 0.75;
const LEAST_SHARE = 0.1; // of an area, for a colour to count as its ground
const SAME = 24; // colours nearer than this are one
const DIFFERENT = 70;
const WHITE = [255, 255, 255];

const clamp = (value) => Math.min(1, Math.max(0, value));
const bytesOf = (number) => [number >> 16, (number >> 8) & 255, number & 255];

function renderAreas(job, areas, styleOf) {
  const shapes = areas.map(({ ring }, index) => `<path d="${pathData([ring])}" ${styleOf(index)}/>`);
  const drawing = `<svg viewBox="${VIEW.join(" ")}">${shapes.join("")}</svg>`;
  return job.render(drawing, { scale: SCALE, background: "#000" });
}

/** For each pixel, the number (from 1) of the area that a tap there paints; 0 outside the flag. */
export function areaNumbers(job, areas) {
  const image = renderAreas(job, areas, (index) => `fill="rgb(${index + 1},0,0)" shape-rendering="crispEdges"`);
  const numbers = new Uint8Array(image.width * image.height);
  for (let at = 0; at < numbers.length; at++) numbers[at] = image.data[at * 4];
  return { ...image, numbers };
}

/** Each area's own colour on the real flag: of those that cover much of it, the one nearest to its paint. */
export function groundColours(areas, numbers, real) {
  const counts = areas.map(() => new Map());
  for (let at = 0; at < numbers.length; at += 3) {
    const colour = real.data.readUIntBE(at * 4, 3);
    counts[numbers[at] - 1]?.set(colour, (counts[numbers[at] - 1].get(colour) ?? 0) + 1);
  }
  return areas.map(({ paint }, index) => {
    const wanted = { data: bytesOf(parseInt(palette()[paint].slice(1), 16)) };
    const total = [...counts[index].values()].reduce((sum, count) => sum + count, 0);
    const common = [...counts[index]].filter(([, count]) => count >= total * LEAST_SHARE).map(([rgb]) => bytesOf(rgb));
    return common.sort((a, b) => difference(wanted, 0, a) - difference(wanted, 0, b))[0];
  });
}

export function flagDetails(job, areas, real) {
  const { width, height, numbers } = areaNumbers(job, areas);
  const grounds = groundColours(areas, numbers, real);
  const pen = `stroke="#fff" stroke-width="${LINE_WIDTH}" stroke-linejoin="round"`;
  const lines = channel(renderAreas(job, areas, () => pen), 0).values; // prettier-ignore
  const near = (values, radius) => blur({ width, height, values }, radius, 1).values;

  // Under the lines the areas and the real flag never match exactly, so nothing there counts as an emblem.
  const emblem = lines.map((line, at) => {
    if (numbers[at] === 0 || line === 1) return 0;
    return clamp((difference(real, at, grounds[numbers[at] - 1]) - SAME) / (DIFFERENT - SAME));
  });

  // An inner line gives way where an emblem lies on both sides of it.
  const [emblemNear, lineNear] = [emblem, lines].map((values) => near(values, LINE_WIDTH * SCALE));
  const isInside = (at, size) => Math.min(at, size - at) > (MARGIN + LINE_WIDTH / 2) * SCALE;
  const isInner = (at) => isInside(at % width, width) && isInside(at / width, height);
  const isCovered = (at) => lines[at] > 0 && emblemNear[at] > 0.8 * (1 - lineNear[at]) + 0.01 && isInner(at);

  // A fine edge lets a white emblem show on an unpainted area.
  const whites = emblem.map((share, at) => (share === 1 && difference(real, at, WHITE) < SAME ? 1 : 0));
  const whiteNear = near(whites, EDGE_WIDTH * SCALE);

  const data = Buffer.alloc(width * height * 4);
  for (let at = 0; at < lines.length; at++) {
    const shown = isCovered(at) ? 1 : emblem[at] * (1 - lines[at]);
    const ink = Math.max(lines[at], EDGE_OPACITY * clamp(whiteNear[at] * 6)) * (1 - shown);
    if (shown + ink === 0) continue;
    for (const part of [0, 1, 2])
      data[at * 4 + part] = (real.data[at * 4 + part] * shown + INK[part] * ink) / (shown + ink);
    data[at * 4 + 3] = Math.round((shown + ink) * 255);
  }
  return { width, height, data };
}
