// The placing game's regional map and piece for one country.
import { geoPath } from "d3-geo";
import { allLands, countryShape, mainShape } from "../../countries/shapes.js";
import { countries } from "../../countries/table.js";
import { BOOK, DESIGN_SIZE, around, isInTheClear, overlap } from "../layout.js";
import { distance } from "../plane.js";
import { picturePath } from "../props.js";
import { pieceFile, placement } from "./placement.js";

const MAP_OPTIONS = { scale: 1.25, quality: 84 };
const BLEED = 60; // so that no cut edge of a land shows
const EMBLEM_SIZE = 84;
const SEA_PROP_SIZE = 88;
const SEA_PROPS = ["noto:sailboat", "noto:octopus", "noto:tropical-fish", "noto:turtle", "noto:ship"];
const MOST_SEA_PROPS = 3;
const COARSE = 8; // units to a pixel while looking for open water

const image = (href, [x, y], size) =>
  `<image href="${href}" x="${x - size / 2}" y="${y - size / 2}" width="${size}" height="${size}"/>`;

/** The lands on the map, each as its `outline` and `colour`. */
function visibleLands(projection) {
  projection.clipAngle(100).clipExtent([[-BLEED, -BLEED], DESIGN_SIZE.map((side) => side + BLEED)]);
  const path = geoPath(projection).digits(1);
  return allLands()
    .map((land) => ({ outline: path(land), colour: land.properties.colour }))
    .filter(({ outline }) => outline);
}

/** The emblems of the other countries on the map, as far as they keep clear of the gap and of each other. */
function neighbourEmblems(projection, gap) {
  const taken = [gap];
  return countries.flatMap(({ id, emblem }) => {
    const centre = geoPath(projection).centroid(mainShape(id));
    const box = around(centre, EMBLEM_SIZE);
    const hasRoom = geoPath(projection).area(mainShape(id)) > EMBLEM_SIZE ** 2;
    if (!hasRoom || !isInTheClear(box) || taken.some((other) => overlap(box, other))) return [];
    taken.push(box);
    return image(picturePath(emblem), centre, EMBLEM_SIZE);
  });
}

/** Boats and sea animals on open water, well apart. */
function seaProps(job, coast, firstProp) {
  const pen = `stroke="#000" stroke-width="${SEA_PROP_SIZE * 1.7}" stroke-linejoin="round"`;
  const drawing = `<svg viewBox="0 0 ${DESIGN_SIZE.join(" ")}"><path d="${coast}" ${pen}/></svg>`;
  const { width, data } = job.render(drawing, { scale: 1 / COARSE });
  const places = [];
  const pixels = data.length / 4;
  for (let step = 0; step < pixels && places.length < MOST_SEA_PROPS; step++) {
    const at = (step * 7919) % pixels; // a prime stride visits the pixels in a scattered order
    const place = [(at % width) * COARSE, Math.floor(at / width) * COARSE];
    const isFree = data[at * 4 + 3] === 0 && isInTheClear(around(place, SEA_PROP_SIZE + 30));
    if (isFree && places.every((other) => distance(place, other) > 340)) places.push(place);
  }
  return places.map((place, index) => image(SEA_PROPS[(firstProp + index) % SEA_PROPS.length], place, SEA_PROP_SIZE));
}

export function makePlace(job, { id }) {
  const { projection, spot, size } = placement(id);
  const country = geoPath(projection).digits(1)(mainShape(id));
  const gap = around(spot, ...size);
  job.picture(`${BOOK}/${pieceFile(id)}`, "piece.svg", {
    params: { country, colour: countryShape(id).properties.colour, view: [gap[0], gap[1], ...size].join(" ") },
  });

  const lands = visibleLands(projection);
  const coast = lands.map(({ outline }) => outline).join("");
  const params = {
    country,
    coast,
    lands: lands.map(({ outline, colour }) => `<path d="${outline}" fill="${colour}"/>`).join(""),
    props: [...neighbourEmblems(projection, gap), ...seaProps(job, coast, id.length)].join(""),
  };
  job.picture(`${BOOK}/place/${id}.jpg`, "map.svg", { ...MAP_OPTIONS, params });
}
