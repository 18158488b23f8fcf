// Images as `{ width, height, data }`, with four bytes (RGBA) a pixel, row by row.
import jpeg from "jpeg-js";
import { PNG } from "pngjs";

const PAETH_FILTER = 4;

export const blank = (width, height) => ({ width, height, data: Buffer.alloc(width * height * 4) });

/** Copies `source` onto `target` with its corner at (x, y); what falls outside is dropped. */
export function paste(target, source, x, y) {
  const [from, to] = [Math.max(0, -x), Math.min(source.width, target.width - x)];
  for (let row = Math.max(0, -y); row < Math.min(source.height, target.height - y) && from < to; row++) {
    const line = source.data.subarray((row * source.width + from) * 4, (row * source.width + to) * 4);
    target.data.set(line, ((y + row) * target.width + x + from) * 4);
  }
  return target;
}

export const crop = (image, [x, y, width, height]) => paste(blank(width, height), image, -x, -y);

/** The smallest [x, y, width, height] that holds every pixel that is not clear; null when all are. */
export function paintedPixels({ width, height, data }) {
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] === 0) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? null : [left, top, right - left + 1, bottom - top + 1];
}

export const isJpeg = (file) => /\.jpe?g$/i.test(file);

/** The bytes of a PNG or JPEG file, whichever its name asks for. */
export function encode(file, { width, height, data }, { quality = 90 } = {}) {
  if (isJpeg(file)) return jpeg.encode({ width, height, data }, quality).data;
  const settings = { filterType: PAETH_FILTER, deflateLevel: 6, deflateStrategy: 0 };
  return PNG.sync.write({ width, height, data: Buffer.from(data) }, settings);
}
