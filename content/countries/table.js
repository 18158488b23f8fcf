import { readFileSync } from "node:fs";
import { parse } from "yaml";

/** The world map's continent ids, in the order in which it builds them. */
export const CONTINENTS = ["africa", "europe", "asia", "australia", "northam", "southam"];

const COLUMNS = ["id", "alpha2", "numeric", "continent", "pin", "capital", "emblem", "motion", "sights"];

/** The rows of countries.yaml, in the file's order. */
export const countries = parse(readFileSync(new URL("countries.yaml", import.meta.url), "utf8"));

for (const row of countries) {
  const missing = COLUMNS.find((column) => row[column] === undefined);
  if (missing) throw new Error(`countries.yaml: ${row.id} has no ${missing}`);
  if (!/^[a-z]+$/.test(row.id)) throw new Error(`countries.yaml: the id "${row.id}" is not all lowercase letters`);
  if (!CONTINENTS.includes(row.continent)) throw new Error(`countries.yaml: ${row.id} is on no known continent`);
}

export function countryById(id) {
  const row = countries.find((country) => country.id === id);
  if (!row) throw new Error(`countries.yaml has no country "${id}"`);
  return row;
}

/** The continent game says "oceania" where the world map says "australia". */
export function gameContinent(continent) {
  return continent === "australia" ? "oceania" : continent;
}

/** An emblem or a sight as the source of a picture, for a module in a folder beside this one. */
export function pictureSource(name) {
  return name.startsWith("noto:") ? name : `../countries/emblems/${name}.svg`;
}
