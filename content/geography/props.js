/** A picture of the country table, as a drawing in one of this module's folders names it. */
export const picturePath = (name) => (name.startsWith("noto:") ? name : `file:../../countries/emblems/${name}.svg`);
