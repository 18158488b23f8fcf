// A quick look at a drawing, a rig or the libraries, without building anything.
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { sampleFiles } from "./toolkit/effect.js";
import { notoNames } from "./toolkit/library.js";
import { render } from "./toolkit/picture.js";
import { encode } from "./toolkit/pixels.js";
import { compileRig } from "./toolkit/rig.js";
import { readBuiltRig, rigSheet } from "./toolkit/rig-sheet.js";
import { resolveSource } from "./toolkit/svg.js";

const USAGE = `usage: node content/preview.js
  draw DRAWING OUT.png [--scale N] [--only ID,ID] [--param NAME=VALUE]... [--background COLOUR]
  rig RIG.yaml|BUILT.json OUT.png [--animation NAME,NAME] [--frames N] [--skin NAME]
  noto WORD... [--out SHEET.png]
  samples [WORD...]`;
const SHEET = { columns: 10, cell: 160, most: 100 };

const save = (file, image) => fs.writeFileSync(file, encode(file, image));
const matching = (names, words) =>
  names.filter((name) => words.length === 0 || words.some((word) => name.includes(word)));

function notoSheet(names) {
  const { columns, cell } = SHEET;
  const cells = names.map((name, index) => {
    const [x, y] = [(index % columns) * cell, Math.floor(index / columns) * cell];
    const label = `<text x="${x + cell / 2}" y="${y + 148}" font-size="13" text-anchor="middle">${name}</text>`;
    return `<image href="noto:${name}" x="${x + 16}" y="${y + 4}" width="128" height="128"/>${label}`;
  });
  return `<svg viewBox="0 0 ${columns * cell} ${Math.ceil(names.length / columns) * cell}">${cells.join("")}</svg>`;
}

const COMMANDS = {
  draw([source, out], { scale = 1, only, param = [], background }) {
    const params = Object.fromEntries(param.map((pair) => pair.split("=")));
    save(
      out,
      render(resolveSource(source, process.cwd()), {
        scale: Number(scale),
        only: only?.split(","),
        params,
        background,
      }),
    );
  },
  rig([source, out], { animation, frames = 6, skin }) {
    const file = path.resolve(source);
    const rig = file.endsWith(".json") ? readBuiltRig(file) : compileRig({ extends: file }, ".");
    save(out, rigSheet(rig, { names: animation?.split(","), frames: Number(frames), skin }));
  },
  noto(words, { out }) {
    const names = matching(notoNames(), words).filter((name) => !name.includes("skin-tone"));
    console.log(names.join(" "));
    if (out)
      save(out, render({ svg: notoSheet(names.slice(0, SHEET.most)), dir: "." }, { scale: 1, background: "#fff" }));
  },
  samples: (words) => console.log(matching([...sampleFiles().keys()], words).join(" ")),
};

try {
  const names = ["scale", "only", "background", "animation", "frames", "skin", "out", "param"];
  const options = Object.fromEntries(names.map((name) => [name, { type: "string", multiple: name === "param" }]));
  const { values, positionals } = parseArgs({ options, allowPositionals: true });
  const [command, ...rest] = positionals;
  if (!COMMANDS[command] || (["draw", "rig"].includes(command) && rest.length !== 2)) throw new Error(USAGE);
  COMMANDS[command](rest, values);
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
}
