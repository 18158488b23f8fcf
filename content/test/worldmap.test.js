import assert from "node:assert/strict";
import { test } from "node:test";
import { geoContains } from "d3-geo";
import { allLands, continentShape, countryShape } from "../countries/shapes.js";
import { CONTINENTS, countries } from "../countries/table.js";
import { LANGUAGES, escapeXml } from "../toolkit/api.js";
import { paintedBox } from "../toolkit/raster.js";
import { iconsOf, labelOf } from "../worldmap/icons.js";
import { VIEWS } from "../worldmap/layout.js";

// Rectangles are [left, top, right, bottom] from the centre of the smallest screen.
const SCREEN = [-640, -375, 640, 375];
const BUTTONS = { back: [450, -375, 640, -270], magnifier: [505, 240, 615, 350] };
const LABEL = { size: 20.4, lineHeight: 28, drop: 7, widest: 184 };

const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

function widthOf(line) {
  const body = `<text y="30" font-size="${LABEL.size}" font-weight="900">${escapeXml(line)}</text>`;
  return paintedBox({ body, box: [0, 0, 400, 40] })[2];
}

/** Every pointer and label of a zoom view, as [whose, what, rectangle]. */
function onScreen(continent, lang) {
  const { offset, zoom, iconSize } = VIEWS[continent];
  return iconsOf(continent).flatMap(({ id, at }) => {
    const [x, y] = at.map((value, axis) => value * zoom - offset[axis]);
    const lines = labelOf(id, lang).split("#");
    const width = Math.max(...lines.map(widthOf));
    assert.ok(width <= LABEL.widest, `${id}'s label in ${lang} would wrap`);
    const top = y + LABEL.drop * zoom - LABEL.size / 2;
    const bottom = top + LABEL.size + (lines.length - 1) * LABEL.lineHeight;
    return [
      [id, "pointer", [x - iconSize * 0.35, y - iconSize, x + iconSize * 0.35, y]],
      [id, "label", [x - width / 2, top, x + width / 2, bottom]],
    ];
  });
}

test("in every zoom view and language, each pointer and label is on screen and clear of the others", () => {
  const faults = [];
  for (const continent of CONTINENTS) {
    for (const lang of LANGUAGES) {
      const things = onScreen(continent, lang);
      const buttons = Object.entries(BUTTONS).map(([name, box]) => [name, "button", box]);
      for (const [id, what, box] of things) {
        if (box.some((edge, side) => Math.abs(edge) > Math.abs(SCREEN[side]))) faults.push(`${id} is off screen`);
        for (const [other, otherWhat, otherBox] of [...things, ...buttons]) {
          if (other !== id && overlap(box, otherBox)) faults.push(`${lang}: ${id} ${what} meets ${other} ${otherWhat}`);
        }
      }
    }
  }
  assert.deepEqual(faults, []);
});

test("each country's pin is on its own land and continent", () => {
  const shapes = Object.fromEntries(CONTINENTS.map((continent) => [continent, continentShape(continent)]));
  const astray = countries.filter(
    ({ id, pin, continent }) => !geoContains(countryShape(id), pin) || !geoContains(shapes[continent], pin),
  );
  assert.deepEqual(
    astray.map(({ id }) => id),
    [],
  );
});

test("borders are the internationally recognised ones, and neighbours differ in colour", () => {
  const landAt = (place) => allLands().find((land) => geoContains(land, place)).properties.name;
  assert.deepEqual(
    [
      [34.1, 45],
      [-13, 26],
      [45, 9.5],
    ].map(landAt),
    ["Ukraine", "W. Sahara", "Somalia"],
  );
  const colours = new Map(allLands().map(({ properties }) => [properties.name, properties.colour]));
  for (const { name, colour, neighbours } of allLands().map((land) => land.properties)) {
    for (const other of neighbours) assert.notEqual(colours.get(other), colour, `${name} and ${other}`);
  }
});
