// What the tests of the geography puzzles share.
import assert from "node:assert/strict";
import { countries } from "../countries/table.js";
import { Job } from "../toolkit/job.js";

export const job = new Job(".", () => {});
export const renderMask = (drawing) => job.render(drawing, { scale: 1, background: "#000" });
export const shows = ({ data, width }, [x, y]) => data[(Math.floor(y) * width + Math.floor(x)) * 4] > 127;

/** Runs `check` on every country and lists all the faults that it gives. */
export function assertNoFaults(check) {
  const faults = countries.flatMap((country) => [...check(country)].map((fault) => `${country.id}: ${fault}`));
  assert.deepEqual(faults, []);
}
