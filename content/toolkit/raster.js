import { Resvg } from "@resvg/resvg-js";
import { absolute } from "./files.js";
import { crop, paintedPixels } from "./pixels.js";

const FONT_FILES = ["700Bold", "800ExtraBold", "900Black"].map((weight) =>
  absolute(`node_modules/@expo-google-fonts/nunito/${weight}/Nunito_${weight}.ttf`),
);

/** The renderer gives colours multiplied by their alpha; picture files hold them plain. */
function unmultiply(data) {
  for (let at = 0; at < data.length; at += 4) {
    const alpha = data[at + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = at; channel < at + 3; channel++)
      data[channel] = Math.min(255, (data[channel] * 255) / alpha + 0.5);
  }
  return data;
}

/** Paints the part `box` of some vectors on `width` x `height` pixels. */
export function rasterise(body, box, width, height, background) {
  [width, height] = [width, height].map((side) => Math.max(1, Math.round(side)));
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}" viewBox="${box.join(" ")}" preserveAspectRatio="none">${body}</svg>`;
  const fontFiles = body.includes("<text") ? FONT_FILES : [];
  const font = { loadSystemFonts: false, fontFiles, defaultFontFamily: "Nunito", sansSerifFamily: "Nunito" };
  return { width, height, box, data: unmultiply(new Resvg(svg, { font, background }).render().pixels) };
}

/** A rendered image without its empty margins, its `box` narrowed to match. */
export function trim(image) {
  const painted = paintedPixels(image);
  if (!painted) throw new Error("nothing is painted inside the drawing's view box");
  const [left, top, width, height] = painted;
  const [unitX, unitY] = [image.box[2] / image.width, image.box[3] / image.height];
  const box = [image.box[0] + left * unitX, image.box[1] + top * unitY, width * unitX, height * unitY];
  return { ...crop(image, painted), box };
}

/** The rectangle that a drawing really paints, in its own coordinates. */
export const paintedBox = ({ body, box }) => trim(rasterise(body, box, box[2], box[3])).box;
