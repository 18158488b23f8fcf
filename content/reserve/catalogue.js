// Everything that can stand on the board, as the `itemData` record that the app keeps for it.
import { remember } from "../toolkit/api.js";
import { animalFigure, gesturesOf } from "./animals.js";
import { personFigure } from "./people.js";
import { measurePicture, sceneryFigure } from "./scenery.js";
import { stand } from "./standing.js";
import { animals, people, scenery } from "./tables.js";
import { isPath, terrainsOf } from "./terrains.js";

/** The size of an animal's or a person's menu icon; a skeleton on the board has its own. */
const ICON = { width: 115, height: 115 };
const OPEN_COUNTRY = "grass6,grass5,grass4,grass3,grass2,grass1,flowers1,flowers2,sand,sand1,sand2";

/** Where a person walks, as the app decides it from the ground that the person is put on. */
export const personFollows = (ground) => (isPath(ground) ? "path2,path3" : ground === "sand" ? "sand" : OPEN_COUNTRY);

const rounded = (value, places) => Number(value.toFixed(places));
const footprint = (cells = 1) => (Array.isArray(cells) ? cells : Array(cells).fill(Array(cells).fill(1)));

function entry(job, { id, page, cells }, figure, { skeletal, icon, ...fields }) {
  const { size, anchor } = skeletal ? stand(job, figure) : measurePicture(job, figure);
  if (anchor.some((part) => part < 0 || part > 1)) throw new Error(`${id} must reach the top corner of its cell`);
  const itemData = {
    id,
    file: `${id}.${skeletal ? "json" : "png"}`,
    itemType: skeletal ? "spine" : "image",
    path: `${page}/`,
    width: rounded(size[0], 1),
    height: rounded(size[1], 1),
    anchorX: rounded(anchor[0], 4),
    anchorY: rounded(anchor[1], 4),
    shape: footprint(cells),
    direction: "down",
    ...fields,
  };
  return [id, { page, figure, icon, size: size.map((side) => rounded(side, 1)), itemData }];
}

function animalEntry(job, animal) {
  const follow = terrainsOf(...animal.lives).join();
  const fields = { ...ICON, path: "animals/", follow, numanimations: gesturesOf(animal).length };
  return entry(job, animal, animalFigure(animal), { skeletal: true, ...fields });
}

const personEntry = (job, person) =>
  entry(job, person, personFigure(person), { skeletal: true, ...ICON, follow: OPEN_COUNTRY, animaltype: "human" });

const sceneryEntry = (job, thing) =>
  entry(job, thing, sceneryFigure(thing), { skeletal: !!thing.turns, icon: `${thing.id}icon.png` });

/** id -> `{ page, figure, icon, size, itemData }`, in menu order. Measuring takes a while, so it is remembered. */
export const catalogue = remember(
  (job) =>
    new Map([
      ...animals().map((animal) => animalEntry(job, animal)),
      ...people().map((person) => personEntry(job, person)),
      ...scenery().map((thing) => sceneryEntry(job, thing)),
    ]),
);
