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
const ROUNDINGS = [8, 10, 12];
const EMBLEM_SIZE = 230;
const EMBLEM_ROOM = { inland: 105, offshore: 140 }; // from its centre to the trail

export function tracePuzzle({ id }) {
  const frame = { left: BOX.centre[0] - GAME_SHIFT, top: BOX.centre[1], width: BOX.width, height: BOX.height };
  const reveal = element("item", { type: "image", ...frame }, `shapes/placeholders/${id}.png`);
  return element("puzzle", { id }, element("shape", { id, ...frame }, element("hiddenitems", {}, reveal)));
}

/** An outline's `rings` and `paths`. It is rounded more than usual when that saves lifting the finger. */
export function traceable(job, id) {
  let best;
  for (const rounding of ROUNDINGS) {
    const rings = smoothOutline(job, id, rounding);
    const paths = rings.flatMap(route);
    if (!best || paths.length < best.paths.length) best = { rings, paths };
    if (paths.length === rings.length) break;
  }
  return best;
}

/** The band where the finger may go. It takes in the whole picture of each path's first point. */
export function bandDrawing(rings, paths) {
  const radius = Math.hypot(GATE.width, GATE.height) / 2;
  const starts = paths.map(({ points: [[x, y]] }) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="#fff"/>`);
  const pen = `fill="none" stroke="#fff" stroke-width="${BAND_WIDTH}" stroke-linejoin="round"`;
  return `<svg viewBox="${VIEW.join(" ")}"><path d="${pathData(rings)}" ${pen}/>${starts.join("")}</svg>`;
}

/** The emblem stands where the land is widest, clear of the capital's star, or else close beside a narrow land. */
function emblemPlace(rings, capital) {
  const trail = rings.flat().filter((_, index) => index % 4 === 0);
  const places = [];
  for (let y = VIEW[1] + 170; y <= -VIEW[1] - 170; y += 12) {
    for (let x = VIEW[0] + 170; x <= -VIEW[0] - 170; x += 12) {
      const room = Math.min(...[capital, ...trail].map((point) => distance(point, [x, y])));
      places.push({ at: [x, y], room, isInland: contains(rings[0], [x, y]) });
    }
  }
  const [widest] = places.filter(({ isInland }) => isInland).sort((a, b) => b.room - a.room);
  const [beside] = places
    .filter(({ isInland, room }) => !isInland && room >= EMBLEM_ROOM.offshore)
    .sort((a, b) => Math.hypot(...a.at) - Math.hypot(...b.at));
  const { at, room } = widest.room >= EMBLEM_ROOM.inland ? widest : (beside ?? widest);
  return `translate(${at}) scale(${Math.min(room * 1.6, EMBLEM_SIZE) / 100})`;
}

export function makeTrace(job, { id }) {
  const { rings, paths } = traceable(job, id);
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
