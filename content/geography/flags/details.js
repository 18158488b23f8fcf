// The picture that lies above a flag's areas: their edges, and whatever the real flag shows that they do not.
import { blur, channel } from "../field.js";
import { pathData } from "../plane.js";
import { FLAG_SIZE, palette } from "./areas.js";

export const MARGIN = 8;
const VIEW = [-MARGIN, -MARGIN, FLAG_SIZE[0] + 2 * MARGIN, FLAG_SIZE[1] + 2 * MARGIN];
const SCALE = 2;
const INK = [58, 72, 104];
const LINE_WIDTH = 5;
const LEAST_SHARE = 0.1; // of an area, for a colour to count as its ground
const SAME = 14; // colours nearer than this are one
const DIFFERENT = 60;

const clamp = (value) => Math.min(1, Math.max(0, value));
const bytesOf = (number) => [number >> 16, (number >> 8) & 255, number & 255];
const difference = (a, b) => Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));

function renderAreas(job, areas, styleOf) {
  const shapes = areas.map(({ ring }, index) => `<path d="${pathData([ring])}" ${styleOf(index)}/>`);
  const drawing = `<svg viewBox="${VIEW.join(" ")}">${shapes.join("")}</svg>`;
  return job.render(drawing, { scale: SCALE, background: "#000" });
}

/** For each pixel, the number (from 1) of the area that a tap there paints; 0 outside the flag. */
export function areaNumbers(job, areas) {
  const image = renderAreas(job, areas, (index) => `fill="rgb(${index + 1},0,0)" shape-rendering="crispEdges"`);
  return { ...image, numbers: image.data.filter((_, at) => at % 4 === 0) };
}

export const renderReal = (job, alpha2) => job.render(`flag:${alpha2}`, { view: VIEW, scale: SCALE });

/** Each area's own colour on the real flag: of those that cover much of it, the one nearest to its paint. */
export function groundColours(areas, numbers, real) {
  const counts = areas.map(() => new Map());
  for (let at = 0; at < numbers.length; at += 3) {
    const colour = real.data.readUIntBE(at * 4, 3);
    counts[numbers[at] - 1]?.set(colour, (counts[numbers[at] - 1].get(colour) ?? 0) + 1);
  }
  return areas.map(({ paint }, index) => {
    const wanted = bytesOf(parseInt(palette()[paint].slice(1), 16));
    const total = [...counts[index].values()].reduce((sum, count) => sum + count, 0);
    const common = [...counts[index]].filter(([, count]) => count >= total * LEAST_SHARE);
    return common.map(([colour]) => bytesOf(colour)).sort((a, b) => difference(a, wanted) - difference(b, wanted))[0];
  });
}

export function flagDetails(job, areas, alpha2) {
  const real = renderReal(job, alpha2);
  const { width, height, numbers } = areaNumbers(job, areas);
  const grounds = groundColours(areas, numbers, real);
  const pen = `stroke="#fff" stroke-width="${LINE_WIDTH}" stroke-linejoin="round"`;
  const lines = channel(renderAreas(job, areas, () => pen), 0).values; // prettier-ignore
  const field = (valueAt) => ({ width, height, values: lines.map((_, at) => valueAt(at)) });
  const realAt = (at) => [real.data[at * 4], real.data[at * 4 + 1], real.data[at * 4 + 2]];

  // Under the lines the areas and the real flag never match exactly, so nothing there counts as an emblem.
  const emblem = field((at) => {
    if (numbers[at] === 0 || lines[at] === 1) return 0;
    return clamp((difference(realAt(at), grounds[numbers[at] - 1]) - SAME) / (DIFFERENT - SAME));
  });
  // A line gives way where an emblem lies on both sides of it.
  const emblemNear = blur(emblem, LINE_WIDTH * SCALE, 1).values;
  const lineNear = blur({ width, height, values: lines }, LINE_WIDTH * SCALE, 1).values;
  const covered = (at) => (lines[at] > 0 && emblemNear[at] > 0.8 * (1 - lineNear[at]) + 0.01 ? 1 : 0);
  // A fine edge lets a white emblem show on an unpainted area.
  const edge = blur(emblem, 2, 1).values;

  const data = Buffer.alloc(width * height * 4);
  for (let at = 0; at < lines.length; at++) {
    const shown = covered(at) || emblem.values[at] * (1 - lines[at]);
    const ink = Math.max(lines[at], 0.7 * clamp(edge[at] * 3)) * (1 - shown);
    if (shown + ink === 0) continue;
    const colour = realAt(at).map((part, index) => (part * shown + INK[index] * ink) / (shown + ink));
    data.set([...colour, Math.round((shown + ink) * 255)], at * 4);
  }
  return { width, height, data };
}
