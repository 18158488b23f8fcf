// The catalogue as a list of garments, and their pictures.
import { countryById } from "../countries/table.js";
import { readText, remember } from "../toolkit/api.js";
import { CATEGORIES, RESOURCES, THUMBNAIL } from "./plan.js";
import { tailor } from "./tailor.js";

const FLAG = { width: 32, height: 24, rim: 2 };
const VIEW_BOX = { left: -260, top: -80, right: 260, bottom: 680 };
const LARGEST_THUMBNAIL_ZOOM = 1.1;

const drawingOf = remember((country, options) => tailor(`clothes/${country}.svg`, options));

/** A country's garments. Each has `parts`: the ids of the groups that draw its back and its front. */
export function garmentsOf(country, names) {
  const svg = readText(new URL(`clothes/${country}.svg`, import.meta.url));
  return Object.entries(names).flatMap(([category, list]) =>
    list.map((name) => {
      const sides = Object.entries({ back: `${name}-back`, front: name });
      const parts = Object.fromEntries(sides.filter(([, id]) => svg.includes(`<g id="${id}"`)));
      if (!CATEGORIES.some(({ id }) => id === category)) throw new Error(`${country}: no category "${category}"`);
      if (!parts.front && !parts.back) throw new Error(`clothes/${country}.svg does not draw "${name}"`);
      return { country, category, name, parts };
    }),
  );
}

export const partFile = ({ country, parts }, side) => `${country}-${parts[side]}.png`;
export const thumbnailFile = ({ country, name }) => `${country}-${name}.png`;

/** The box around some groups of a drawing, in whole units and with a clear edge. */
export function measure(job, svg, only) {
  const [x, y, width, height] = job.render(svg, { only, scale: 0.5, trim: true }).box;
  return [x - 2, y - 2, width + 4, height + 4];
}

export const partBox = (job, { country, parts }, side) => measure(job, drawingOf(country), [parts[side]]);

const fits = ([x, y, width, height]) =>
  x >= VIEW_BOX.left && y >= VIEW_BOX.top && x + width <= VIEW_BOX.right && y + height <= VIEW_BOX.bottom;

/** A country's flag with a white rim. Its bottom right corner is at (0, 0). */
function badge(country) {
  const { width, height, rim } = FLAG;
  const flag = `flag:${countryById(country).alpha2.toLowerCase()}`;
  return `<g transform="translate(${-width - rim} ${-height - rim})">
    <rect x="${-rim}" y="${-rim}" width="${width + 2 * rim}" height="${height + 2 * rim}" rx="4" fill="#fff"/>
    <image href="${flag}" width="${width}" height="${height}"/>
  </g>`;
}

/** The whole garment, as large as fits, with its country's flag in a corner. */
function thumbnail(job, { country, parts }) {
  const drawing = drawingOf(country, { onHanger: true });
  const groups = Object.values(parts);
  const [x, y, width, height] = measure(job, drawing, groups);
  const zoom = Math.min(THUMBNAIL.width / width, THUMBNAIL.height / height, LARGEST_THUMBNAIL_ZOOM);
  const [viewWidth, viewHeight] = [THUMBNAIL.width / zoom, THUMBNAIL.height / zoom];
  const view = [x + (width - viewWidth) / 2, y + (height - viewHeight) / 2, viewWidth, viewHeight];
  const corner = `translate(${view[0] + viewWidth} ${view[1] + viewHeight}) scale(${1 / zoom})`;
  const svg = drawing.replace(/<\/svg>$/, `<g id="flag" transform="${corner}">${badge(country)}</g></svg>`);
  return { svg, view, only: [...groups, "flag"] };
}

export function drawGarments(job, { country, names }) {
  for (const garment of garmentsOf(country, names)) {
    const folder = `${RESOURCES}/clothes/${garment.category}`;
    for (const [side, id] of Object.entries(garment.parts)) {
      const view = partBox(job, garment, side);
      if (!fits(view)) throw new Error(`clothes/${country}.svg: "${id}" runs out of the view box`);
      job.picture(`${folder}/${partFile(garment, side)}`, drawingOf(country), { only: [id], view });
    }
    const { svg, ...framing } = thumbnail(job, garment);
    const size = [THUMBNAIL.width, THUMBNAIL.height];
    job.picture(`${folder}/thumbs/${thumbnailFile(garment)}`, svg, { ...framing, size, scale: THUMBNAIL.scale });
  }
}
