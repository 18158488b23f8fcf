// The geography that every map shares, as GeoJSON, from Natural Earth's 1:50m countries.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { geoAzimuthalEqualArea, geoCentroid, geoContains, geoProjection } from "d3-geo";
import { merge, neighbors } from "topojson-client";
import { LATITUDE, LONGITUDE, areNear, areaOf, cut, multiPolygon } from "./polygons.js";
import { countries } from "./table.js";

/** The colours of the lands; neighbours never share one. */
export const PALETTE = ["#ffd45e", "#9fd243", "#f9a3c6", "#ffb178", "#7fd8b8", "#c8b0e2"];
export const SEA = { deep: "#55b5ea", shallow: "#7fcdf3", shore: "#b5e5fa" };
export const ICE = "#f2f9fd";

// Natural Earth draws lines of control. These bring it to the internationally recognised borders.
const PART_OF = {
  Somaliland: "Somalia",
  "N. Cyprus": "Cyprus",
  "Siachen Glacier": "India",
  "W. Sahara": "Morocco", // joined only to be parted again at the right parallel
  "Ashmore and Cartier Is.": "Australia",
};
const CRIMEA = [34.2, 45.1];
const WESTERN_SAHARA_NORTH = 27.66;

const URALS = 60;
const ICY = ["Antarctica", "Greenland"];

// An island belongs to a country's main shape when it is this large beside the largest piece, and this near (degrees).
const MAIN_SHARE = 0.012;
const MAIN_GAP = 2.8;
const LARGE_ISLAND = 0.0007; // in steradians, about the size of Sicily: never a speck

// Lands that are not in the country table take the continent of the first box (west, south, east, north) that
// holds their centre; so do far-off territories.
const CONTINENT_BOXES = [
  ["antarctica", -180, -90, 180, -48.5],
  ["australia", 140, -48.5, 180, 20],
  ["australia", -180, -48.5, -120, 15],
  ["northam", -180, 12.7, -30, 90],
  ["northam", -95, 7, -77.5, 12.7],
  ["southam", -120, -60, -30, 12.7],
  ["europe", -32, 35.7, 28.5, 90],
  ["europe", 22, 34.5, 28.5, 36],
  ["europe", 28, 44, 41, 90],
  ["africa", -30, -48.5, 32.5, 35.7],
  ["africa", 32.5, -48.5, 41, 20],
  ["africa", 41, -48.5, 64, 12],
  ["asia", -180, -90, 180, 90],
];
const CONTINENT_OF = { Tunisia: "africa", "Falkland Is.": "southam", "Trinidad and Tobago": "northam" };

function readLands() {
  const file = createRequire(import.meta.url).resolve("world-atlas/countries-50m.json");
  const topology = JSON.parse(readFileSync(file, "utf8"));
  const lands = new Map();
  for (const { id, type, arcs, properties } of topology.objects.countries.geometries) {
    for (const rings of type === "Polygon" ? [arcs] : arcs) {
      const piece = { type: "Polygon", arcs: rings };
      const isCrimea = properties.name === "Russia" && geoContains(merge(topology, [piece]), CRIMEA);
      const name = isCrimea ? "Ukraine" : (PART_OF[properties.name] ?? properties.name);
      if (!lands.has(name)) lands.set(name, { name, pieces: [] });
      lands.get(name).pieces.push(piece);
      if (name === properties.name) lands.get(name).numeric = id;
    }
  }
  const list = [...lands.values()];
  const touching = neighbors(list.map(({ pieces }) => ({ type: "GeometryCollection", geometries: pieces })));
  return list.map(({ name, numeric, pieces }, index) => ({
    name,
    numeric,
    polygons: merge(topology, pieces).coordinates,
    neighbours: touching[index].map((other) => list[other].name).filter((other) => other !== name),
  }));
}

function partWesternSahara(lands) {
  const morocco = lands.find((land) => land.name === "Morocco");
  const neighbours = ["Morocco", "Algeria", "Mauritania"];
  const polygons = cut(morocco.polygons, LATITUDE, WESTERN_SAHARA_NORTH, -1);
  morocco.polygons = cut(morocco.polygons, LATITUDE, WESTERN_SAHARA_NORTH, 1);
  for (const land of lands) if (neighbours.includes(land.name)) land.neighbours.push("W. Sahara");
  return [...lands, { name: "W. Sahara", numeric: "732", polygons, neighbours }];
}

/** Gives each land, those with most neighbours first, the least used colour that no neighbour has. */
function colourLands(lands) {
  const colours = new Map(ICY.map((name) => [name, ICE]));
  const covered = new Map(PALETTE.map((colour) => [colour, 0]));
  for (const land of [...lands].sort((a, b) => b.neighbours.length - a.neighbours.length)) {
    if (colours.has(land.name)) continue;
    const free = PALETTE.filter((colour) => land.neighbours.every((name) => colours.get(name) !== colour));
    if (free.length === 0) throw new Error(`no colour is left for ${land.name}`);
    const colour = free.reduce((best, other) => (covered.get(other) < covered.get(best) ? other : best));
    colours.set(land.name, colour);
    covered.set(colour, covered.get(colour) + 1);
  }
  return colours;
}

let cachedLands;

/**
 * Every land of the world as a MultiPolygon feature. Its properties: `name`, `numeric`, `colour`, `neighbours` (names)
 * and, for the countries of the table, `id`.
 */
export function allLands() {
  if (cachedLands) return cachedLands;
  const lands = partWesternSahara(readLands());
  const colours = colourLands(lands);
  cachedLands = lands.map(({ polygons, ...land }) => {
    const id = countries.find((country) => country.numeric === land.numeric)?.id;
    const properties = { ...land, id, colour: colours.get(land.name) };
    return { type: "Feature", properties, geometry: multiPolygon(polygons) };
  });
  return cachedLands;
}

/** A country of the table with all its islands and territories. */
export function countryShape(id) {
  const land = allLands().find((feature) => feature.properties.id === id);
  if (!land) throw new Error(`no shape for the country "${id}"`);
  return land;
}

/** A country without far-off territories and specks; the largest polygon comes first. */
export function mainShape(id) {
  const land = countryShape(id);
  const [largest, ...others] = [...land.geometry.coordinates].sort((a, b) => areaOf(b) - areaOf(a));
  const kept = [largest];
  const least = Math.min(areaOf(largest) * MAIN_SHARE, LARGE_ISLAND);
  for (const polygon of others.filter((other) => areaOf(other) >= least)) {
    if (kept.some((near) => areNear(near, polygon, MAIN_GAP))) kept.push(polygon);
  }
  return { ...land, geometry: multiPolygon(kept) };
}

function continentOfPolygon({ name, id }, polygon) {
  const [x, y] = geoCentroid({ type: "Polygon", coordinates: polygon });
  const [boxed] = CONTINENT_BOXES.find(
    ([, west, south, east, north]) => x >= west && x <= east && y >= south && y <= north,
  );
  const listed = countries.find((country) => country.id === id)?.continent;
  if (name === "Indonesia") return "asia";
  return CONTINENT_OF[name] ?? (listed && name !== "France" && name !== "Netherlands" ? listed : boxed);
}

/** A continent (a world map id, or "antarctica") as one MultiPolygon. Russia is parted at the Urals. */
export function continentShape(continent) {
  const polygons = allLands().flatMap(({ properties, geometry: { coordinates } }) => {
    if (properties.name !== "Russia") return coordinates.filter((p) => continentOfPolygon(properties, p) === continent);
    const side = { europe: -1, asia: 1 }[continent];
    return side ? cut(coordinates, LONGITUDE, URALS, side) : [];
  });
  return multiPolygon(polygons);
}

/** The Miller projection of the world maps, with (10 E, 0 N) at `origin`. */
export function worldProjection(scale, origin) {
  const miller = (lambda, phi) => [lambda, 1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * phi))];
  miller.invert = (x, y) => [x, 2.5 * Math.atan(Math.exp(0.8 * y)) - 0.625 * Math.PI];
  return geoProjection(miller).rotate([-10, 0]).scale(scale).translate(origin);
}

/** A projection centred on a shape that fits it into [[left, top], [right, bottom]]. */
export function centredProjection(shape, extent) {
  const [longitude, latitude] = geoCentroid(shape);
  return geoAzimuthalEqualArea().rotate([-longitude, -latitude]).fitExtent(extent, shape);
}
