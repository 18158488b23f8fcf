// Sound as samples: a Float32Array at RATE, its channels interleaved.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export const RATE = 44100;

/** Loudness of each kind of sound, in dB below full scale. */
export const LEVELS = { speech: -17, effect: -20, jingle: -21, music: -29 };

const PEAK = 0.8; // leaves room for the MP3 decoder's overshoot
const SILENCE = 1e-3;
const WINDOW = 2048;
const FADE_OUT_SECONDS = 0.01;

export const decibels = (gain) => 10 ** (gain / 20);

/** Runs a program and gives its standard output. */
export function run(program, args, input) {
  const { error, status, stdout, stderr } = spawnSync(program, args.map(String), { input, maxBuffer: 1 << 30 });
  if (error?.code === "ENOENT") throw new Error(`${program} is not installed`);
  if (status !== 0) throw new Error(`${program} failed: ${stderr}${stdout?.subarray(0, 400) ?? error}`);
  return stdout;
}

/** Calls `work` with a function that names files in a folder that is removed afterwards. */
export function withScratch(work) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pimbella-"));
  try {
    return work((name) => path.join(dir, name));
  } finally {
    fs.rmSync(dir, { recursive: true });
  }
}

const rawFormat = (channels) => ["-t", "f32", "-r", RATE, "-c", channels];
const bytesOf = (samples) => Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);
export const samplesOf = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);

/** What sox makes of an input (its arguments) and effects (a line of words). */
export function sox(input, effects = "", { channels = 1, bytes } = {}) {
  const words = effects.split(/\s+/).filter(Boolean);
  return samplesOf(run("sox", ["-R", "-V1", ...input, ...rawFormat(channels), "-", ...words], bytes));
}

/** A sound file's bytes as mono samples. */
export function decode(bytes, extension) {
  return withScratch((file) => {
    fs.writeFileSync(file("sound"), bytes);
    return sox(["-v", 0.5, "-t", extension === "oga" ? "ogg" : extension, file("sound")]);
  });
}

export function applyEffects(samples, effects) {
  // Turned down first, since sox clips whatever an effect lifts above full scale.
  return effects ? sox(rawFormat(1).concat("-"), effects, { bytes: bytesOf(withPeak(samples, 0.25)) }) : samples;
}

const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

export function withPeak(samples, wanted) {
  const peak = peakOf(samples);
  if (peak < SILENCE) throw new Error("the sound is empty or silent");
  return samples.map((sample) => (sample * wanted) / peak);
}

/** Without the silence at its end and, if asked, at its start. */
export function trimSilence(samples, { channels = 1, start = false } = {}) {
  const floor = peakOf(samples) * decibels(-54);
  const isHeard = (sample) => Math.abs(sample) > floor;
  const frameOf = (index) => Math.floor(Math.max(0, index) / channels);
  const first = start ? frameOf(samples.findIndex(isHeard)) : 0;
  const heard = samples.slice(first * channels, (frameOf(samples.findLastIndex(isHeard)) + 1) * channels);
  const fade = Math.min(Math.round(FADE_OUT_SECONDS * RATE) * channels, heard.length >> 2);
  for (let back = 0; back < fade; back++) heard[heard.length - 1 - back] *= back / fade;
  return heard;
}

/** The root mean square of the stretches that are not pauses. */
function loudness(samples) {
  const powers = [];
  for (let at = 0; at < samples.length; at += WINDOW) {
    powers.push(samples.subarray(at, at + WINDOW).reduce((sum, sample) => sum + sample * sample, 0) / WINDOW);
  }
  const gate = Math.max(...powers) / 100;
  const heard = powers.filter((power) => power >= gate);
  return Math.sqrt(heard.reduce((sum, power) => sum + power) / heard.length);
}

/** An MP3 file at the loudness `level`, or as near to it as it gets without clipping. */
export function toMp3(samples, level, channels = 1) {
  const full = withPeak(samples, PEAK);
  const gain = Math.min(1, decibels(level) / loudness(full));
  const pcm = Int16Array.from(full, (sample) => Math.round(sample * gain * 32767));
  return withScratch((file) => {
    // Written to a real file, so that lame can note its padding in the header: loops need that to be gapless.
    const format = [
      "-r",
      "-s",
      RATE / 1000,
      "--bitwidth",
      16,
      "--signed",
      "--little-endian",
      "-m",
      channels === 1 ? "m" : "j",
    ];
    run(
      "lame",
      ["--quiet", "--noreplaygain", ...format, "-V", 4, "--resample", RATE / 1000, "-", file("out.mp3")],
      bytesOf(pcm),
    );
    return fs.readFileSync(file("out.mp3"));
  });
}
