// Every outline must be traceable under the game's own rules. The slowest test has a file, and so a process, of its own.
import test from "node:test";
import { around, isInTheClear } from "../geography/layout.js";
import { angleBetween, minus, resample } from "../geography/plane.js";
import { bandDrawing, traceable } from "../geography/trace/make.js";
import { BOX } from "../geography/trace/outline.js";
import { GATE } from "../geography/trace/route.js";
import { assertNoFaults, job, renderMask, shows } from "./puzzles.js";

/** Plays one path as the tracing game judges it, and says what went wrong, if anything. */
function trace(points, moves, isOnBand) {
  let [active, counted] = [1, 0];
  for (const [index, finger] of moves.entries()) {
    const [dx, dy] = points[active + 1] ? minus(points[active + 1], points[active]) : [1, 0];
    const [x, y] = minus(finger, points[active]).map((part) => part / Math.hypot(dx, dy));
    if (Math.abs(x * dx + y * dy) <= GATE.width / 2 && Math.abs(y * dx - x * dy) <= GATE.height / 2) {
      counted = 0;
      if (++active === points.length) return index < moves.length / 2 ? "ends too early" : undefined;
    }
    if (!isOnBand(finger)) return "leaves the band";
    if (counted++ <= 30) continue;
    const mean = [0, 1].map((axis) => moves.slice(index - 9, index + 1).reduce((sum, at) => sum + at[axis] / 10, 0));
    if (angleBetween(minus(finger, mean), minus(points[active], points[active - 1])) > 90) return "goes the wrong way";
  }
  return `misses point ${active}`;
}

const FINGERS = {
  slow: ({ line }) => resample(line, 1.5),
  quick: ({ line }) => [...resample(line, 60), line.at(-1)],
  shaky: ({ line }) => resample(line, 5).map(([x, y], at) => [x + 25 * Math.sin(at / 7), y + 25 * Math.sin(at / 11)]),
  "point to point": ({ points }) => resample(points, 4),
};

test("slow, quick and shaky fingers all get round every outline", () => {
  assertNoFaults(function* ({ id }) {
    const { rings, paths } = traceable(job, id);
    const band = renderMask(bandDrawing(rings, paths));
    const isOnBand = ([x, y]) => shows(band, [x + BOX.width / 2, y + BOX.height / 2]);
    if (paths.length > 3) yield "the finger has to be lifted too often";
    for (const path of paths) {
      const onScreen = path.line.map(([x, y]) => [x + BOX.centre[0], y + BOX.centre[1]]);
      if (!onScreen.every((point) => isInTheClear(around(point, 70)))) yield "the trail is not in the clear";
      for (const [name, movesAlong] of Object.entries(FINGERS)) {
        const fault = trace(path.points, movesAlong(path), isOnBand);
        if (fault) yield `a ${name} finger ${fault}`;
      }
    }
  });
});
