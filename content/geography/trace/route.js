// Chooses the points that lead a finger round an outline.
//
// The game counts a point as reached as soon as the finger enters its picture, and from then on expects the finger to
// head for the next one. Round a sharp cape that would fault a slow child who is only following the trail. So the
// points are found by a search that plays such a child, and where no points will do, the path ends and a new one begins.
import { angleBetween, distance, minus, offLine } from "../plane.js";
import { STEP } from "./outline.js";

/** A point's picture is turned towards the next point, so it stands across the trail like a gate. */
export const GATE = { width: 88, height: 128 };
export const BAND_WIDTH = 116;

const PULSE = 1.1;
const UNCHECKED = 40; // how far a slow finger gets in the moves after a point that the game does not check
const LEAST_ALIGNMENT = Math.cos((82 * Math.PI) / 180); // the game allows 90 degrees

const SPACING = { least: 60, best: 132, most: 204 }; // along the outline
const MOST_EARLY = 110; // a point must not be reached from afar, across a narrow land
const LEAST_GAP = 56; // in a straight line, so that one touch does not reach two points
const MOST_BULGE = 44; // a child who goes straight to the next point stays on the band
const STRIDE = 3; // every third point of the outline is tried
const STARTS = 12;
const NEW_PATH_COST = 1000;

const UNTURNED = [1, 0]; // the last point of a path has no next one to face

const direction = (from, to) => minus(to, from).map((part) => part / distance(from, to));
const cheapest = (ways) => ways.reduce((best, way) => (best && best.cost <= way.cost ? best : way), undefined);

/** The scale at which the picture of a point would just reach the finger. */
function gateScale(finger, point, facing) {
  const x = finger[0] - point[0];
  const y = finger[1] - point[1];
  const along = Math.abs(x * facing[0] + y * facing[1]);
  const across = Math.abs(y * facing[0] - x * facing[1]);
  return 2 * Math.max(along / GATE.width, across / GATE.height);
}

/** What it costs to have points at two places of the line and none between; Infinity when that will not do. */
function legCost(line, from, to) {
  const length = (to - from) * STEP;
  if (length < SPACING.least || length > SPACING.most || distance(line[from], line[to]) < LEAST_GAP) return Infinity;
  let bulge = 0;
  for (let at = from; at < to; at++) bulge = Math.max(bulge, offLine(line[at], line[from], line[to]));
  return bulge > MOST_BULGE ? Infinity : ((length - SPACING.best) / 50) ** 2 + (bulge / 25) ** 2;
}

/** Follows the line along a leg; gives the place where its last point is reached, unless the game would object. */
function follow(line, { to, heading, reached }, facing) {
  let first;
  for (let at = reached; ; at++) {
    const scale = gateScale(line[at], line[to], facing);
    if (scale <= PULSE) first ??= at;
    if (scale <= 1) return (to - first) * STEP > MOST_EARLY ? undefined : first;
    if ((at - reached) * STEP <= UNCHECKED) continue;
    const headway = (line[at][0] - line[at - 1][0]) * heading[0] + (line[at][1] - line[at - 1][1]) * heading[1];
    if (headway < LEAST_ALIGNMENT * STEP) return undefined;
  }
}

/** The cheapest chain of legs from the first point of a line to its last. */
function cheapestLegs(line) {
  const last = line.length - 1;
  const stops = [...line.keys()].filter((at) => at === last || at % STRIDE === 0);
  const arriving = new Map(stops.map((at) => [at, []]));
  const canEnd = (leg) => !leg.opens && follow(line, leg, UNTURNED) !== undefined; // a path has two legs at least
  const cheapestEnding = (at) => cheapest(arriving.get(at).filter(canEnd));

  for (const from of stops) {
    const ending = cheapestEnding(from);
    const cheapestFirst = [...arriving.get(from)].sort((a, b) => a.cost - b.cost);
    for (const to of stops) {
      const cost = legCost(line, from, to);
      if (cost === Infinity) continue;
      const heading = direction(line[from], line[to]);
      const before = cheapestFirst.find((leg) => follow(line, leg, heading) !== undefined);
      const legs = arriving.get(to);
      const add = ({ before, cost, reached }, opens) => legs.push({ before, cost, reached, from, to, heading, opens });
      if (before) add({ before, cost: before.cost + cost, reached: follow(line, before, heading) }, false);
      if (from > 0 && !ending) continue;
      add({ before: ending, cost: (ending?.cost ?? 0) + NEW_PATH_COST + cost, reached: from }, true);
    }
  }
  return cheapestEnding(last);
}

/** Good places to begin: the top, and the sharpest capes, which then need no rounding. */
function startsOf(ring) {
  const point = (at) => ring.at(at % ring.length);
  const turn = (at) => angleBetween(minus(point(at), point(at - 12)), minus(point(at + 12), point(at)));
  const starts = [[...ring.keys()].sort((a, b) => ring[a][1] - ring[b][1])[0]];
  for (const at of [...ring.keys()].sort((a, b) => turn(b) - turn(a))) {
    if (starts.every((start) => distance(ring[start], ring[at]) > 50)) starts.push(at);
  }
  return starts.slice(0, STARTS);
}

/** The paths that go once round a ring. Each has its `points`, and the `line` of the outline that they follow. */
export function route(ring) {
  const tries = startsOf(ring)
    .map((start) => [...ring.slice(start), ...ring.slice(0, start + 1)])
    .map((line) => ({ line, leg: cheapestLegs(line) }))
    .filter(({ leg }) => leg);
  if (tries.length === 0) throw new Error("no points can lead round this outline");
  const price = ({ line, leg }) => leg.cost + line[0][1] / 100; // children like to start at the top
  const { line, leg: lastLeg } = tries.sort((a, b) => price(a) - price(b))[0];

  const paths = [];
  let stops = [];
  for (let leg = lastLeg; leg; leg = leg.before) {
    stops.unshift(leg.to);
    if (!leg.opens) continue;
    paths.unshift({ points: [leg.from, ...stops].map((at) => line[at]), line: line.slice(leg.from, stops.at(-1) + 1) });
    stops = [];
  }
  return paths;
}
