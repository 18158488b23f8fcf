import fs from "node:fs";
import { LEVELS, applyEffects, decode, run, toMp3, trimSilence, withScratch } from "./audio.js";
import { exists, readBytes } from "./files.js";

const ESPEAK_VOICES = { en: "en-us", es: "es", la: "es-419", de: "de", fr: "fr-fr", it: "it", pt: "pt-br", ru: "ru" };
const RECORDING_TYPES = ["wav", "flac", "ogg", "mp3"];

/** Evens out loud and soft syllables, so that speech reaches its level without clipping. */
const POLISH = "highpass 70 compand 0.003,0.08 6:-70,-70,-36,-30,-12,-18 0 -90 0.005 pad 0.03 0";

export function espeak(words, { voice, speed = 145, pitch = 50 }) {
  return withScratch((file) => {
    run("espeak-ng", ["-v", voice, "-s", speed, "-p", pitch, "-a", 70, "-w", file("out.wav"), "--stdin"], words);
    return decode(fs.readFileSync(file("out.wav")), "wav");
  });
}

/** Festival reads ASCII only. */
function festival(words) {
  const ascii = words
    .replace(/[‘’]/g, "'")
    .normalize("NFKD")
    .replace(/\p{M}/gu, "")
    .replace(/[^ -~]/g, " ");
  return withScratch((file) => {
    run("text2wave", ["-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", file("out.wav")], ascii);
    const wav = fs.readFileSync(file("out.wav"));
    if (wav.length === 0) throw new Error(`festival said nothing for "${ascii}"`);
    return decode(wav, "wav");
  });
}

function speak({ key, lang, words }) {
  const recording = (type) => `recordings/${lang}/${key}.${type}`;
  const type = RECORDING_TYPES.find((type) => exists(recording(type)));
  if (type) return decode(readBytes(recording(type)), type);
  const line = words.replace(/[#\s]+/g, " "); // "#" is the app's line break
  return lang === "en" ? festival(line) : espeak(line, { voice: `${ESPEAK_VOICES[lang]}+f2` });
}

export function writePrompt(job, prompt) {
  const samples = applyEffects(trimSilence(speak(prompt), { start: true }), POLISH);
  job.write(prompt.out, toMp3(samples, LEVELS.speech));
}
