// From a row of people.yaml to a rig that walks in the board's four directions.
import { IMAGES } from "./paths.js";
import { stand } from "./standing.js";

const SHEET = "people/person.svg";
const FEET = [64, 123];
/** The side that shows, and -1 where the drawing is mirrored. */
const DIRECTIONS = { down: ["front", 1], right: ["front", -1], left: ["back", 1], up: ["back", -1] };
const LIMBS = {
  "far-arm": { pivot: [51, 70], swing: -26 },
  "far-leg": { pivot: [58, 95], swing: 22 },
  "near-leg": { pivot: [71, 97], swing: -22 },
  "near-arm": { pivot: [77, 71], swing: 26 },
};

const eachLimb = (entry) => Object.fromEntries(Object.entries(LIMBS).map(([name, limb]) => entry(name, limb)));

export const personFigure = (person) => ({
  source: SHEET,
  options: { params: person, without: ["head-back"] },
  scale: person.size / 128,
  feet: FEET,
});

function walk([side, mirror]) {
  // The feet travel along the board's slope: down the screen when seen from the front, up it from the back.
  const slope = side === "front" ? 2.5 : -2.5;
  return {
    "facing.scale": `0 ${mirror} 1`,
    "head.show": `0 head-${side}`,
    "body.show": `0 body-${side}`,
    "body.move": "0 0 -2, 0.25 0 0, 0.5 0 -2, 0.75 0 0, 1 0 -2",
    "far-leg.move": `0 0 -2, 0.25 0 ${slope}, 0.75 0 ${-slope}, 1 0 -2`,
    "near-leg.move": `0 0 0, 0.25 0 ${-slope}, 0.5 0 -2, 0.75 0 ${slope}, 1 0 0`,
    "head.rotate": "0 0 out, 0.25 2, 0.75 -2 in, 1 0",
    ...eachLimb((name, { swing }) => [`${name}.rotate`, `0 0 out, 0.25 ${swing}, 0.75 ${-swing} in, 1 0`]),
  };
}

// It leaves the facing alone: it also plays for an instant between two steps.
const IDLE = {
  "body.move": "0 0 0, 1.2 0 -0.8, 2.4 0 0",
  "head.rotate": "0 0, 0.8 3, 1.8 -2, 2.4 0",
  "far-leg.move": "0 0 0",
  "near-leg.move": "0 0 0",
  ...eachLimb((name) => [`${name}.rotate`, "0 0"]),
};

export function makePerson(job, person) {
  const figure = personFigure(person);
  const walks = Object.entries(DIRECTIONS).map(([name, view]) => [name, walk(view)]);
  job.rig(`${IMAGES}/characters/${person.id}`, {
    sheet: SHEET,
    params: person,
    origin: stand(job, figure).origin,
    scale: figure.scale,
    bones: {
      facing: { pivot: FEET },
      body: { parent: "facing" },
      head: { parent: "body", pivot: [64, 64] },
      ...eachLimb((name, { pivot }) => [name, { parent: "body", pivot }]),
    },
    slots: {
      shadow: "root",
      ...eachLimb((name) => [name, name]),
      body: { bone: "body", images: ["body-front", "body-back"], below: "near-arm" },
      head: { bone: "head", images: ["head-front", "head-back"] },
    },
    animations: { idle: IDLE, ...Object.fromEntries(walks) },
  });
  const icon = { ...figure.options, view: "painted", size: [115, 115] };
  job.picture(`${IMAGES}/characters/${person.id}icon.png`, SHEET, icon);
}
