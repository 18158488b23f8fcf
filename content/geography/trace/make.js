// The tracing game's files for one country.
import { countryShape } from "../../countries/shapes.js";
import { countryById } from "../../countries/table.js";
import { element } from "../../toolkit/api.js";
import { BOOK } from "../layout.js";
import { contains, distance, pathData, rounded } from "../plane.js";
import { picturePath } from "../props.js";
import { BOX, VIEW, realOutline, smoothOutline, traceProjection } from "./outline.js";
import { BAND_WIDTH, GATE, route } from "./route.js";

const FOLDER = `${BOOK}/shapes`;
const GAME_SHIFT = 80; // the game moves every outline this far to the right
const EMBLEM_SIZE = { least: 170, most: 250 };

export function tracePuzzle({ id }) {
  const frame = { left: BOX.centre[0] - GAME_SHIFT, top: BOX.centre[1], width: BOX.width, height: BOX.height };
  const reveal = element("item", { type: "image", ...frame }, `shapes/placeholders/${id}.png`);
  return element("puzzle", { id }, element("shape", { id, ...frame }, element("hiddenitems", {}, reveal)));
}

/** The band where the finger may go. It takes in the whole picture of each path's first point. */
export function bandDrawing(rings, paths) {
  const radius = Math.hypot(GATE.width, GATE.height) / 2;
  const starts = paths.map(({ points: [[x, y]] }) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="#fff"/>`);
  const pen = `fill="none" stroke="#fff" stroke-width="${BAND_WIDTH}" stroke-linejoin="round"`;
  return `<svg viewBox="${VIEW.join(" ")}"><path d="${pathData(rings)}" ${pen}/>${starts.join("")}</svg>`;
}

/** The emblem stands where the land is widest, but leaves the capital's star in view. */
function emblemPlace(rings, capital) {
  const coast = rings.flat().filter((_, index) => index % 4 === 0);
  let best = { room: -Infinity };
  for (let y = VIEW[1] + 150; y <= -VIEW[1] - 150; y += 12) {
    for (let x = VIEW[0] + 150; x <= -VIEW[0] - 150; x += 12) {
      const toCoast = Math.min(...coast.map((point) => distance(point, [x, y])));
      const toStar = distance(capital, [x, y]) - 30;
      const room = Math.min(toCoast, toStar);
      if (room > best.room && toStar > EMBLEM_SIZE.least / 2 && contains(rings[0], [x, y])) best = { room, x, y };
    }
  }
  const size = Math.min(Math.max(best.room * 1.7, EMBLEM_SIZE.least), EMBLEM_SIZE.most);
  return `translate(${best.x} ${best.y}) scale(${size / 100})`;
}

export function makeTrace(job, { id }) {
  const rings = smoothOutline(job, id);
  const paths = rings.flatMap(route);
  const points = paths.map((path) => path.points.map(([x, y]) => ({ x: rounded(x), y: rounded(y) })));
  job.json(`${FOLDER}/${id}.json`, { id, mask: `masks/${id}.png`, paths: points });
  job.mask(`${FOLDER}/masks/${id}.png`, bandDrawing(rings, paths));

  const country = countryById(id);
  const capital = traceProjection(id)(country.capital);
  const params = {
    view: VIEW.join(" "),
    trail: pathData(rings),
    land: realOutline(id),
    colour: countryShape(id).properties.colour,
    capital: capital.join(" "),
    emblem: picturePath(country.emblem),
    emblemPlace: emblemPlace(rings, capital),
  };
  job.picture(`${FOLDER}/placeholders/placeholder_${id}.png`, "trail.svg", { params });
  job.picture(`${FOLDER}/placeholders/${id}.png`, "reveal.svg", { params });
}
