/** The control points (x1, y1, x2, y2) of the named Bezier eases. */
export const EASES = {
  smooth: [0.37, 0, 0.63, 1],
  in: [0.42, 0, 1, 1],
  out: [0, 0, 0.58, 1],
  snap: [0.16, 1, 0.3, 1],
  overshoot: [0.34, 1.56, 0.64, 1],
  windup: [0.36, 0, 0.66, -0.56],
};

export const isEase = (name) => name === "linear" || name === "stepped" || Object.hasOwn(EASES, name);

/** The fields that give a skeleton file's key the named ease. */
export function curveFields(ease) {
  if (ease === "linear") return {};
  if (ease === "stepped") return { curve: "stepped" };
  const [curve, c2, c3, c4] = EASES[ease];
  return { curve, c2, c3, c4 };
}

/** How far (0 to 1) a value has gone from a key with these fields to the next, when `time` (0 to 1) has passed. */
export function progress({ curve, c2 = 0, c3 = 1, c4 = 1 }, time) {
  if (curve === undefined) return time;
  if (curve === "stepped") return 0;
  const bezier = (a, b, t) => 3 * (1 - t) ** 2 * t * a + 3 * (1 - t) * t ** 2 * b + t ** 3;
  let [low, high] = [0, 1];
  while (high - low > 1e-6) {
    const middle = (low + high) / 2;
    if (bezier(curve, c3, middle) < time) low = middle;
    else high = middle;
  }
  return bezier(c2, c4, low);
}
