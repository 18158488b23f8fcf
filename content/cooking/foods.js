// The foods' pictures and their catalogue. The app traces a food's shape from its picture, in pixels.
import { crop, element, readYaml } from "../toolkit/api.js";

const PIXELS_PER_UNIT = 2;
const MARGIN = 2; // clear pixels all round, so that the outline never touches the picture's edge
const TALLEST = 140; // what fits on a shelf of the fridge
const OPAQUE = 128;
const CRUMB = 12; // a loose speck of fewer pixels goes unnoticed

/** The picture turned about its middle, with room for its corners. */
function turned(picture, turn) {
  const href = picture.startsWith("noto:") ? picture : `file:food/${picture}`;
  const image = `<image href="${href}" x="-100" y="-100" width="200" height="200" transform="rotate(${turn})"/>`;
  return `<svg viewBox="-150 -150 300 300">${image}</svg>`;
}

/** The number of separate opaque patches in an image with a clear margin. */
function countBlobs({ width, height, data }) {
  const unvisited = Uint8Array.from({ length: width * height }, (_, at) => data[at * 4 + 3] >= OPAQUE);
  let blobs = 0;
  for (let start = 0; start < unvisited.length; start++) {
    let area = 0;
    for (const stack = [start]; stack.length > 0;) {
      const at = stack.pop();
      if (!unvisited[at]) continue;
      unvisited[at] = 0;
      area++;
      stack.push(at - 1, at + 1, at - width, at + width);
    }
    if (area >= CRUMB) blobs++;
  }
  return blobs;
}

function drawFood(job, name, { picture, turn = 0, size }) {
  const drawing = turned(picture, turn);
  const [, , width, height] = job.render(drawing, { trim: true }).box;
  const scale = Math.min(size / Math.max(width, height), TALLEST / height) * PIXELS_PER_UNIT;
  const tight = job.render(drawing, { scale, trim: true });
  const image = crop(tight, [-MARGIN, -MARGIN, tight.width + 2 * MARGIN, tight.height + 2 * MARGIN]);
  if (countBlobs(image) !== 1) throw new Error(`the food "${name}" is not in one piece`);
  return image;
}

export function makeFoods(job, { folder }) {
  const { kinds, foods } = readYaml(job.path("food/foods.yaml"));
  const items = Object.entries(foods).map(([name, { picture, turn, size, kind, ...own }]) => {
    if (!kinds[kind]) throw new Error(`the food "${name}" is of an unknown kind`);
    const image = drawFood(job, name, { picture, turn, size });
    job.pixels(`${folder}/${name}.png`, image);
    const scaleFactor = 1 / PIXELS_PER_UNIT;
    const shown = { scaleFactor, width: image.width * scaleFactor, height: image.height * scaleFactor };
    return element("item", { ...shown, ...kinds[kind], isvertical: 0, ...own }, `${name}.png`);
  });
  // The fridge is filled from the catalogue's end.
  job.xml(`${folder}/food.xml`, element("items", {}, items.reverse()));
}
