// Laying out a landscape from the steps of a template. See templates/README.md.
import { areaOf, around } from "./areas.js";
import { SIDES, block, joinAt, onBoard, position, step } from "./grid.js";
import { fenceId } from "./tables.js";
import { TERRAINS, isPath } from "./terrains.js";

/** What may be scattered on water. */
const FLOATING = ["lily"];
/** A scattered item takes the roomiest of this many places, so that little is hidden. */
const TRIES = 10;

/** Numbers from 0 to 1 that are the same on every build. */
function randomNumbers(seed) {
  return () => (seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0) / 2 ** 32;
}

const middleOf = ({ entry: { size, itemData }, cell }) =>
  [itemData.anchorX, itemData.anchorY].map((anchor, axis) => position(cell)[axis] + (0.5 - anchor) * size[axis]);

/** How far an item's picture is from the nearest other one; under 1 they overlap. */
function roomAround(item, others) {
  const middle = middleOf(item);
  const gap = (other) =>
    middleOf(other).map((at, axis) => (2 * (at - middle[axis])) / (item.entry.size[axis] + other.entry.size[axis]));
  return Math.min(...others.map((other) => Math.hypot(...gap(other))));
}

/** The ground of every cell, and the items on it as `{ entry, cell }`. */
export class Plan {
  items = [];
  #ground = new Map();
  #underPath = new Map();
  #taken = new Set();
  #penned = new Set();
  #random = randomNumbers(7);

  constructor(catalogue, steps) {
    this.catalogue = catalogue;
    for (const instruction of steps) {
      const area = areaOf(instruction).filter(onBoard);
      if (instruction.paint) this.#paint(instruction, area);
      if (instruction.pen) this.#pen(instruction, area);
      if (instruction.fill) this.#fill(instruction, area);
      if (instruction.put) this.#putAll(instruction.put);
      if (instruction.scatter) this.#scatter(instruction, area);
    }
  }

  ground = (cell) => this.#ground.get(`${cell}`);
  underPath = (cell) => this.#underPath.get(`${cell}`);
  isFree = (cell) => onBoard(cell) && !this.#taken.has(`${cell}`);

  #paint({ paint, share = 1, on }, area) {
    if (!TERRAINS[paint]) throw new Error(`there is no ground "${paint}"`);
    for (const cell of area) {
      if ((on && !on.includes(this.ground(cell))) || this.#random() >= share) continue;
      this.#ground.set(`${cell}`, paint);
      if (!isPath(paint)) this.#underPath.set(`${cell}`, paint);
    }
  }

  #entry(id) {
    if (!this.catalogue.has(id)) throw new Error(`there is no item "${id}"`);
    return this.catalogue.get(id);
  }

  #covered(id, cell) {
    const { shape } = this.#entry(id).itemData;
    return block(cell, [shape.length, shape[0].length]).filter((_, n) => shape.flat()[n]);
  }

  #put(id, cell) {
    if (!this.#covered(id, cell).every(this.isFree)) throw new Error(`there is no room for ${id} at ${cell}`);
    for (const covered of this.#covered(id, cell)) this.#taken.add(`${covered}`);
    this.items.push({ entry: this.#entry(id), cell });
  }

  #putAll(places) {
    for (const [id, cells] of Object.entries(places)) {
      for (const cell of cells.split(" ")) this.#put(id, cell.split(",").map(Number));
    }
  }

  #fill({ fill, every = 1 }, area) {
    const [top, left] = area[0];
    for (const cell of area) {
      const inStep = (cell[0] - top) % every === 0 && (cell[1] - left) % every === 0;
      if (inStep && this.isFree(cell) && !isPath(this.ground(cell))) this.#put(fill, cell);
    }
  }

  #pen({ pen }, area) {
    const inside = new Set(area.map(String));
    const rim = area.filter((cell) => around(cell, 1).some((near) => !inside.has(`${near}`)));
    const fenced = new Set(rim.map(String));
    for (const cell of rim)
      this.#put(
        fenceId(
          pen,
          joinAt(cell, (next) => fenced.has(`${next}`)),
        ),
        cell,
      );
    for (const cell of inside) this.#penned.add(cell);
  }

  /** Whether a cell is a natural place for an item: walkers on their own ground, the rest on dry land, off the paths. */
  #suits(id, cell) {
    const { follow, animaltype } = this.#entry(id).itemData;
    const cells = this.#covered(id, cell);
    if (!cells.every(this.isFree)) return false;
    const nearby = cells.flatMap((covered) => Object.keys(SIDES).map((side) => step(covered, side)));
    if (animaltype) return nearby.every(this.isFree);
    if (follow) return nearby.every(this.isFree) && follow.split(",").includes(this.ground(cell));
    const wet = (covered) => this.ground(covered) === "water";
    return (
      cells.every((covered) => wet(covered) === FLOATING.includes(id)) &&
      nearby.every((near) => !onBoard(near) || (this.isFree(near) && !isPath(this.ground(near))))
    );
  }

  /** Only a pen's own step scatters things into it. */
  #scatter({ scatter, on, pen }, area) {
    const allowed = area.filter(
      (cell) => (pen || !this.#penned.has(`${cell}`)) && (!on || on.includes(this.ground(cell))),
    );
    for (const [id, count] of Object.entries(scatter)) {
      let places = allowed;
      for (let n = 0; n < count; n++) {
        places = places.filter((cell) => this.#suits(id, cell));
        if (places.length === 0) throw new Error(`there is room for only ${n} of ${count} ${id}`);
        const tries = Array.from({ length: TRIES }, () => places[Math.floor(this.#random() * places.length)]);
        const room = tries.map((cell) => roomAround({ entry: this.#entry(id), cell }, this.items));
        this.#put(id, tries[room.indexOf(Math.max(...room))]);
      }
    }
  }
}
