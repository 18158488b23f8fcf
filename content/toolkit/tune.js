import fs from "node:fs";
import { LEVELS, RATE, run, toMp3, trimSilence, withScratch } from "./audio.js";
import { checkKeys, readText } from "./files.js";
import { musicalLength, synthesise } from "./midi.js";

const STEREO = 2;

export function abcToMidi(abc) {
  return withScratch((file) => {
    fs.writeFileSync(file("tune.abc"), abc);
    const log = run("abc2midi", [file("tune.abc"), "-o", file("tune.mid")]).toString();
    const faults = log.split("\n").filter((line) => /^Error|time units/.test(line));
    if (faults.length > 0) throw new Error(faults.join("\n"));
    return fs.readFileSync(file("tune.mid"));
  });
}

/** Cuts at `length` samples and mixes what rings on after that into the start. */
function wrapAround(samples, length) {
  const loop = new Float32Array(length);
  samples.forEach((sample, index) => (loop[index % length] += sample));
  return loop;
}

export function writeTune(job, { out, file, options }) {
  checkKeys(options, ["loop", "gain"]);
  const { loop = true, gain = 0 } = options;
  const midi = abcToMidi(readText(file));
  const played = synthesise(midi);
  const samples = loop
    ? wrapAround(played, Math.round(musicalLength(midi) * RATE) * STEREO)
    : trimSilence(played, { channels: STEREO });
  job.write(out, toMp3(samples, (loop ? LEVELS.music : LEVELS.jingle) + gain, STEREO));
}
