import { randomUUID } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { absolute, fingerprint, hash, locate, remember } from "./files.js";

const VARIANTS_KEPT = 8;
const NAMED_SOURCE = /["']([\w./-]+\.(?:js|json|yaml|csv))["']/g;

/** Writes a file so that nobody ever sees half of it. */
export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const partial = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(partial, data);
  fs.renameSync(partial, file);
}

export function readJsonOr(file, fallback) {
  try {
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } catch {
    return fallback;
  }
}

/** A source file with the local modules and data tables that it names, and those that they name. */
function sourcesOf(file, found = new Set()) {
  if (found.has(file)) return found;
  found.add(file);
  if (!file.endsWith(".js")) return found;
  for (const [, name] of fs.readFileSync(absolute(file), "utf8").matchAll(NAMED_SOURCE)) {
    const named = locate(name, path.dirname(file));
    if (!named.includes("node_modules/") && fs.existsSync(absolute(named))) sourcesOf(named, found);
  }
  return found;
}

/**
 * Results of jobs, stored by content. A job's key covers its code and arguments; under it lie a few results, each
 * with the fingerprints of the files read to make it. Several checkouts can use one cache at the same time.
 */
export class Cache {
  #fingerprint = remember(fingerprint);
  #codeHash = remember((file) => {
    const sources = sourcesOf(file);
    if (!file.startsWith("toolkit/")) sourcesOf("toolkit/job.js", sources);
    return hash([...sources, "package-lock.json"].map(this.#fingerprint).join());
  });

  constructor(dir) {
    this.dir = dir;
  }

  keyOf({ file, name, args }) {
    return hash(JSON.stringify([file, name, this.#codeHash(file), args]));
  }

  /** The outputs (path -> blob) of an earlier run that read the same files as are there now, if any. */
  find(key) {
    const isCurrent = ({ reads, outputs }) =>
      Object.entries(reads).every(([file, print]) => this.#fingerprint(file) === print) &&
      Object.values(outputs).every((blob) => fs.existsSync(this.blobPath(blob)));
    return readJsonOr(this.#path("jobs", key), []).find(isCurrent)?.outputs;
  }

  store(key, result) {
    const file = this.#path("jobs", key);
    writeAtomically(file, JSON.stringify([result, ...readJsonOr(file, [])].slice(0, VARIANTS_KEPT)));
  }

  storeBlob(data) {
    const blob = hash(data);
    if (!fs.existsSync(this.blobPath(blob))) writeAtomically(this.blobPath(blob), data);
    return blob;
  }

  blobPath(blob) {
    return this.#path("blobs", blob);
  }

  #path(kind, name) {
    return path.join(this.dir, kind, name.slice(0, 2), name);
  }
}
