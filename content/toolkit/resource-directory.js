import fs from "node:fs";
import path from "node:path";
import { readJsonOr, writeAtomically } from "./cache.js";

const MANIFEST = ".generated";

/** The generator's output folder. A manifest there tells which module made each file, and from which blob. */
export class ResourceDirectory {
  #claimed = new Map();
  written = 0;

  constructor(dir, cache) {
    this.dir = dir;
    this.cache = cache;
    this.manifest = readJsonOr(path.join(dir, MANIFEST), {});
    // Should this run be interrupted, the next must not trust what the manifest said before it.
    const unknown = Object.entries(this.manifest).map(([output, { module }]) => [output, { module }]);
    writeAtomically(path.join(dir, MANIFEST), JSON.stringify(Object.fromEntries(unknown)));
  }

  get size() {
    return this.#claimed.size;
  }

  install(module, outputs) {
    for (const [output, blob] of Object.entries(outputs)) {
      if (this.#claimed.has(output)) {
        throw new Error(`${output} is made twice, by ${this.#claimed.get(output)} and by ${module}`);
      }
      this.#claimed.set(output, module);
      const file = path.join(this.dir, output);
      if (this.manifest[output]?.blob !== blob || !fs.existsSync(file)) {
        writeAtomically(file, fs.readFileSync(this.cache.blobPath(blob)));
        this.written++;
      }
      this.manifest[output] = { module, blob };
    }
  }

  /** Removes the files that earlier runs made and this one did not, among those of the modules that `wasBuilt`. */
  removeStale(wasBuilt) {
    for (const [output, { module }] of Object.entries(this.manifest)) {
      if (this.#claimed.has(output) || !wasBuilt(module)) continue;
      fs.rmSync(path.join(this.dir, output), { force: true });
      delete this.manifest[output];
    }
  }

  save() {
    const sorted = Object.entries(this.manifest).sort(([a], [b]) => (a < b ? -1 : 1));
    writeAtomically(path.join(this.dir, MANIFEST), JSON.stringify(Object.fromEntries(sorted)));
  }
}
