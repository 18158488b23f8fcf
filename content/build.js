// Turns the sources of this folder into the app's resource directory. See docs/content.md.
import os from "node:os";
import path from "node:path";
import { parseArgs } from "node:util";
import { absolute, exists, list } from "./toolkit/files.js";
import { generate } from "./toolkit/generate.js";

const USAGE = "usage: node content/build.js [--out DIR] [--only MODULE[,MODULE]] [--jobs N] [--cache DIR]";
const ERRORS_SHOWN = 30;
const LOG_LINES = 10;

function refuse(reason) {
  console.error(`${reason}\n${USAGE}`);
  process.exit(2);
}

function readOptions() {
  const text = { type: "string" };
  try {
    return parseArgs({ options: { out: text, only: text, jobs: text, cache: text } }).values;
  } catch (error) {
    refuse(error.message);
  }
}

function showProgress(done, total) {
  const line = `content: ${done}/${total} jobs`;
  if (process.stdout.isTTY) process.stdout.write(done < total ? `\r${line}` : "\r\x1b[K");
  else if (total > 100 && done % Math.ceil(total / LOG_LINES) === 0) console.log(line);
}

const options = readOptions();
const known = list(".").filter((name) => !name.includes(".") && exists(`${name}/index.js`));
const modules = options.only?.split(",") ?? known;
const workers = Number(options.jobs ?? Math.max(1, os.cpus().length));
for (const name of modules) if (!known.includes(name)) refuse(`no module "${name}" (there are: ${known.join(", ")})`);
if (!Number.isInteger(workers) || workers < 1) refuse("--jobs takes a whole number above 0");

const { errors, ran, outputs, written } = await generate({
  modules,
  workers,
  out: path.resolve(options.out ?? absolute("../build/content")),
  cacheDir: path.resolve(options.cache ?? (process.env.PIMBELLA_CONTENT_CACHE || absolute("../build/content-cache"))),
  complete: !options.only,
  onProgress: showProgress,
});

for (const error of errors.slice(0, ERRORS_SHOWN)) console.error(`error: ${error}`);
const seconds = process.uptime().toFixed(1);
console.log(`content: ${outputs} files, ${written} updated, ${ran} jobs run, ${errors.length} errors, ${seconds} s`);
process.exitCode = errors.length > 0 ? 1 : 0;
