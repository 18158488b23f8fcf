// What surrounds the board: a meadow on green, stars on black, and the earth under its front edges.
import { IMAGES } from "./paths.js";

const SCREEN = [1710, 960]; // narrower screens show the middle
const BANK = [2600, 300];

/** Draws at `count` evenly spread places; `draw` also gets the place's number and a fraction to vary things by. */
function scatter(count, [width, height], draw, start = 0) {
  const spread = (n, step) => ((n + start) * step) % 1;
  const place = (n) => [spread(n, 0.754878) * width, spread(n, 0.56984) * height];
  return Array.from({ length: count }, (_, n) => draw(...place(n), n, spread(n, 0.414214))).join("");
}

const put = (id, x, y, scale, more = "") =>
  `<use href="#${id}" transform="translate(${x} ${y}) scale(${scale})" ${more}/>`;

/** A row of one motif right across the screen, higher towards its sides by `rise`. */
function row(id, y, rise, count, scale, colour) {
  return scatter(count, [1, 1], (_x, _y, n, vary) => {
    const across = (n + vary * 0.6) / (count - 1);
    const size = scale * (0.8 + vary * 0.4);
    return put(id, across * SCREEN[0], y - rise * (2 * across - 1) ** 2, size, `color="${colour}"`);
  });
}

const MEADOW_MOTIFS = `
  <radialGradient id="sun" r=".62">
    <stop stop-color="#f4ffa0" stop-opacity=".6"/><stop offset=".55" stop-color="#d9f56a" stop-opacity=".15"/>
    <stop offset="1" stop-color="#2f8a35" stop-opacity=".5"/>
  </radialGradient>
  <path id="patch" d="M-130 0q0-36 70-38 40-26 110-10 84 6 80 44-4 34-80 36-50 22-110 4-70-4-70-36z"/>
  <path id="tuft" d="M-12 0q-1-10-7-17 10 3 13 11 0-13 6-21 5 9 5 21 5-8 14-10-6 7-7 16z"/>
  <g id="daisy">
    <path d="M0-7h0M7-2h0M4 6h0M-4 6h0M-7-2h0" stroke="currentColor" stroke-width="9" stroke-linecap="round"/>
    <circle r="4" fill="#f9b820"/>
  </g>
  <g id="bush">
    <path d="M-100 120V0a42 42 0 0 1 36-56 46 46 0 0 1 76-22 40 40 0 0 1 60 26A38 38 0 0 1 100 4v116z" fill="currentColor"/>
    <path d="M-50-54a32 32 0 0 1 36-22M26-70a26 26 0 0 1 28 10M-40-6q12 12 24 0M18-22q12 12 24 0" fill="none"
      stroke="#eaffb0" stroke-width="7" stroke-linecap="round" opacity=".28"/>
  </g>`;

const PETALS = ["#fff", "#ffd1e4", "#fff", "#fff2a6"];

const meadow = () => `<defs>${MEADOW_MOTIFS}</defs>
  <rect width="100%" height="100%" fill="url(#sun)"/>
  ${scatter(26, SCREEN, (x, y, n, vary) => put("patch", x, y, 0.7 + vary, `fill="${n % 2 ? "#e6ff8a" : "#4f9e2f"}" opacity=".15"`))}
  ${scatter(150, SCREEN, (x, y, _, vary) => put("tuft", x, y, 0.6 + vary / 2, 'fill="#4f9e2f" opacity=".45"'), 40)}
  ${scatter(70, SCREEN, (x, y, n, vary) => put("daisy", x, y, 0.5 + vary / 3, `color="${PETALS[n % 4]}"`), 300)}
  <g transform="translate(0 ${SCREEN[1]}) scale(1 -1)">${row("bush", 1040, 130, 12, 1.1, "#5aa832")}</g>
  ${row("bush", 1040, 210, 14, 1.1, "#5aa832")}${row("bush", 1100, 190, 11, 1.3, "#3f9138")}`;

const STAR_MOTIFS = `
  <radialGradient id="glow" r=".6">
    <stop stop-color="#2f56b8" stop-opacity=".65"/><stop offset="1" stop-color="#2a2270" stop-opacity=".3"/>
  </radialGradient>
  <path id="star" d="M0-12Q2-2 12 0 2 2 0 12-2 2-12 0-2-2 0-12Z"/>`;

const stars = () => `<defs>${STAR_MOTIFS}</defs>
  <rect width="100%" height="100%" fill="url(#glow)"/>
  ${scatter(220, SCREEN, (x, y, _, vary) => `<circle cx="${x + vary * 70}" cy="${y}" r="${1 + vary * 1.6}" fill="#cfe2ff" opacity=".55"/>`)}
  ${scatter(46, SCREEN, (x, y, n, vary) => put("star", x, y + vary * 90, 0.5 + vary * 0.8, `fill="${n % 3 ? "#cfe2ff" : "#ffe27a"}"`), 500)}`;

/** From the top of the bank down to a wavy line. Its two ends are level, so that two banks meet. */
const stratum = (depth, waves, swell, colour) =>
  `<path d="M0 0V${depth}${`q${BANK[0] / waves / 2} ${swell} ${BANK[0] / waves} 0`.repeat(waves)}V0Z" fill="${colour}"/>`;

const pebble = (x, y, n, vary) =>
  `<ellipse cx="${x + 30}" cy="${y + 62}" rx="${9 + vary * 14}" ry="${6 + vary * 7}" fill="${n % 3 ? "#e2bd8a" : "#7d5230"}"/>`;

const bank = () => `<linearGradient id="shadow" x2="0" y2="1">
    <stop offset=".45" stop-color="#061c08" stop-opacity=".42"/><stop offset="1" stop-color="#061c08" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="onset" x2=".06"><stop/><stop offset="1" stop-color="#fff"/></linearGradient>
  <mask id="soft-end"><rect width="100%" height="100%" fill="url(#onset)"/></mask>
  <rect width="100%" height="100%" fill="url(#shadow)" mask="url(#soft-end)"/>
  ${stratum(156, 17, 14, "#87582f")}${stratum(106, 11, 30, "#a9743f")}${stratum(56, 14, 26, "#c48f52")}
  ${scatter(60, [BANK[0] - 60, 76], pebble)}
  ${stratum(14, 40, 26, "#7d5230")}`;

export function makeSurroundings(job) {
  const draw = (name, size, body, options) =>
    job.picture(`${IMAGES}/${name}`, `<svg viewBox="0 0 ${size.join(" ")}">${body}</svg>`, { scale: 1, ...options });
  // With their colours in them, these are one opaque layer, which costs far less than a pattern over a rectangle.
  draw("meadow.jpg", SCREEN, meadow(), { background: "#93c01f" });
  draw("stars.jpg", SCREEN, stars(), { background: "#000000" });
  draw("bank.png", BANK, bank());
}
