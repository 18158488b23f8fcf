import fs from "node:fs";
import { RATE, run, samplesOf, withScratch } from "./audio.js";

const SOUNDFONTS = ["GS", "GM"].map((name) => `/usr/share/sounds/sf2/FluidR3_${name}.sf2`);
const DRUM_BANK = 128;
const DRUM_CHANNEL = 9;
const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const RELEASE_MS = 2000;

/** Plays a MIDI file on the soundfonts; gives stereo samples. */
export function synthesise(midi, { reverb = true } = {}) {
  for (const font of SOUNDFONTS) if (!fs.existsSync(font)) throw new Error(`${font} is not installed`);
  return withScratch((file) => {
    fs.writeFileSync(file("in.mid"), midi);
    const sound = ["-g", 0.5, "-r", RATE, "-R", Number(reverb), "-C", 0, "-o", "synth.dynamic-sample-loading=1"];
    const output = ["-T", "raw", "-O", "float", "-F", file("out.raw")];
    run("fluidsynth", ["-niq", ...sound, ...output, ...SOUNDFONTS, file("in.mid")]);
    return samplesOf(fs.readFileSync(file("out.raw")));
  });
}

/** A MIDI key from its number or its name: "C4" is 60; "F#5" and "Bb3" are names too. */
function keyOf(note) {
  if (/^\d+$/.test(note)) return Number(note);
  const [, letter, accidental, octave] = note.match(/^([A-G])([#b]?)(\d)$/) ?? [];
  if (!letter) throw new Error(`"${note}" is not a note`);
  return 12 * (Number(octave) + 1) + SEMITONES[letter] + ({ "#": 1, b: -1 }[accidental] ?? 0);
}

function variableLength(value) {
  const bytes = [value & 0x7f];
  while ((value >>= 7) > 0) bytes.unshift((value & 0x7f) | 0x80);
  return bytes;
}

/** A MIDI file of notes `step` seconds apart, each held for `length`. "C4+E4" is a chord and "-" a rest. */
export function notesToMidi({ instrument, notes = "C4", length = 0.5, step = length, velocity = 100 }) {
  if (!/^\d+:\d+$/.test(instrument)) throw new Error(`an instrument is "bank:program", not "${instrument}"`);
  const [bank, program] = instrument.split(":").map(Number);
  const channel = bank === DRUM_BANK ? DRUM_CHANNEL : 0;
  const events = [
    [0, 0xb0 | channel, 0, bank % DRUM_BANK],
    [0, 0xc0 | channel, program],
  ];
  String(notes)
    .trim()
    .split(/\s+/)
    .forEach((chord, index) => {
      for (const key of chord === "-" ? [] : chord.split("+").map(keyOf)) {
        events.push([Math.round(index * step * 1000), 0x90 | channel, key, velocity]);
        events.push([Math.round((index * step + length) * 1000), 0x80 | channel, key, 0]);
      }
    });
  events.sort((a, b) => a[0] - b[0]);
  events.push([events.at(-1)[0] + RELEASE_MS, 0xff, 0x2f, 0]);
  const track = events.flatMap(([time, ...bytes], index) => [
    ...variableLength(time - (events[index - 1]?.[0] ?? 0)),
    ...bytes,
  ]);
  // One track at 500 ticks a beat: at the default tempo, a tick is a millisecond.
  const header = Buffer.from("MThd\0\0\0\x06\0\0\0\x01\x01\xf4MTrk\0\0\0\0", "latin1");
  header.writeUInt32BE(track.length, header.length - 4);
  return Buffer.concat([header, Buffer.from(track)]);
}

/** The tempo changes of a MIDI file and the tick at which its last track ends. */
function readTiming(midi) {
  const tempos = [{ tick: 0, microseconds: 500000 }];
  let [at, end] = [14, 0];
  function readVariable() {
    let value = 0;
    do value = (value << 7) | (midi[at] & 0x7f);
    while (midi[at++] & 0x80);
    return value;
  }
  while (at < midi.length) {
    const trackEnd = at + 8 + midi.readUInt32BE(at + 4);
    let [tick, status] = [0, 0];
    for (at += 8; at < trackEnd;) {
      tick += readVariable();
      if (midi[at] & 0x80) status = midi[at++];
      const isTempo = status === 0xff && midi[at++] === 0x51;
      const length = status >= 0xf0 ? readVariable() : status >= 0xc0 && status < 0xe0 ? 1 : 2;
      if (isTempo) tempos.push({ tick, microseconds: midi.readUIntBE(at, 3) });
      at += length;
    }
    end = Math.max(end, tick);
  }
  return { tempos: tempos.sort((a, b) => a.tick - b.tick), end };
}

/** The seconds that a tune's bars last. abc2midi ends a little late, so this rounds to the nearest quaver. */
export function musicalLength(midi) {
  const beat = midi.readUInt16BE(12);
  const { tempos, end } = readTiming(midi);
  const last = Math.round(end / (beat / 2)) * (beat / 2);
  const ticksOf = (index) => (tempos[index + 1]?.tick ?? last) - tempos[index].tick;
  return tempos.reduce((seconds, { microseconds }, index) => seconds + (ticksOf(index) * microseconds) / beat / 1e6, 0);
}
