// Two pictures of each country: the postcard of its popup and the card that the suitcase gives.
import { geoPath } from "d3-geo";
import { allLands, centredProjection, mainShape } from "../countries/shapes.js";
import { countryById, pictureSource } from "../countries/table.js";

// Where the country's shape goes in postcard.svg and card.svg, and all that the postcard shows of the world.
const POSTCARD_SHAPE = [
  [42, 72],
  [284, 292],
];
const POSTCARD_WINDOW = [
  [0, 30],
  [450, 330],
];
const CARD_SHAPE = [
  [492, 38],
  [690, 182],
];
const HORIZON = 85;

function paramsOf(id, extent) {
  const { alpha2, emblem, sights, capital } = countryById(id);
  const shape = mainShape(id);
  const projection = centredProjection(shape, extent);
  const [first, second] = sights.map(pictureSource);
  const params = {
    alpha2,
    first,
    second,
    emblem: pictureSource(emblem),
    shape: geoPath(projection).digits(1)(shape),
    colour: shape.properties.colour,
    capital: projection(capital).join(" "),
  };
  return { params, projection };
}

export function postcard(job, { id }) {
  const { params, projection } = paramsOf(id, POSTCARD_SHAPE);
  const path = geoPath(projection.clipAngle(HORIZON).clipExtent(POSTCARD_WINDOW)).digits(1);
  const own = path(allLands().find((land) => land.properties.id === id));
  const lands = allLands().map(path).join("");
  job.picture(`books/geography/trace/final_${id}.png`, "postcard.svg", { params: { ...params, lands, own } });
}

export function rewardCard(job, { id }) {
  job.picture(`resource/gamecompleted/${id}.png`, "card.svg", { params: paramsOf(id, CARD_SHAPE).params });
}
