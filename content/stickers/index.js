// The sticker album: its book, its four pages of outlined spots, and one sticker a country.
import { countries, pictureSource } from "../countries/table.js";
import { element } from "../toolkit/api.js";

const OUT = "specialgames/stickers/images";

// The album is a journey: through Europe, over to the Americas, then eastwards round the world.
const JOURNEY = ["europe", "northam", "southam", "africa", "asia", "australia"];
const PAGES = [
  { paper: "#fde6f0", ink: "#e75192", ornament: "noto:tulip" },
  { paper: "#e9f6d0", ink: "#6aa316", ornament: "noto:maple-leaf" },
  { paper: "#fff0c7", ink: "#e8930c", ornament: "noto:sun" },
  { paper: "#dff1fc", ink: "#2f86d0", ornament: "noto:cherry-blossom" },
];

// The spots' grid over the open book, in the design area. A sticker must fit the strip, which is 136 high.
const COLUMNS = [368, 552, 780, 964];
const ROWS = { top: 166, height: 474 };
const STICKER_SIZE = 130;

function spots() {
  const ordered = JOURNEY.flatMap((continent) => countries.filter((country) => country.continent === continent));
  const perPage = Math.ceil(ordered.length / PAGES.length);
  const rowHeight = ROWS.height / Math.ceil(perPage / COLUMNS.length);
  return ordered.map(({ id, alpha2, emblem }, index) => {
    const place = index % perPage;
    return {
      id,
      params: { alpha2, emblem: pictureSource(emblem) },
      page: Math.floor(index / perPage) + 1,
      left: COLUMNS[place % COLUMNS.length],
      top: Math.round(ROWS.top + (Math.floor(place / COLUMNS.length) + 0.5) * rowHeight),
      size: Math.min(STICKER_SIZE, Math.floor(rowHeight)),
    };
  });
}

function page(number, all) {
  const drawn = all
    .filter((spot) => spot.page === number)
    .map(({ params, left, top, size }) => {
      const frame = `x="${left - size / 2}" y="${top - size / 2}" width="${size}" height="${size}"`;
      return `<image href="spot.svg" data-alpha2="${params.alpha2}" data-emblem="${params.emblem}" ${frame}/>`;
    });
  return `<svg viewBox="0 0 1332 960"><image href="page.svg"/>${drawn.join("")}</svg>`;
}

export default function (build) {
  const all = spots();
  build.pictures(OUT, "art");
  build.picture(`${OUT}/nextbutton.png`, "tab.svg");
  build.picture(`${OUT}/previousbutton.png`, "tab.svg", { params: { turn: "matrix(-1 0 0 1 260 0)" } });
  PAGES.forEach((look, index) => {
    const params = { ...look, marker: 948 + index * 22 };
    build.picture(`${OUT}/page${index + 1}.png`, page(index + 1, all), { params });
  });
  for (const { id, params } of all)
    build.picture(`${OUT}/${id}.png`, "sticker.svg", { params, size: [STICKER_SIZE, STICKER_SIZE], scale: 2 });

  const items = all.map(({ id, page, left, top, size }) =>
    element("item", { id, width: size, height: size, page, left, top }),
  );
  build.xml(`${OUT}/stickers.xml`, element("stickers", {}, items));
  for (const name of ["nostickers", "finishalbum"])
    build.prompt(`resource/speech/{lang}/${name}.mp3`, `stickers.prompts.${name}`);
}
