// Points are [x, y]; a ring is a list of points whose last joins its first.

export const minus = (a, b) => [a[0] - b[0], a[1] - b[1]];
export const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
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

export const pathData = (rings) => rings.map((ring) => `M${ring.map((point) => point.map(rounded)).join(" ")}Z`).join("");
