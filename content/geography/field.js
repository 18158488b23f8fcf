// Fields hold one number a pixel, as `{ width, height, values }`. Blurring one and cutting it at a level rounds,
// grows or shrinks a shape.

const BOX_PASSES = 3; // three box blurs come close to a Gaussian one

/** One channel of an RGBA image, from 0 to 1. */
export function channel({ width, height, data }, index) {
  const values = new Float32Array(width * height);
  for (let at = 0; at < values.length; at++) values[at] = data[at * 4 + index] / 255;
  return { width, height, values };
}

/** Blurs the rows, and gives them as columns so that a second call blurs the other way. */
function blurAndTranspose({ width, height, values }, radius) {
  const result = new Float32Array(values.length);
  for (let y = 0; y < height; y++) {
    let sum = 0;
    for (let x = -radius; x < width; x++) {
      if (x + radius < width) sum += values[y * width + x + radius];
      if (x > radius) sum -= values[y * width + x - radius - 1];
      if (x >= 0) result[x * height + y] = sum / (2 * radius + 1);
    }
  }
  return { width: height, height: width, values: result };
}

export function blur(field, radius, passes = BOX_PASSES) {
  for (let pass = 0; pass < 2 * passes; pass++) field = blurAndTranspose(field, radius);
  return field;
}

/** The closed lines on which a field crosses `level`: clockwise around what lies above it, the other way round holes. */
export function contours({ width, height, values }, level) {
  const pixel = (x, y) => (x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x]);
  const valueAt = ([x, y]) => pixel(x, y);
  const isIn = (x, y) => pixel(x, y) >= level;
  const steps = new Map(); // from the pair of pixels between which a line passes, to the next such pair
  for (let y = -1; y < height; y++) {
    for (let x = -1; x < width; x++) {
      if ((isIn(x, y) + isIn(x + 1, y) + isIn(x + 1, y + 1) + isIn(x, y + 1)) % 4 === 0) continue;
      const corners = [[x, y], [x + 1, y], [x + 1, y + 1], [x, y + 1]]; // prettier-ignore
      const inside = corners.map((corner) => valueAt(corner) >= level);
      for (let side = 0; side < 4; side++) {
        if (!inside[side] || inside[(side + 1) % 4]) continue;
        let next = (side + 1) % 4;
        while (!inside[(next + 1) % 4]) next = (next + 1) % 4;
        steps.set(String([corners[side], corners[(side + 1) % 4]]), [corners[(next + 1) % 4], corners[next]]);
      }
    }
  }

  const rings = [];
  for (let key of steps.keys()) {
    const ring = [];
    while (steps.has(key)) {
      const [inner, outer] = steps.get(key);
      const share = (valueAt(inner) - level) / (valueAt(inner) - valueAt(outer));
      ring.push(inner.map((start, axis) => start + (outer[axis] - start) * share + 0.5));
      steps.delete(key);
      key = String([inner, outer]);
    }
    rings.push(ring);
  }
  return rings;
}
