// The catalogue as a list of garments, and their pictures.
import { countryById } from "../countries/table.js";
import { readText, remember } from "../toolkit/api.js";
import { CATEGORIES, RESOURCES, THUMBNAIL } from "./plan.js";
import { tailor } from "./tailor.js";

const FLAG = { width: 32, height: 24, rim: 2 };
const VIEW_BOX = { left: -260, top: -80, right: 260, bottom: 680 };
const LARGEST_THUMBNAIL_ZOOM = 1.1;

const drawingOf = remember((country) => tailor(`clothes/${country}.svg`));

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

/** The whole garment, as large as fits, with its country's flag in a corner. */
function thumbnail(job, { country, parts }) {
  const groups = Object.values(parts);
  const [x, y, width, height] = measure(job, drawingOf(country), groups);
  const zoom = Math.min(THUMBNAIL.width / width, THUMBNAIL.height / height, LARGEST_THUMBNAIL_ZOOM);
  const [viewWidth, viewHeight] = [THUMBNAIL.width / zoom, THUMBNAIL.height / zoom];
  const view = [x + (width - viewWidth) / 2, y + (height - viewHeight) / 2, viewWidth, viewHeight];
  const { alpha2 } = countryById(country);
  const [right, bottom] = [view[0] + viewWidth, view[1] + viewHeight];
  const [outerWidth, outerHeight] = [FLAG.width + 2 * FLAG.rim, FLAG.height + 2 * FLAG.rim];
  const flag = `<g id="flag" transform="translate(${right} ${bottom}) scale(${1 / zoom}) translate(-${outerWidth} -${outerHeight})">
    <rect width="${outerWidth}" height="${outerHeight}" rx="4" fill="#fff"/>
    <image href="flag:${alpha2.toLowerCase()}" x="${FLAG.rim}" y="${FLAG.rim}" width="${FLAG.width}" height="${FLAG.height}"/>
  </g>`;
  return { svg: drawingOf(country).replace(/<\/svg>$/, `${flag}</svg>`), view, only: [...groups, "flag"] };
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
