// The book file: book.xml with everything that comes from data filled in.
import { countries, gameContinent } from "../countries/table.js";
import { element, readText, toXml } from "../toolkit/api.js";
import { flagDrawings, paletteButtons } from "./flags/make.js";
import { BOOK } from "./layout.js";
import { pieceFile, placement } from "./place/placement.js";
import { tracePuzzle } from "./trace/make.js";
import { GATE } from "./trace/route.js";

const PADDING_SHIFT = [20, 10];

/** The desk's props, by how far each slides as the device tilts. */
export const DESK_THINGS = { chart: 0.3, crayons: 0.3, tools: 0.7, keepsakes: 0.3 };

/** Makes a picture of what a drawing paints, and gives the item that shows it where it was drawn. */
function scenery(job, id, source = `desk/things.svg#${id}`, attributes = {}) {
  const { x, y, width, height } = job.picture(`${BOOK}/${id}.png`, source, { trim: true });
  const frame = { left: x + width / 2 + PADDING_SHIFT[0], top: y + height / 2 + PADDING_SHIFT[1], width, height };
  for (const name in frame) frame[name] = Math.round(frame[name]);
  return element("item", { type: "image", id, ...frame, ...attributes }, `${id}.png`);
}

const thingsAt = (depth) => Object.keys(DESK_THINGS).filter((id) => DESK_THINGS[id] === depth);

function piecePuzzle(id, attributes) {
  const [width, height] = placement(id).size;
  return element("puzzle", { id, width, height, rotation: 0, ...attributes }, pieceFile(id));
}

function continentPuzzle({ id, continent, alsoIn }) {
  const second = alsoIn ? { secondcontinent: gameContinent(alsoIn) } : {};
  return piecePuzzle(id, { continent: gameContinent(continent), ...second });
}

function placePuzzle({ id }) {
  const [left, top] = placement(id).spot;
  return piecePuzzle(id, { left, top, base: `place/${id}.jpg` });
}

export function makeBook(job, { prompts }) {
  const inserts = {
    prompts: prompts.map((name) => element("speech", { id: `say${name}` }, `${name}.mp3`)),
    flatThings: thingsAt(0.3).map((id) => scenery(job, id)),
    tallThings: thingsAt(0.7).map((id) => scenery(job, id)),
    flagPole: [scenery(job, "pole", "flags/pole.svg", { visible: 0, alpha: 0 })],
    points: [element("progresspoint", GATE, "progresspoint.png"), element("endpoint", {}, "endpoint.png")],
    tracePuzzles: countries.map(tracePuzzle),
    paletteButtons: paletteButtons(),
    flagDrawings: [flagDrawings(countries)],
    continentPuzzles: countries.map(continentPuzzle),
    placePuzzles: countries.map(placePuzzle),
  };
  const book = readText(job.path("book.xml")).replace(/( *)<insert name="(\w+)"\/>/g, (_, indent, name) =>
    inserts[name].map((node) => indent + toXml(node, indent)).join("\n"),
  );
  job.text(`${BOOK}/scenes_nomap.xml`, book);
}
