// From a row of animals.yaml to a rig: the picture is cut at its joints into a body, legs and parts that gesture.
import { GAITS, GESTURES, idle } from "./gaits.js";
import { IMAGES } from "./paths.js";
import { stand } from "./standing.js";

const SIDE = 128;
const BOX = [0, 0, SIDE, SIDE];
/** Small animals are stored finer, so that their faces stay sharp. */
const LEAST_PIXELS = 160;
const PARTS = ["tail", "ear", "trunk", "head"];
const DEFAULT_FEET = [68, 116];
const FOUR_LEGGED = "animals/four-legged.svg";
/** The joints of that drawing, back to front. */
const FOUR_LEGGED_PIVOTS = {
  tail: [105, 73],
  leg0: [44, 84],
  leg2: [85, 83],
  leg1: [57, 89],
  leg3: [99, 87],
  body: null,
  head: [46, 74],
};

const drawing = (body) => `<svg viewBox="-10 0 ${SIDE + 20} ${SIDE + 12}">${body}</svg>`;
const feetOf = (animal) => animal.feet ?? DEFAULT_FEET;
const pictureOf = (animal) => (animal.picture ? `file:animals/${animal.picture}` : `noto:${animal.id}`);
const paramsOf = ({ id, face }) => face && { face: id, legs: face.fur, ...face };
const whole = (animal) =>
  `<image href="${animal.face ? `file:${FOUR_LEGGED}` : pictureOf(animal)}" width="${SIDE}" height="${SIDE}"/>`;

/** What a swimmer has under water. */
const submerged = (animal) => {
  const [x, y] = feetOf(animal);
  return animal.gait === "swim" ? `<path d="M0 ${y - 6}Q${x} ${y + 18} ${SIDE} ${y - 6}V${SIDE}H0Z"/>` : "";
};

function shadow(animal) {
  const [x, y] = feetOf(animal);
  return animal.gait === "swim"
    ? `<ellipse cx="${x}" cy="${y - 2}" rx="58" ry="17" fill="#1b6fb5" fill-opacity=".25" stroke="#fff" stroke-opacity=".7" stroke-width="3"/>`
    : `<ellipse cx="${x}" cy="${y}" rx="${animal.legs?.length > 2 || animal.face ? 43 : 33}" ry="11" fill="#1d3a12" opacity=".2"/>`;
}

/** The animal standing still, for measuring it and for thumbnails. */
export function animalFigure(animal) {
  const afloat = `<mask id="afloat"><rect width="${SIDE}" height="${SIDE}" fill="#fff"/>${submerged(animal)}</mask>`;
  return {
    source: drawing(`${shadow(animal)}${afloat}<g mask="url(#afloat)">${whole(animal)}</g>`),
    options: { params: paramsOf(animal) },
    scale: animal.size / SIDE,
    feet: feetOf(animal),
  };
}

/** The gestures that become "part1", "part2", ... An animal with few parts to move also stretches. */
export function gesturesOf(animal) {
  const parts = animal.face ? ["tail", "head"] : PARTS.filter((part) => animal[part]);
  return [...parts, ...(parts.length < 2 ? ["pose"] : []), ...(animal.eyes ? ["lids"] : [])];
}

function legOutline([left, right, y, footLeft = left - 3, footRight = right + 3]) {
  return `${left - 1},${y} ${right + 1},${y} ${footRight},${SIDE} ${footLeft},${SIDE}`;
}

/** An outline's first two points span its joint. The piece keeps a disc there, so that no gap opens as it turns. */
function cutOut(animal, outline) {
  const [[x1, y1], [x2, y2]] = outline.split(" ").map((point) => point.split(",").map(Number));
  const pivot = [(x1 + x2) / 2, (y1 + y2) / 2];
  const shape = `<polygon points="${outline}"/>`;
  const joint = `<circle cx="${pivot[0]}" cy="${pivot[1]}" r="${Math.hypot(x2 - x1, y2 - y1) / 2}"/>`;
  return { pivot, shape, image: { from: pictureOf(animal), box: BOX, clip: shape + joint, cut: submerged(animal) } };
}

/** A strip along an outline, but for its joint: cut from the body too, so that no sliver of a leg stays behind. */
function margin(outline) {
  const [first, ...rest] = outline.split(" ");
  return `<polyline points="${rest.join(" ")} ${first}" fill="none" stroke="#000" stroke-width="3"/>`;
}

/** The pieces, back to front, as name -> { pivot, image }. */
function piecesOf(animal) {
  if (animal.face) {
    const piece = ([name, pivot]) => [name, { pivot, image: { from: FOUR_LEGGED, only: [name] } }];
    return Object.fromEntries(Object.entries(FOUR_LEGGED_PIVOTS).map(piece));
  }
  const legs = (animal.legs ?? []).map((leg, n) => [`leg${n}`, Array.isArray(leg) ? legOutline(leg) : leg]);
  const parts = PARTS.filter((part) => animal[part]).map((part) => [part, animal[part]]);
  const pieces = [...legs, ...parts].map(([name, outline]) => [name, cutOut(animal, outline)]);
  const cuts = [...pieces.map(([, { shape }]) => shape), ...legs.map(([, outline]) => margin(outline))];
  const cut = cuts.join("") + submerged(animal);
  return { ...Object.fromEntries(pieces), body: { image: { from: pictureOf(animal), box: BOX, cut } } };
}

/** Shut eyes, in the colour found just beside each eye. */
function eyelids(job, animal) {
  const { data, width } = job.render(drawing(whole(animal)), { view: BOX, scale: 2, params: paramsOf(animal) });
  const lids = animal.eyes.map(([x, y, radius]) => {
    const at = (Math.round(y * 2) * width + Math.round((x + radius + 1) * 2)) * 4;
    const lash = `M${x - radius * 0.8} ${y}q${radius * 0.8} ${radius} ${radius * 1.6} 0`;
    return `<circle cx="${x}" cy="${y}" r="${radius + 0.8}" fill="rgb(${data.subarray(at, at + 3).join()})"/>
      <path d="${lash}" fill="none" stroke="#2f2f2f" stroke-width="1.6" stroke-linecap="round"/>`;
  });
  return drawing(lids.join(""));
}

export function makeAnimal(job, animal) {
  const figure = animalFigure(animal);
  const pieces = piecesOf(animal);
  const legs = Object.keys(pieces).filter((name) => name.startsWith("leg"));
  const rig = {
    origin: stand(job, figure).origin,
    scale: figure.scale,
    resolution: Math.max(1.5, LEAST_PIXELS / animal.size),
    params: paramsOf(animal),
    bones: { shadow: { pivot: figure.feet }, pose: { pivot: figure.feet } },
    slots: { shadow: "shadow" },
    images: { shadow: drawing(shadow(animal)) },
    animations: { idle: idle(legs), walk: GAITS[animal.gait ?? "walk"](legs.sort()) },
  };
  for (const [name, { pivot, image }] of Object.entries(pieces)) {
    rig.bones[name] = name === "body" ? { parent: "pose" } : { parent: "body", pivot };
    rig.slots[name] = name;
    rig.images[name] = image;
  }
  if (animal.eyes) {
    rig.slots.lids = { bone: pieces.head ? "head" : "body", show: "none" };
    rig.images.lids = eyelids(job, animal);
  }
  gesturesOf(animal).forEach((part, n) => (rig.animations[`part${n + 1}`] = GESTURES[part]));

  job.rig(`${IMAGES}/animals/${animal.id}`, rig);
  const icon = { ...figure.options, view: "painted", size: [115, 115] };
  job.picture(`${IMAGES}/animals/${animal.id}icon.png`, figure.source, icon);
}
