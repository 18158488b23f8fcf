import path from "node:path";
import { list, locate, readText } from "./files.js";
import { resolveSource } from "./svg.js";
import { expandTranslations, xmlDocument } from "./xml.js";

/**
 * The kinds of output that a module or a job can ask for. Each method takes the path that the app asks for, then
 * sources named from the folder `dir`. A subclass says with `perform(task, args)` when the work is done.
 */
export class Outputs {
  constructor(dir) {
    this.dir = dir;
  }

  /** A file of this folder, named as the readers of files.js want it. */
  path(file) {
    return locate(file, this.dir);
  }

  picture(out, source, options = {}) {
    return this.perform("writePicture", { out, source: resolveSource(source, this.dir), options });
  }

  mask(out, source, options = {}) {
    return this.picture(out, source, { background: "#000", ...options, scale: 1 });
  }

  /** Every drawing of a folder, as a PNG of the same name in the folder `out`. */
  pictures(out, folder, options = {}) {
    for (const name of list(this.path(folder)).filter((name) => name.endsWith(".svg"))) {
      this.picture(path.join(out, name.replace(/svg$/, "png")), path.join(folder, name), options);
    }
  }

  /** `out` has no extension: the skeleton, its atlas and its page are named after it. */
  rig(out, source, { page = `${path.basename(out)}.png` } = {}) {
    const rig = typeof source === "string" || source instanceof URL ? { extends: this.path(source) } : source;
    return this.perform("writeRig", { out, rig, dir: rig === source ? this.dir : ".", page });
  }

  tune(out, file, options = {}) {
    this.perform("writeTune", { out, file: this.path(file), options });
  }

  effect(out, recipe) {
    this.perform("writeEffect", { out, recipe });
  }

  copy(out, file) {
    this.perform("writeCopy", { out, file: this.path(file) });
  }

  text(out, text) {
    this.perform("writeText", { out, text });
  }

  json(out, value) {
    this.text(out, `${JSON.stringify(value, null, 1)}\n`);
  }

  xml(out, root) {
    this.text(out, xmlDocument(root));
  }

  /** A hand-written XML file, with its `<translations key="..."/>` markers filled in. */
  layout(out, file) {
    this.text(out, expandTranslations(readText(this.path(file))));
  }
}
