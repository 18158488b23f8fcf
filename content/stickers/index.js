// The sticker album: its book, its four pages of outlined spots, and one sticker a country.
import { countries, pictureSource } from "../countries/table.js";
import { element } from "../toolkit/api.js";

const OUT = "specialgames/stickers/images";

// A page is one part of the world, in the order in which the world map lists its continents.
const PARTS = [["africa"], ["europe"], ["asia", "australia"], ["northam", "southam"]];
const PAGES = [
  { paper: "#fff0c7", ink: "#e8930c", ornament: "noto:sun" },
  { paper: "#fde6f0", ink: "#e75192", ornament: "noto:tulip" },
  { paper: "#dff1fc", ink: "#2f86d0", ornament: "noto:cherry-blossom" },
  { paper: "#e9f6d0", ink: "#6aa316", ornament: "noto:maple-leaf" },
];

// Each half of the open book holds two columns of spots, in the design area. A sticker must fit the strip, which is 136
// high, and a page's stickers are as large as its fullest half lets them be.
const HALVES = [
  [368, 552],
  [780, 964],
];
const ROWS = { top: 166, height: 474 };
const STICKER_SIZE = 130;
const GAP = 10;

/** The spots of one page: the first half of its countries on the left, the rest on the right, each half centred. */
function pageSpots(page, members) {
  const halves = [members.slice(0, Math.ceil(members.length / 2)), members.slice(Math.ceil(members.length / 2))];
  const pitch = ROWS.height / Math.max(...halves.map((half) => Math.ceil(half.length / 2)));
  const size = Math.min(STICKER_SIZE, Math.floor(pitch - GAP));
  return halves.flatMap((half, side) => {
    const rows = Math.ceil(half.length / 2);
    const top = ROWS.top + (ROWS.height - rows * pitch) / 2;
    return half.map(({ id, alpha2, emblem }, index) => {
      const [left, right] = HALVES[side];
      const alone = index === half.length - 1 && index % 2 === 0;
      return {
        id,
        params: { alpha2, emblem: pictureSource(emblem) },
        page,
        left: alone ? (left + right) / 2 : HALVES[side][index % 2],
        top: Math.round(top + (Math.floor(index / 2) + 0.5) * pitch),
        size,
      };
    });
  });
}

/** Every sticker with its page, the centre of its spot in the design area, and its size. */
export function albumSpots() {
  return PARTS.flatMap((continents, index) =>
    pageSpots(
      index + 1,
      continents.flatMap((continent) => countries.filter((country) => country.continent === continent)),
    ),
  );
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
  const all = albumSpots();
  build.pictures(OUT, "art");
  build.picture(`${OUT}/nextbutton.png`, "tab.svg");
  build.picture(`${OUT}/previousbutton.png`, "tab.svg", { params: { turn: "matrix(-1 0 0 1 260 0)" } });
  PAGES.forEach((look, index) => {
    const params = { ...look, marker: 948 + index * 22 };
    build.picture(`${OUT}/page${index + 1}.png`, page(index + 1, all), { params });
  });
  for (const { id, params } of all)
    build.picture(`${OUT}/${id}.png`, "sticker.svg", { params, size: [STICKER_SIZE, STICKER_SIZE], scale: 2 });

  // The strip shows the file's last sticker first, so the file lists them backwards to show them in the pages' order.
  const items = all.map(({ id, page, left, top, size }) =>
    element("item", { id, width: size, height: size, page, left, top }),
  );
  items.reverse();
  build.xml(`${OUT}/stickers.xml`, element("stickers", {}, items));
  for (const name of ["nostickers", "finishalbum"])
    build.prompt(`resource/speech/{lang}/${name}.mp3`, `stickers.prompts.${name}`);
}
