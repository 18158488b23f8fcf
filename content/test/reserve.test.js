import assert from "node:assert/strict";
import test from "node:test";
import { inDepthOrder, saveFile } from "../reserve/board.js";
import { Plan } from "../reserve/plan.js";

const entry = (id, side, more) => [
  id,
  {
    size: [100, 100],
    itemData: { id, anchorX: 0.5, anchorY: 0.5, shape: Array(side).fill(Array(side).fill(1)), ...more },
  },
];
const CATALOGUE = new Map([entry("tree", 1), entry("barn", 6), entry("duck", 1, { follow: "water" })]);
const plan = (...steps) => new Plan(CATALOGUE, [{ paint: "grass6" }, ...steps]);

test("what stands beside a large building is ordered by its walls, not by its middle", () => {
  const { items } = plan({ put: { tree: "16,10 9,15", barn: "10,10" } });
  const order = inDepthOrder(items).map(({ cell }) => `${cell}`);
  assert.deepEqual(order, ["9,15", "10,10", "16,10"]);
  const beside = plan({ put: { tree: "16,9", barn: "11,10" } }).items;
  assert.equal(inDepthOrder(beside)[0].entry.itemData.id, "tree");
});

test("a save file has joined paths, bridges, rounded shores and the footprints of its items", () => {
  const route = [5, 12].map((column) => [6, column]);
  const { pMapData } = saveFile(
    plan({ paint: "water", block: [3, 8, 8, 3] }, { paint: "path2", route }, { put: { barn: "20,20" } }),
  );
  const file = (row, column) => pMapData[row - 1][column - 1].terrain.file;
  assert.deepEqual([file(6, 5), file(6, 9), file(3, 8)], ["path2_LR.png", "path2_LR_water.png", "water_UL_grass6.png"]);
  assert.equal(pMapData.flat().filter((cell) => !cell.isFree).length, 36);
});

test("a landscape that cannot work fails the build", () => {
  assert.throws(() => plan({ put: { barn: "10,10", tree: "15,15" } }), /no room for tree/);
  assert.throws(() => plan({ put: { barn: "46,1" } }), /no room for barn/);
  assert.throws(() => saveFile(plan({ put: { duck: "5,5" } })), /duck at 5,5 cannot walk/);
});
