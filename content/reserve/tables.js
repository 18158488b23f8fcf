// The rows of the module's tables, each with its id and the menu page that it is on.
import { readYaml } from "../toolkit/api.js";

const FENCE_JOINS = ["LR", "UD", "DR", "DL", "UR", "UL"];

const rows = (entries, page) => Object.entries(entries).map(([id, row]) => ({ id, page, ...row }));
const pages = (url) => Object.entries(readYaml(url)).flatMap(([page, entries]) => rows(entries, page));

export const fenceId = (id, join) => `${id}-${join.toLowerCase()}`;

const fencePieces = ({ id, page }) =>
  FENCE_JOINS.map((join) => ({ id: fenceId(id, join), page, drawing: id, only: ["post", ...join] }));

export const animals = () => pages(new URL("./animals.yaml", import.meta.url));
export const people = () => rows(readYaml(new URL("./people.yaml", import.meta.url)), "characters");
export const scenery = () =>
  pages(new URL("./scenery.yaml", import.meta.url)).flatMap((thing) => (thing.joins ? fencePieces(thing) : thing));
