import { writeEffect } from "./effect.js";
import { Outputs } from "./outputs.js";
import { render, writePicture } from "./picture.js";
import { encode } from "./pixels.js";
import { writeCopy, writeText } from "./plain.js";
import { writeRig } from "./rig.js";
import { resolveSource } from "./svg.js";
import { writeTune } from "./tune.js";

const TASKS = { writeCopy, writeEffect, writePicture, writeRig, writeText, writeTune };

/** What a job's function is given. Its outputs are made at once, so it can use one result to make the next. */
export class Job extends Outputs {
  constructor(dir, write) {
    super(dir);
    this.write = write;
  }

  perform(task, args) {
    return TASKS[task](this, args);
  }

  /** A drawing as `{ width, height, data, box }`: RGBA bytes, and the part of the drawing that they show. */
  render(source, options) {
    return render(resolveSource(source, this.dir), options);
  }

  pixels(out, image, options) {
    this.write(out, encode(out, image, options));
  }
}
