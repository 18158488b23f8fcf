import assert from "node:assert/strict";
import { test } from "node:test";
import { geoBounds, geoContains } from "d3-geo";
import { allLands, continentShape, countryShape } from "../countries/shapes.js";
import { CONTINENTS, countries, pictureSource } from "../countries/table.js";
import { LANGUAGES, escapeXml } from "../toolkit/api.js";
import { paintedBox } from "../toolkit/raster.js";
import { iconsOf, labelOf } from "../worldmap/icons.js";
import { VIEWS, onMap } from "../worldmap/layout.js";
import { job } from "./puzzles.js";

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

/**
 * Which land each firmly painted point of the lower half of an icon's picture lies on, counted: the part that the icon
 * stands on, whereas its top may well reach over a neighbour. `foot` is the point of the picture at the country's pin.
 */
function landsUnder(country, { source, side, foot }, lands) {
  const { zoom, iconSize } = VIEWS[country.continent];
  const { width, height, data } = job.render(source, { size: [side, side], scale: 24 / side });
  const [x, y] = onMap(country.pin);
  const counts = new Map();
  for (let row = Math.floor(height / 2); row < height; row++) {
    for (let column = 0; column < width; column++) {
      if (data[(row * width + column) * 4 + 3] < 128) continue;
      const at = [(column + 0.5) / width, (row + 0.5) / height].map((share, axis) => share * side - foot[axis]);
      const place = onMap.invert([x + (at[0] * iconSize) / zoom / side, y + (at[1] * iconSize) / zoom / side]);
      const land = lands.find(({ box: [[west, south], [east, north]], shape }) => {
        const inBox =
          place[1] >= south && place[1] <= north && (west <= east ? place[0] >= west && place[0] <= east : true);
        return inBox && geoContains(shape, place);
      });
      const name = land?.name ?? "the sea";
      counts.set(name, (counts.get(name) ?? 0) + 1);
    }
  }
  return counts;
}

// An icon of this country is wider than the country: whatever its place, it reaches over a neighbour.
const SMALLER_THAN_ITS_ICON = ["costarica"];

test("each country's icon, done or not, stands more on its own land than on any other", () => {
  const lands = allLands().map((shape) => ({
    shape,
    box: geoBounds(shape),
    name: shape.properties.id ?? shape.properties.name,
  }));
  const pictures = {
    pointer: () => ({ source: "worldmap/art/pointer.svg", side: 120, foot: [60, 120] }),
    emblem: ({ emblem }) => ({
      source: `worldmap/${pictureSource(emblem)}`.replace("worldmap/noto:", "noto:"),
      side: 128,
      foot: [64, 134],
    }),
  };
  const astray = countries
    .filter(({ id }) => !SMALLER_THAN_ITS_ICON.includes(id))
    .flatMap((country) =>
      Object.entries(pictures).flatMap(([what, picture]) => {
        const counts = landsUnder(country, picture(country), lands);
        const own = counts.get(country.id) ?? 0;
        const total = [...counts.values()].reduce((sum, count) => sum + count, 0);
        const rivals = [...counts].filter(
          ([name, count]) => name !== country.id && name !== "the sea" && count >= own && count >= total / 10,
        );
        return rivals.map(
          ([name, count]) =>
            `${country.id}'s ${what} lies on ${name} (${Math.round((100 * count) / total)} %, its own ${Math.round((100 * own) / total)} %)`,
        );
      }),
    );
  assert.deepEqual(astray, []);
});
