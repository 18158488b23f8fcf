// The map's tiles and tap masks. The plain map colours continents; the detailed one colours countries.
import { geoPath } from "d3-geo";
import { areaOf, multiPolygon } from "../countries/polygons.js";
import { ICE, PALETTE, SEA, allLands, continentShape, worldProjection } from "../countries/shapes.js";
import { CONTINENTS } from "../countries/table.js";
import { MAP, TILES, WHOLE_MAP_SCALE, WORLD_WIDTH } from "./layout.js";
import { pictures, terrain, waters, waves } from "./scenery.js";

// Pixels a map unit. Plain tiles are only seen small; the memory goes to the tiles under Europe and Oceania.
const PLAIN_SCALE = 0.5;
const DETAILED_SCALES = { 2: 1.75, 6: 1.75, 3: 1.5, 7: 1.5, 8: 1.5 };

const [YELLOW, GREEN, PINK, ORANGE, MINT, LILAC] = PALETTE;
const CONTINENT_COLOURS = {
  africa: YELLOW,
  europe: PINK,
  asia: ORANGE,
  australia: LILAC,
  northam: MINT,
  southam: GREEN,
  antarctica: ICE,
};

const MARGIN = 60; // beyond a tile, so that rims of land just outside it are drawn
const SPECK = 2e-5; // steradians: smaller islands would only freckle the sea
const MASK_REACH = { australia: 70, other: 36 };

const withoutSpecks = ({ coordinates }) => multiPolygon(coordinates.filter((polygon) => areaOf(polygon) > SPECK));

/** Gives a MultiPolygon's path data within a tile. The map is a little wider than the world, which repeats at its sides. */
function pathsWithin([x, y, width, height]) {
  const extent = [
    [x - MARGIN, y - MARGIN],
    [x + width + MARGIN, y + height + MARGIN],
  ];
  const paths = [-WORLD_WIDTH, 0, WORLD_WIDTH]
    .filter((shift) => shift + WORLD_WIDTH / 2 > extent[0][0] && shift - WORLD_WIDTH / 2 < extent[1][0])
    .map((shift) => geoPath(worldProjection(MAP.scale, [shift, MAP.equator]).clipExtent(extent)).digits(1));
  return (geometry) => {
    const shape = withoutSpecks(geometry);
    return paths.map((path) => path(shape) ?? "").join("");
  };
}

/** The sea, with shallow water along the `coast`, whose rims are `unit` times their least width. */
function sea(coast, unit) {
  const rim = (colour, width, opacity = 1) =>
    `<path d="${coast}" fill="none" stroke="${colour}" stroke-width="${width * unit}" opacity="${opacity}"/>`;
  return `
    <linearGradient id="sea" gradientUnits="userSpaceOnUse" x2="0" y1="${-MAP.height / 2}" y2="${MAP.height / 2}">
      <stop stop-color="#7cc6f0"/><stop offset=".3" stop-color="${SEA.deep}"/><stop offset=".6" stop-color="#3fb4e6"/><stop offset="1" stop-color="#62b0ea"/>
    </linearGradient>
    <rect x="${-MAP.width}" y="${-MAP.height}" width="${2 * MAP.width}" height="${2 * MAP.height}" fill="url(#sea)"/>
    ${rim(SEA.shallow, 44, 0.35)}${rim(SEA.shallow, 24)}${rim(SEA.shore, 9)}
    <path d="${coast}" transform="translate(0 ${2.6 * unit})" fill="#3d93c9" opacity=".6"/>`;
}

const filled = (lands) => lands.map(({ d, colour }) => `<path d="${d}" fill="${colour}"/>`).join("");

/** A pale band inside every outline, which makes the lands look softly rounded, and the white line itself. */
function edges(coast, unit) {
  const line = (width, opacity) =>
    `<path d="${coast}" fill="none" stroke="#fff" stroke-width="${width * unit}" opacity="${opacity}"/>`;
  return line(7, 0.16) + line(1.4, 1);
}

function writeTile(job, name, box, scale, body) {
  const svg = `<svg viewBox="${box.join(" ")}" stroke-linejoin="round" stroke-linecap="round">${body}</svg>`;
  job.picture(`resource/worldmap/${name}.png`, svg, { scale });
}

export function plainTile(job, { number }) {
  const { box } = TILES[number - 1];
  const pathOf = pathsWithin(box);
  const lands = Object.entries(CONTINENT_COLOURS).map(([id, colour]) => ({ d: pathOf(continentShape(id)), colour }));
  const coast = lands.map(({ d }) => d).join("");
  const borders = `<path d="${coast}" fill="none" stroke="#fff" stroke-width="2.4" opacity=".55"/>`;
  const layers = [sea(coast, 1.8), waves(job, box, "plain"), filled(lands), borders, pictures(box, "plain")];
  writeTile(job, `map${number}`, box, PLAIN_SCALE, layers.join(""));
}

export function detailedTile(job, { number }) {
  const { box } = TILES[number - 1];
  const pathOf = pathsWithin(box);
  const lands = allLands()
    .map((land) => ({ d: pathOf(land.geometry), colour: land.properties.colour }))
    .filter(({ d }) => d);
  const coast = lands.map(({ d }) => d).join("");
  const layers = [
    sea(coast, 1),
    waves(job, box, "detailed"),
    filled(lands),
    edges(coast, 1),
    waters(),
    terrain(job, box),
    pictures(box, "detailed"),
  ];
  writeTile(job, `detailedmap${number}`, box, DETAILED_SCALES[number] ?? 1, layers.join(""));
}

/** Each continent as it lies on the whole-map view, reaching out to sea but never onto another's land. */
export function masks(job) {
  const path = geoPath(worldProjection(MAP.scale * WHOLE_MAP_SCALE, [666, 480 + MAP.equator * WHOLE_MAP_SCALE])).digits(
    1,
  );
  const outlines = Object.fromEntries(CONTINENTS.map((id) => [id, path(withoutSpecks(continentShape(id)))]));
  for (const id of CONTINENTS) {
    const others = CONTINENTS.filter((other) => other !== id).map((other) => outlines[other]);
    job.mask(
      `resource/worldmap/${id}mask.png`,
      `<svg viewBox="0 0 1332 960" stroke-linejoin="round">
        <path d="${outlines[id]}" fill="#fff" stroke="#fff" stroke-width="${MASK_REACH[id] ?? MASK_REACH.other}"/>
        <path d="${others.join("")}" stroke="#000" stroke-width="6"/>
        <path d="${outlines[id]}" fill="#fff" stroke="#fff"/>
      </svg>`,
    );
  }
}
