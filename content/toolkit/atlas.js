import { blank, paste } from "./pixels.js";

const PADDING = 2;
const LARGEST_PAGE = 4096;

/** Lays images on shelves of the given width, in the order given. */
function shelve(images, width) {
  let [x, y, height] = [PADDING, PADDING, 0];
  const places = images.map(([name, image]) => {
    if (x + image.width + PADDING > width) [x, y] = [PADDING, height];
    const place = { name, image, x, y };
    x += image.width + PADDING;
    height = Math.max(height, y + image.height + PADDING);
    return place;
  });
  return { places, width, height };
}

/** Packs images (name -> pixels) on one page; gives the page and the atlas text that describes it. */
export function packAtlas(images, pageName) {
  const tallestFirst = [...images].sort(([, a], [, b]) => b.height - a.height);
  const widest = Math.max(0, ...tallestFirst.map(([, image]) => image.width)) + 2 * PADDING;
  const cost = ({ width, height }) => width * height + Math.max(width, height);
  let best;
  for (let width = widest; width <= LARGEST_PAGE; width += 8) {
    const layout = shelve(tallestFirst, width);
    if (layout.height <= LARGEST_PAGE && (!best || cost(layout) < cost(best))) best = layout;
  }
  if (!best) throw new Error(`the images do not fit on a page of ${LARGEST_PAGE} pixels: lower the resolution`);

  const page = blank(best.width, Math.max(1, best.height));
  const lines = [
    "",
    pageName,
    `size: ${page.width},${page.height}`,
    "format: RGBA8888",
    "filter: Linear,Linear",
    "repeat: none",
  ];
  for (const { name, image, x, y } of best.places) {
    paste(page, image, x, y);
    const size = `${image.width}, ${image.height}`;
    const fields = ["rotate: false", `xy: ${x}, ${y}`, `size: ${size}`, `orig: ${size}`, "offset: 0, 0", "index: -1"];
    lines.push(name, ...fields.map((field) => `  ${field}`));
  }
  return { page, text: `${lines.join("\n")}\n` };
}
