// Sound effects from recipes: layers of soundfont notes, recordings, synthesis and voice, mixed and levelled.
import path from "node:path";
import { LEVELS, RATE, applyEffects, decibels, decode, sox, toMp3, trimSilence, withPeak } from "./audio.js";
import { checkKeys, exists, list, readBytes } from "./files.js";
import { notesToMidi, synthesise } from "./midi.js";
import { espeak } from "./speech.js";

// The game's mods, where Debian 12's minetest-data and Debian 13's luanti-game-minetest put them.
const GAME_MODS = ["/usr/share/games/minetest/games/minetest_game/mods", "/usr/share/luanti/games/minetest_game/mods"];
const MODS = ["default", "doors", "env_sounds", "fire", "carts", "tnt", "xpanes"];

/** The folders that recordings are taken from: the game's mods from the first of GAME_MODS that is there. */
function sampleFolders() {
  const found = GAME_MODS.find(exists);
  return [
    "/usr/share/sonic-pi/samples",
    "/usr/share/sounds/freedesktop/stereo",
    ...(found ? [found] : GAME_MODS).flatMap((root) => MODS.map((mod) => `${root}/${mod}/sounds`)),
  ];
}

const LOOP_OVERLAP_SECONDS = 0.25;

/** The packages' recordings, as short name -> file. */
export function sampleFiles() {
  const files = sampleFolders()
    .filter(exists)
    .flatMap((folder) => list(folder).map((name) => path.join(folder, name)));
  return new Map(
    files.filter((file) => /\.(flac|og[ag]|wav)$/.test(file)).map((file) => [path.parse(file).name, file]),
  );
}

function playSample({ sample }) {
  const file = sampleFiles().get(sample);
  if (!file) {
    const tried = sampleFolders().map((folder) => (exists(folder) ? folder : `${folder} (missing)`));
    throw new Error(`there is no sample "${sample}" in ${tried.join(", ")}`);
  }
  return decode(readBytes(file), path.extname(file).slice(1));
}

function playNotes(layer) {
  const stereo = synthesise(notesToMidi(layer), { reverb: false });
  return trimSilence(new Float32Array(stereo.length / 2).map((_, at) => stereo[2 * at] + stereo[2 * at + 1]));
}

const SOURCES = {
  instrument: { play: playNotes, settings: ["notes", "length", "step", "velocity"] },
  sample: { play: playSample, settings: [] },
  synth: { play: ({ synth }) => sox(["-r", RATE, "-n"], `synth ${synth}`), settings: [] },
  phonemes: {
    play: ({ phonemes, voice = "en-us+f2", speed, pitch }) =>
      trimSilence(espeak(`[[${phonemes}]]`, { voice, speed, pitch }), { start: true }),
    settings: ["voice", "speed", "pitch"],
  },
};

/** A layer's samples, once for each of its delays. All layers peak alike before their gain. */
function playLayer(layer) {
  const kind = Object.keys(SOURCES).find((name) => name in layer);
  if (!kind) throw new Error(`a layer needs one of: ${Object.keys(SOURCES).join(", ")}`);
  checkKeys(layer, [kind, ...SOURCES[kind].settings, "delay", "gain", "effects"]);
  const samples = withPeak(applyEffects(SOURCES[kind].play(layer), layer.effects), decibels(layer.gain ?? 0));
  return [layer.delay ?? 0].flat().map((delay) => ({ samples, start: Math.round(delay * RATE) }));
}

function mix(parts) {
  const mixed = new Float32Array(Math.max(0, ...parts.map(({ samples, start }) => start + samples.length)));
  for (const { samples, start } of parts) samples.forEach((sample, index) => (mixed[start + index] += sample));
  return mixed;
}

/** A loop of `seconds` (true: as long as possible), with what follows it faded into its start. */
function closeLoop(samples, seconds) {
  const longest = Math.min(Math.round(LOOP_OVERLAP_SECONDS * RATE), samples.length >> 2);
  const length = seconds === true ? samples.length - longest : Math.round(seconds * RATE);
  const loop = new Float32Array(length);
  loop.set(samples.subarray(0, length));
  const overlap = Math.min(longest, samples.length - length, length);
  for (let at = 0; at < overlap; at++) {
    const angle = (at / overlap) * (Math.PI / 2);
    loop[at] = samples[at] * Math.sin(angle) + samples[length + at] * Math.cos(angle);
  }
  return loop;
}

export function writeEffect(job, { out, recipe }) {
  const whole = recipe.layers ? recipe : { layers: [recipe].flat() };
  checkKeys(whole, ["layers", "effects", "loop", "gain"]);
  const mixed = applyEffects(mix(whole.layers.flatMap(playLayer)), whole.effects);
  const samples = whole.loop ? closeLoop(mixed, whole.loop) : trimSilence(mixed);
  job.write(out, toMp3(samples, LEVELS.effect + (whole.gain ?? 0)));
}
