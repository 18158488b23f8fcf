// Where things lie on the world map. Map coordinates have their origin at the map's centre.
import { worldProjection } from "../countries/shapes.js";

export const MAP = { width: 3574, height: 2576, scale: 550, equator: 255 };
export const WORLD_WIDTH = 2 * Math.PI * MAP.scale;

/** The scale at which the app shows the whole map. */
export const WHOLE_MAP_SCALE = 960 / MAP.height;

/** [longitude, latitude] to map coordinates. */
export const onMap = worldProjection(MAP.scale, [0, MAP.equator]);

/** The app's zoom views, and how tall we want a country's icon to be on screen in each. */
export const VIEWS = {
  africa: { offset: [100, 250], zoom: 1, iconSize: 78 },
  europe: { offset: [-20, -500], zoom: 1.8, iconSize: 86 },
  asia: { offset: [650, -50], zoom: 0.85, iconSize: 74 },
  australia: { offset: [1800, 750], zoom: 1.4, iconSize: 80 },
  northam: { offset: [-930, -100], zoom: 0.9, iconSize: 88 },
  southam: { offset: [-650, 450], zoom: 0.9, iconSize: 76 },
};

const TILE_SIDE = 1024;
const COLUMNS = 4;

/** The twelve tiles, each with its `box` [x, y, width, height]. */
export const TILES = Array.from({ length: 12 }, (_, index) => {
  const [left, top] = [(index % COLUMNS) * TILE_SIDE, Math.floor(index / COLUMNS) * TILE_SIDE];
  const size = [Math.min(TILE_SIDE, MAP.width - left), Math.min(TILE_SIDE, MAP.height - top)];
  return { number: index + 1, box: [left - MAP.width / 2, top - MAP.height / 2, ...size] };
});
