import { pictureSource } from "../countries/table.js";

/** A picture of the country table, as a drawing in one of this module's folders names it. */
export const picturePath = (name) => pictureSource(name).replace(/^\.\./, "../..");
