import { checkKeys } from "./files.js";
import { encode, isJpeg } from "./pixels.js";
import { paintedBox, rasterise, trim } from "./raster.js";
import { loadDrawing } from "./svg.js";

export const DEFAULT_SCALE = 1.5;
const OPTIONS = ["scale", "size", "view", "params", "only", "without", "trim", "background", "quality"];

/** `box`, grown about its centre to the shape of `size`. */
function widen([x, y, width, height], size) {
  const unit = Math.max(width / size[0], height / size[1]);
  return [x + (width - size[0] * unit) / 2, y + (height - size[1] * unit) / 2, size[0] * unit, size[1] * unit];
}

/** A resolved source as pixels, with the `box` of the drawing that they show. */
export function render(source, options = {}) {
  checkKeys(options, OPTIONS);
  const { scale = DEFAULT_SCALE, background } = options;
  const drawing = loadDrawing(source, options);
  const view = options.view === "painted" ? paintedBox(drawing) : options.view;
  const size = options.size ?? view?.slice(2) ?? drawing.size;
  const image = rasterise(drawing.body, widen(view ?? drawing.box, size), size[0] * scale, size[1] * scale, background);
  return options.trim ? trim(image) : image;
}

export function writePicture(job, { out, source, options }) {
  const image = render(source, isJpeg(out) ? { background: "#fff", ...options } : options);
  job.write(out, encode(out, image, options));
  const [x, y, width, height] = image.box;
  return { x, y, width, height };
}
