// Chooses the points that lead a finger round an outline.
//
// The game counts a point as reached as soon as the finger enters its picture, and from then on expects the finger to
// head for the next one. Round a sharp cape that would fault a slow child who is only following the trail. So the
// points are found by a search that plays such a child, and where no points will do, the path ends and a new one begins.
import { angleBetween, distance, minus } from "../plane.js";
import { STEP } from "./outline.js";

/** A point's picture is turned towards the next point, so it stands across the trail like a gate. */
export const GATE = { width: 92, height: 128 };
export const BAND_WIDTH = 116;

const PULSE = 1.1;
const UNCHECKED = 36; // how far a slow finger gets in the moves after a point that the game does not check
const MOST_TURN = 80; // degrees; the game allows 90

// Lengths along the outline.
const SPACING = { least: 84, best: 132, most: 216 };
const MOST_EARLY = 96; // a point must not be reached from afar, across a narrow land
const LEAST_GAP = 72; // in a straight line, so that one touch does not reach two points
const MOST_BULGE = 44; // a child who goes straight to the next point stays on the band
const STRIDE = 4; // every fourth point of the outline is tried
const STARTS = 14;
const NEW_PATH_COST = 1000;

/** Whether a finger is on the picture of `point`, which faces `next` unless it ends its path. */
export function isOnGate(finger, point, next, scale = 1) {
  const [dx, dy] = next ? minus(next, point).map((part) => part / distance(next, point)) : [1, 0];
  const [x, y] = minus(finger, point);
  return Math.abs(x * dx + y * dy) <= (GATE.width / 2) * scale && Math.abs(y * dx - x * dy) <= (GATE.height / 2) * scale;
}

/** What it costs to have points at two places of the line and none between; Infinity when that will not do. */
function legCost(line, from, to) {
  const gap = distance(line[from], line[to]);
  const [dx, dy] = minus(line[to], line[from]);
  const offsets = line.slice(from, to).map((point) => minus(point, line[from]));
  const bulge = Math.max(...offsets.map(([x, y]) => Math.abs(x * dy - y * dx) / gap));
  if (gap < LEAST_GAP || bulge > MOST_BULGE) return Infinity;
  return (((to - from) * STEP - SPACING.best) / 50) ** 2 + (bulge / 25) ** 2;
}

/** Follows the line along a leg; gives the place where its last point is reached, unless the game would object. */
function follow(line, { from, to, reached }, next) {
  const heading = minus(line[to], line[from]);
  let first;
  for (let at = reached; ; at++) {
    if (isOnGate(line[at], line[to], next, PULSE)) first ??= at;
    if (isOnGate(line[at], line[to], next)) return (to - first) * STEP > MOST_EARLY ? undefined : first;
    const isChecked = (at - reached) * STEP > UNCHECKED;
    if (isChecked && angleBetween(minus(line[at], line[at - 1]), heading) > MOST_TURN) return undefined;
  }
}

/** The cheapest chain of legs from the first point of a line to its last. */
function cheapestLegs(line) {
  const last = line.length - 1;
  const stops = [...line.keys()].filter((at) => at === last || (at % STRIDE === 0 && at < last));
  const arriving = new Map(stops.map((at) => [at, []]));
  const cheapest = (legs) => legs.reduce((best, leg) => (best && best.cost <= leg.cost ? best : leg), undefined);
  const cheapestEnding = (at) => cheapest(arriving.get(at).filter((leg) => follow(line, leg) !== undefined));

  for (const from of stops) {
    const ending = cheapestEnding(from);
    for (const to of stops.filter((at) => (at - from) * STEP >= SPACING.least && (at - from) * STEP <= SPACING.most)) {
      const cost = legCost(line, from, to);
      if (cost === Infinity) continue;
      const ways = arriving
        .get(from)
        .map((before) => ({ before, cost: before.cost + cost, reached: follow(line, before, line[to]) }))
        .filter(({ reached }) => reached !== undefined);
      if (from === 0 || ending) {
        ways.push({ before: ending, cost: (ending?.cost ?? 0) + NEW_PATH_COST + cost, reached: from, opens: true });
      }
      if (ways.length > 0) arriving.get(to).push({ ...cheapest(ways), from, to });
    }
  }
  return cheapestEnding(last);
}

/** Good places to begin: the top, and the sharpest capes, which then need no rounding. */
function startsOf(ring) {
  const point = (at) => ring.at(at % ring.length);
  const turn = (at) => angleBetween(minus(point(at), point(at - 15)), minus(point(at + 15), point(at)));
  const starts = [[...ring.keys()].sort((a, b) => ring[a][1] - ring[b][1])[0]];
  for (const at of [...ring.keys()].sort((a, b) => turn(b) - turn(a))) {
    if (starts.every((start) => distance(ring[start], ring[at]) > 30)) starts.push(at);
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
