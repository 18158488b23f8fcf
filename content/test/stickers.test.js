import assert from "node:assert/strict";
import test from "node:test";
import { CONTINENTS, countryById } from "../countries/table.js";
import { albumSpots } from "../stickers/index.js";

// The coloured panels of a double page, in the design area (page.svg), and the strip's height.
const PANELS = [
  [276, 158, 644, 646],
  [688, 158, 1056, 646],
];
const STRIP_HEIGHT = 136;

test("the album's pages go round the world in the map's order, one part of it a page", () => {
  const spots = albumSpots();
  const pages = [1, 2, 3, 4].map((page) => spots.filter((spot) => spot.page === page));
  const continentsOf = (page) => [...new Set(page.map(({ id }) => countryById(id).continent))];
  assert.deepEqual(pages.flatMap(continentsOf), CONTINENTS);
  assert.deepEqual(pages.map(continentsOf), [["africa"], ["europe"], ["asia", "australia"], ["northam", "southam"]]);
  assert.equal(pages.flat().length, spots.length);
});

test("every sticker's spot lies on a panel of its page, clear of the others, and fits the strip", () => {
  const faults = [];
  const spots = albumSpots();
  const boxOf = ({ left, top, size }) => [left - size / 2, top - size / 2, left + size / 2, top + size / 2];
  for (const spot of spots) {
    const box = boxOf(spot);
    const onPanel = PANELS.some(
      (panel) => box[0] >= panel[0] && box[1] >= panel[1] && box[2] <= panel[2] && box[3] <= panel[3],
    );
    if (!onPanel) faults.push(`${spot.id} is off the pages`);
    if (spot.size > STRIP_HEIGHT) faults.push(`${spot.id} is too big for the strip`);
    for (const other of spots) {
      const [a, b] = [box, boxOf(other)];
      const meets = a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
      if (other !== spot && other.page === spot.page && meets) faults.push(`${spot.id} meets ${other.id}`);
    }
  }
  assert.deepEqual(faults, []);
});
