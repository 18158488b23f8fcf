// A contact sheet of garments being worn: node content/dressup/fitting.js OUT.png [--outfits] [COUNTRY or CATEGORY]...
import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { readYaml } from "../toolkit/api.js";
import { render } from "../toolkit/picture.js";
import { encode } from "../toolkit/pixels.js";
import { resolveSource } from "../toolkit/svg.js";
import { garmentsOf } from "./garments.js";
import { tailor } from "./tailor.js";

const CELL = { width: 520, height: 760, scale: 0.6 };
const COLUMNS = 6;
const BEHIND_BODY = ["complements", "hats", "dresses"];
const ON_BODY = ["shoes", "pants", "shirts", "dresses"];
const ON_HEAD = ["complements", "hats"];

const folder = fileURLToPath(new URL(".", import.meta.url));
const draw = (source, only) => {
  const image = render(resolveSource(source, folder), { only, scale: CELL.scale });
  const href = `data:image/png;base64,${encode("layer.png", image).toString("base64")}`;
  return `<image href="${href}" width="${CELL.width}" height="${CELL.height}"/>`;
};
const body = draw(tailor("body.svg"));
const head = draw("head.svg", ["head", "eyesnormal"]);

/** The model in some garments, stacked as the room stacks them. */
function wearing(garments) {
  const layers = (categories, side) =>
    categories
      .map((id) => garments.find(({ category }) => category === id))
      .filter((garment) => garment?.parts[side])
      .map(({ country, parts }) => draw(tailor(`clothes/${country}.svg`), [parts[side]]));
  return [layers(BEHIND_BODY, "back"), body, layers(ON_BODY, "front"), head, layers(ON_HEAD, "front")].flat().join("");
}

/** A country's garments, shared out over as few outfits as can hold them all. */
function outfits(garments) {
  const clash = (a, b) => a === b || ([a, b].includes("dresses") && [a, b].some((id) => /shirts|pants/.test(id)));
  const made = [];
  for (const garment of garments) {
    const free = made.find((outfit) => !outfit.some(({ category }) => clash(category, garment.category)));
    if (free) free.push(garment);
    else made.push([garment]);
  }
  return made;
}

const { values, positionals } = parseArgs({ options: { outfits: { type: "boolean" } }, allowPositionals: true });
const [out, ...words] = positionals;
const isWanted = ({ country, category }) => words.length === 0 || words.includes(country) || words.includes(category);
const cells = Object.entries(readYaml(new URL("catalogue.yaml", import.meta.url)))
  .map(([country, names]) => garmentsOf(country, names).filter(isWanted))
  .flatMap((garments) => (values.outfits ? outfits(garments) : garments.map((garment) => [garment])))
  .map((garments, index) => {
    const [x, y] = [(index % COLUMNS) * CELL.width, Math.floor(index / COLUMNS) * CELL.height];
    return `<g transform="translate(${x} ${y})">${wearing(garments)}</g>`;
  });
const size = [COLUMNS * CELL.width, Math.ceil(cells.length / COLUMNS) * CELL.height];
const sheet = `<svg viewBox="0 0 ${size.join(" ")}">${cells.join("")}</svg>`;
fs.writeFileSync(out, encode(out, render(resolveSource(sheet, folder), { scale: CELL.scale, background: "#cdeae4" })));
