// Plants, rocks, fences and buildings: pictures whose origin is the top corner of their first cell.
import { TILE } from "./grid.js";
import { IMAGES } from "./paths.js";
import { stand } from "./standing.js";

const SECONDS_A_TURN = 9;
/** Turns a wheel towards the lower left, like a wall. In the resting pose it would change the measured bounds. */
const SLANT = { "axle.rotate": "0 20", "axle.scale": "0 0.85 1" };

/** The menu has small pictures of its own, so that opening a board need not decode every mountain. */
const ICON_PIXELS = 180;
const iconFile = ({ page, id }) => `${IMAGES}/${page}/${id}icon.png`;
const iconScale = (size) => Math.min(1.5, ICON_PIXELS / Math.max(...size));

/** The drawing, with `feet` a point half a cell below its origin. */
export const sceneryFigure = ({ id, drawing = id, params, only, scale = 1 }) => ({
  source: `scenery/${drawing}.svg`,
  options: { params, only },
  scale,
  feet: [0, TILE[1] / 2 / scale],
});

/** The size and anchor of the trimmed picture. */
export function measurePicture(job, { source, options, scale }) {
  const [x, y, width, height] = job.render(source, { ...options, scale: scale * 1.5, trim: true }).box;
  return { size: [width * scale, height * scale], anchor: [-x / width, -y / height] };
}

function makeSpinner(job, thing, figure) {
  const { part, on, pivot } = thing.turns;
  job.rig(`${IMAGES}/${thing.page}/${thing.id}`, {
    sheet: figure.source,
    origin: stand(job, figure).origin,
    bones: { axle: { pivot }, [part]: { parent: "axle" } },
    slots: { [on]: "root", [part]: part },
    animations: { idle: { ease: "linear", ...SLANT, [`${part}.rotate`]: `0 0, ${SECONDS_A_TURN} 360` } },
  });
  const { size } = stand(job, figure);
  job.picture(iconFile(thing), figure.source, { view: "painted", size, scale: iconScale(size) });
}

export function makeScenery(job, thing) {
  const figure = sceneryFigure(thing);
  if (thing.turns) return makeSpinner(job, thing, figure);
  const options = { ...figure.options, scale: figure.scale * 1.5, trim: true };
  job.picture(`${IMAGES}/${thing.page}/${thing.id}.png`, figure.source, options);
  const scale = figure.scale * iconScale(measurePicture(job, figure).size);
  job.picture(iconFile(thing), figure.source, { ...options, scale });
}
