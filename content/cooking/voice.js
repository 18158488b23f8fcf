// A child's voice for exclamations. Their meaning lies in their melody, which a speech synthesiser cannot be told,
// so this one sings them: the pulses of a throat and some breath, through the resonances of a small mouth.
import { LEVELS, RATE, applyEffects, toMp3, trimSilence } from "../toolkit/audio.js";

/** Each sound: its three lowest resonances in Hz, how strongly it is voiced and breathed, and how shut the lips are. */
const SOUNDS = {
  ah: [1030, 1500, 3200, 1, 0.05, 0],
  uh: [820, 1560, 3300, 1, 0.05, 0],
  eh: [740, 2350, 3400, 1, 0.05, 0],
  er: [580, 1700, 2400, 0.9, 0.05, 0],
  ee: [420, 3050, 3700, 0.8, 0.04, 0],
  oh: [640, 1080, 3200, 1, 0.04, 0],
  oo: [450, 1000, 3200, 0.8, 0.03, 0],
  l: [430, 1650, 3500, 0.55, 0.02, 0.3],
  m: [340, 1250, 2800, 0.6, 0.01, 0.9],
  n: [340, 1900, 3100, 0.55, 0.01, 0.8],
  b: [280, 900, 2700, 0.15, 0, 1],
  h: [900, 1800, 3300, 0, 0.3, 0],
  f: [700, 1500, 3900, 0, 0.16, 0],
  k: [500, 2300, 2800, 0, 0.35, 0],
};
const BANDWIDTHS = [150, 180, 260, 400, 600];
const TOP_RESONANCES = [4600, 5900];
const GLIDE = { mouth: 0.028, loudness: 0.012, pitch: 0.02 }; // seconds
const VIBRATO = { hertz: 6, depth: 0.012 };
const TREMBLE = { hertz: 13, depth: 0.05 };
const OPEN_SHARE = 0.62; // of a pulse, for which the throat is open
const FINISH = "highpass 160 lowpass 7000 reverb 12 60 25";

/** A filter that rings at a frequency which may change from one sample to the next. */
function resonator(bandwidth) {
  const radius = Math.exp((-Math.PI * bandwidth) / RATE);
  let [last, before] = [0, 0];
  return (input, hertz) => {
    const [b, c] = [2 * radius * Math.cos((2 * Math.PI * hertz) / RATE), -radius * radius];
    [before, last] = [last, (1 - b - c) * input + b * last + c * before];
    return last;
  };
}

/** A value that follows its target, taking about `seconds` to catch up. */
function follower(seconds, value) {
  return (target) => (value += (target - value) / (seconds * RATE));
}

/** The change in the air's flow at a phase (0 to 1) of one pulse: it swells, then the throat shuts. */
function pulse(phase) {
  const open = phase / OPEN_SHARE;
  return open < 1 ? 2 * open - 3 * open * open : -Math.exp((OPEN_SHARE - phase) * 45);
}

/** What the voice aims for at each sample. A pause already shapes the mouth for the sound after it. */
function* targets(line) {
  const steps = `${line}, - 0.15`.split(",").map((step) => step.trim().split(/\s+/));
  let from = Number(steps[0][2]);
  for (const [index, [name, seconds, pitch = from]] of steps.entries()) {
    const shape = name === "-" ? (steps[index + 1] ?? steps[index - 1])[0] : name;
    const sound = SOUNDS[shape.replace("~", "")];
    if (!sound) throw new Error(`the voice has no sound "${shape}"`);
    const [length, wobble] = [seconds * RATE, name.endsWith("~") ? TREMBLE : VIBRATO];
    for (let at = 0; at < length; at++) {
      const fade = steps[index + 1]?.[0] === "-" ? Math.min(1, 2.2 * (1 - at / length) + 0.25) : 1;
      yield { sound, wobble, level: name === "-" ? 0 : fade, pitch: from + ((pitch - from) * at) / length };
    }
    from = Number(pitch);
  }
}

function sing(line) {
  const aims = [...targets(line)];
  const mouth = aims[0].sound.slice(0, 3).map((hertz) => follower(GLIDE.mouth, hertz));
  const [voicing, breath, lips] = [0, 0, aims[0].sound[5]].map((start) => follower(GLIDE.loudness, start));
  const [melody, drift, muffle] = [follower(GLIDE.pitch, aims[0].pitch), follower(0.02, 0), follower(0.0004, 0)];
  const filters = BANDWIDTHS.map(resonator);
  let [phase, wobblePhase, seed] = [0, 0, 1];
  const noise = () => (seed = (seed * 16807) % 2147483647) / 2 ** 30 - 1;

  return Float32Array.from(aims, ({ sound, wobble, level, pitch }) => {
    wobblePhase += (2 * Math.PI * wobble.hertz) / RATE;
    phase = (phase + (melody(pitch) * (1 + wobble.depth * Math.sin(wobblePhase) + 0.6 * drift(noise()))) / RATE) % 1;
    const source = voicing(sound[3] * level) * pulse(phase) + breath(sound[4] * level) * noise();
    const resonances = [...mouth.map((follow, index) => follow(sound[index])), ...TOP_RESONANCES];
    const open = filters.reduce((sample, filter, index) => filter(sample, resonances[index]), source);
    const shut = lips(sound[5]);
    return open * (1 - shut) + muffle(open) * shut;
  });
}

export function makeExclamation(job, { out, line }) {
  job.write(out, toMp3(trimSilence(applyEffects(sing(line), FINISH)), LEVELS.speech));
}
