// Every country's puzzles must be playable under the games' own rules.
import assert from "node:assert/strict";
import test from "node:test";
import { geoPath } from "d3-geo";
import { mainShape } from "../countries/shapes.js";
import { CONTINENTS } from "../countries/table.js";
import { maskDrawing, projection } from "../geography/continents/make.js";
import { flagAreas } from "../geography/flags/areas.js";
import { areaNumbers, groundColours } from "../geography/flags/details.js";
import { FLAG_SIZE, SCALE, renderReal } from "../geography/flags/real.js";
import { DESK_THINGS } from "../geography/book.js";
import { ALWAYS_VISIBLE, BACK_BUTTON, COUNTRY_CARD, around, isInTheClear, overlap } from "../geography/layout.js";
import { placement } from "../geography/place/placement.js";
import { assertNoFaults, job, renderMask, shows } from "./puzzles.js";

const FINGERTIP = 50;

function hasRoomForFinger(numbers, width, area) {
  const rim = Array.from({ length: 24 }, (_, step) => {
    const [x, y] = [Math.cos, Math.sin].map((wave) =>
      Math.round((wave((step * Math.PI) / 12) * FINGERTIP * SCALE) / 2),
    );
    return y * width + x;
  });
  return numbers.some((number, at) => number === area && rim.every((offset) => numbers[at + offset] === area));
}

const FAMILIES = {
  white: (r, g, b) => Math.min(r, g, b) > 235,
  black: (r, g, b) => Math.max(r, g, b) < 40,
  red: (r, g, b) => r > 2 * g && r > 2 * b,
  orange: (r, g, b) => r > 230 && g > 110 && g < 175 && b < 90,
  yellow: (r, g, b) => r > 230 && g > 175 && b < 90,
  green: (r, g, b) => g > r && g > b,
  sky: (r, g, b) => b > 180 && g > 120 && r < 150,
  blue: (r, g, b) => b > r && b > g && g < 120,
};

test("every flag's areas can be tapped, and take the paint nearest to the real flag's colour", () => {
  assertNoFaults(function* ({ id, alpha2 }) {
    const real = renderReal(job, alpha2);
    const areas = flagAreas(id, real);
    const { width, numbers } = areaNumbers(job, areas);
    const grounds = groundColours(areas, numbers, real);
    if (areas.every(({ paint }) => paint === "white")) yield "there is nothing to paint";

    // The game centres the areas on their bounds, so they must fill the flag to lie under its lines.
    const corners = areas.flatMap(({ ring }) => ring);
    const bounds = [Math.min, Math.max].flatMap((end) => [0, 1].map((axis) => end(...corners.map((at) => at[axis]))));
    if (String(bounds.map(Math.round)) !== String([0, 0, ...FLAG_SIZE])) yield `its bounds are ${bounds}`;

    for (const [index, { paint }] of areas.entries()) {
      if (!hasRoomForFinger(numbers, width, index + 1)) yield `area ${index + 1} is too small`;
      else if (FAMILIES[paint]?.(...grounds[index]) === false) yield `area ${index + 1} is not ${paint}`;
    }
  });
});

test("a continent's mask holds its hint and its countries' capitals, and no other hint", () => {
  const hints = {
    europe: [748, 401],
    northam: [421, 403],
    southam: [538, 590],
    africa: [757, 523],
    australia: [1073, 620],
    asia: [957, 386],
  };
  const masks = Object.fromEntries(CONTINENTS.map((continent) => [continent, renderMask(maskDrawing(continent))]));
  for (const [continent, hint] of Object.entries(hints)) {
    assert.deepEqual(
      CONTINENTS.filter((other) => shows(masks[other], hint)),
      [continent],
    );
  }
  assertNoFaults(({ continent, capital }) => (shows(masks[continent], projection(capital)) ? [] : ["is off its mask"]));
});

test("every gap is in the clear, and its piece's picture covers it", () => {
  assertNoFaults(function* ({ id }) {
    const { projection, spot, size } = placement(id);
    const piece = around(spot, ...size);
    const [[left, top], [right, bottom]] = geoPath(projection).bounds(mainShape(id));
    if (!isInTheClear(piece)) yield "the gap is not in the clear";
    if (left < piece[0] || top < piece[1] || right > piece[2] || bottom > piece[3]) yield "the piece is cut off";
    if (Math.max(...size) < 200) yield "the piece is too small";
  });
});

/** The box [left, top, right, bottom] around what a picture paints firmly, leaving out its shadow. */
function firmBox({ width, height, data }) {
  const box = [width, height, 0, 0];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] < 128) continue;
      box.splice(0, 4, Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x + 1), Math.max(box[3], y + 1));
    }
  }
  return box;
}

test("every prop on the desk is whole on every screen shape, however the device tilts, and nothing covers it", () => {
  const TILT = 20; // the book's padding is 40: a layer of depth 1 slides 20 either way across, and 0 to 20 down
  const faults = Object.entries(DESK_THINGS).flatMap(([id, depth]) => {
    const [left, top, right, bottom] = firmBox(job.render(`geography/desk/things.svg#${id}`, { scale: 1 }));
    const reach = [left - TILT * depth, top, right + TILT * depth, bottom + TILT * depth];
    const whole = reach[0] >= ALWAYS_VISIBLE[0] && reach[1] >= ALWAYS_VISIBLE[1];
    const cut = !whole || reach[2] > ALWAYS_VISIBLE[2] || reach[3] > ALWAYS_VISIBLE[3];
    return [
      ...(cut ? [`${id} is cut off at ${reach}`] : []),
      ...(overlap(reach, COUNTRY_CARD) ? [`${id} goes under the country's card`] : []),
      ...(overlap(reach, BACK_BUTTON) ? [`${id} goes under the back button`] : []),
    ];
  });
  assert.deepEqual(faults, []);
});
