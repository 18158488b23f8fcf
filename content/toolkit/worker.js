// A worker process: runs the jobs that it is sent and stores what they make in the cache.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { Cache } from "./cache.js";
import { absolute, trackReads } from "./files.js";
import { Job } from "./job.js";

const cache = new Cache(process.argv[2]);

async function run({ file, name, args, key }) {
  const outputs = {};
  const job = new Job(path.dirname(file), (output, data) => {
    if (path.isAbsolute(output) || output.split("/").includes("..")) throw new Error(`bad output path ${output}`);
    if (path.normalize(output) in outputs) throw new Error(`${output} is made twice`);
    outputs[path.normalize(output)] = cache.storeBlob(data);
  });
  const reads = await trackReads(async () => {
    const task = (await import(pathToFileURL(absolute(file))))[name];
    if (!task) throw new Error(`${file} exports no "${name}"`);
    await task(job, args);
  });
  cache.store(key, { reads, outputs });
  return outputs;
}

process.on("message", (job) =>
  run(job).then(
    (outputs) => process.send({ outputs }),
    // A plain Error is a fault in the sources; any other kind is a fault in code, where the stack helps.
    (error) => process.send({ error: error.name === "Error" ? error.message : (error.stack ?? `${error}`) }),
  ),
);
