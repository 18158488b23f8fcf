import { readYaml } from "./files.js";
import { Outputs } from "./outputs.js";
import { LANGUAGES, spokenText } from "./texts.js";

const TASK_FILES = {
  writePicture: "toolkit/picture.js",
  writeRig: "toolkit/rig.js",
  writeTune: "toolkit/tune.js",
  writeEffect: "toolkit/effect.js",
  writePrompt: "toolkit/speech.js",
  writeCopy: "toolkit/plain.js",
  writeText: "toolkit/plain.js",
};

/** What a module's default export is given. It only lists jobs; those that are out of date run later, in parallel. */
export class Builder extends Outputs {
  jobs = [];

  perform(task, args) {
    this.#add(TASK_FILES[task], task, args, args.out);
  }

  /** Runs the function named by "file.js#name" as `name(job, args)` on a worker. */
  job(task, args = {}) {
    const [file, name = "default"] = task.split("#");
    this.#add(this.path(file), name, args, `${task} ${JSON.stringify(args).slice(0, 80)}`);
  }

  /** Every recipe of a YAML file (name: recipe), as NAME.mp3 in the folder `out`. */
  effects(out, file) {
    for (const [name, recipe] of Object.entries(readYaml(this.path(file)))) this.effect(`${out}/${name}.mp3`, recipe);
  }

  /**
   * The text `key`, spoken in every language. `out` is a path holding "{lang}", or a function of the language.
   * `say(lang)` gives the words of a prompt that is put together from several texts.
   */
  prompt(out, key, say = (lang) => spokenText(key, lang)) {
    for (const lang of LANGUAGES) {
      const path = typeof out === "function" ? out(lang) : out.replaceAll("{lang}", lang);
      this.perform("writePrompt", { out: path, key, lang, words: say(lang) });
    }
  }

  #add(file, name, args, label) {
    // Going through JSON makes sure that the job sees nothing that its cache key does not cover.
    this.jobs.push({ file, name, args: JSON.parse(JSON.stringify(args)), label });
  }
}
