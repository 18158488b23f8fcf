import { fork } from "node:child_process";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { Builder } from "./builder.js";
import { Cache } from "./cache.js";
import { absolute } from "./files.js";
import { ResourceDirectory } from "./resource-directory.js";

const CRASH =
  "the worker crashed. The SVG renderer does so when a placed, clipped, filtered or translucent element lies far " +
  "outside the picture: remove that element, or render the whole drawing and crop the pixels";

async function declareJobs(dir) {
  const builder = new Builder(dir);
  const { default: declare } = await import(pathToFileURL(absolute("index.js", dir)));
  await declare(builder);
  return builder.jobs.map((job) => ({ ...job, module: path.basename(dir) }));
}

/**
 * Takes jobs from the shared queue and runs them on one worker until none is left. A worker is a process rather than
 * a thread because the SVG renderer can abort: that must fail one job, by name, and not the whole build.
 */
async function drain(queue, cache, finished) {
  let worker;
  for (let job = queue.shift(); job; job = queue.shift()) {
    worker ??= fork(absolute("toolkit/worker.js"), [cache.dir], { execArgv: [] });
    const result = await new Promise((resolve) => {
      const onExit = () => resolve({ error: CRASH });
      worker.once("exit", onExit).once("message", (message) => {
        worker.off("exit", onExit);
        resolve(message);
      });
      worker.send(job);
    });
    if (result.error === CRASH) worker = undefined;
    finished(job, result);
  }
  worker?.disconnect();
}

/**
 * Builds the modules in the folders `modules` into `out`. `complete` says that these are all the modules there are.
 * A failure does not stop the other jobs: all are reported together in `errors`.
 */
export async function generate({ modules, out, cacheDir, workers, complete, onProgress = () => {} }) {
  const cache = new Cache(cacheDir);
  const resources = new ResourceDirectory(out, cache);
  const errors = [];
  const queue = [];

  function install(job, outputs) {
    try {
      resources.install(job.module, outputs);
    } catch (error) {
      errors.push(error.message);
    }
  }

  for (const dir of modules) {
    try {
      for (const job of await declareJobs(dir)) {
        const key = cache.keyOf(job);
        const outputs = cache.find(key);
        if (outputs) install(job, outputs);
        else queue.push({ ...job, key });
      }
    } catch (error) {
      errors.push(`${dir}: ${error.stack}`);
    }
  }

  const ran = queue.length;
  let done = 0;
  function finished(job, { outputs, error }) {
    if (error) errors.push(`${job.module}: ${job.label}: ${error}`);
    else install(job, outputs);
    onProgress(++done, ran);
  }
  await Promise.all(Array.from({ length: Math.min(workers, ran) }, () => drain(queue, cache, finished)));

  const names = modules.map((dir) => path.basename(dir));
  if (errors.length === 0) resources.removeStale((module) => complete || names.includes(module));
  resources.save();
  return { errors, ran, outputs: resources.size, written: resources.written };
}
