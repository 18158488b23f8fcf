// Reading sources. Every read made here is noted, so that a job is run again when a file it used changes.
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import YAML from "yaml";

export const CONTENT = fileURLToPath(new URL("..", import.meta.url));

export const hash = (data) => createHash("sha256").update(data).digest("hex").slice(0, 32);

/** The absolute path of a file URL, or of a path given from the folder `dir` of content/. */
export function absolute(file, dir = ".") {
  return file instanceof URL ? fileURLToPath(file) : path.resolve(CONTENT, dir, file);
}

/** A name for a file that is the same in every checkout: relative to content/ when it lies there. */
export function locate(file, dir = ".") {
  const full = absolute(file, dir);
  const relative = path.relative(CONTENT, full);
  return relative.startsWith("..") ? full : relative || ".";
}

/** The hash of a file's bytes or of a folder's names; null when there is nothing there. */
export function fingerprint(file) {
  const full = absolute(file);
  const stat = fs.statSync(full, { throwIfNoEntry: false });
  if (!stat) return null;
  return hash(stat.isDirectory() ? fs.readdirSync(full).sort().join("/") : fs.readFileSync(full));
}

let reads = null;

function note(file) {
  const name = locate(file);
  // The lock file stands for everything in the packages.
  if (reads && !(name in reads) && !name.startsWith("node_modules/")) reads[name] = fingerprint(name);
  return absolute(name);
}

/** Runs `work` and gives the fingerprints of the files that it read. */
export async function trackReads(work) {
  const found = (reads = {});
  try {
    await work();
    return found;
  } finally {
    reads = null;
  }
}

/** Remembers what a function gives for its (JSON) arguments; every job that calls it depends on what it read. */
export function remember(compute) {
  const results = new Map();
  return (...args) => {
    const key = JSON.stringify(args);
    if (!results.has(key)) {
      const outer = reads;
      reads = {};
      try {
        results.set(key, { value: compute(...args), used: reads });
      } finally {
        reads = outer;
      }
    }
    const { value, used } = results.get(key);
    if (reads) Object.assign(reads, used);
    return value;
  };
}

export const exists = (file) => fs.existsSync(note(file));
export const list = (folder) => fs.readdirSync(note(folder)).sort();
export const readBytes = (file) => fs.readFileSync(note(file));
export const readText = (file) => readBytes(file).toString("utf8");
export const readJson = (file) => JSON.parse(readText(file));

export function readYaml(file) {
  return explain(locate(file), () => YAML.parse(readText(file), { merge: true, maxAliasCount: -1 }));
}

/** Runs `work`, putting `where` in front of the message of any error. */
export function explain(where, work) {
  try {
    return work();
  } catch (error) {
    throw new Error(`${where}: ${error.message}`, { cause: error });
  }
}

/** Refuses misspelt settings, which would otherwise be ignored in silence. */
export function checkKeys(object, allowed) {
  const unknown = Object.keys(object).find((key) => !allowed.includes(key));
  if (unknown) throw new Error(`unknown setting "${unknown}" (known: ${allowed.join(", ")})`);
}
