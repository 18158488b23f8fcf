// Points are [x, y]; a ring is a list of points whose last joins its first.

export const minus = (a, b) => [a[0] - b[0], a[1] - b[1]];
export const distance = (a, b) => Math.sqrt((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2);
export const rounded = (value) => Math.round(value * 10) / 10;

/** The angle between two directions, in degrees from 0 to 180. */
export function angleBetween(a, b) {
  return Math.abs((Math.atan2(a[0] * b[1] - a[1] * b[0], a[0] * b[0] + a[1] * b[1]) * 180) / Math.PI);
}

export const edgesOf = (ring) => ring.map((point, index) => [point, ring[(index + 1) % ring.length]]);

/** Positive for a ring that runs clockwise on the screen. */
export const signedArea = (ring) => edgesOf(ring).reduce((sum, [a, b]) => sum + (a[0] * b[1] - a[1] * b[0]) / 2, 0);

export function contains(ring, [x, y]) {
  const crosses = ([a, b]) => a[1] > y !== b[1] > y && x < a[0] + ((y - a[1]) / (b[1] - a[1])) * (b[0] - a[0]);
  return edgesOf(ring).filter(crosses).length % 2 === 1;
}

/** Points along an open line, `step` apart. */
export function resample(line, step) {
  const points = [];
  let ahead = 0;
  for (const [from, to] of edgesOf(line).slice(0, -1)) {
    const length = distance(from, to);
    for (; ahead < length; ahead += step) {
      points.push(from.map((start, axis) => start + ((to[axis] - start) * ahead) / length));
    }
    ahead -= length;
  }
  return points;
}

/** How far a point lies from the straight line through two others. */
export function offLine([x, y], from, to) {
  return Math.abs((x - from[0]) * (to[1] - from[1]) - (y - from[1]) * (to[0] - from[0])) / distance(from, to);
}

/** An open line without the points that change it by less than `tolerance`. */
export function simplify(line, tolerance) {
  const offsets = line.map((point) => offLine(point, line[0], line.at(-1)));
  const farthest = offsets.indexOf(Math.max(...offsets));
  if (offsets[farthest] <= tolerance) return [line[0], line.at(-1)];
  return [...simplify(line.slice(0, farthest + 1), tolerance), ...simplify(line.slice(farthest), tolerance).slice(1)];
}

export const pathData = (rings) =>
  rings.map((ring) => `M${ring.map((point) => point.map(rounded)).join(" ")}Z`).join("");
