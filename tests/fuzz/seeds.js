// node seeds.js CONTENT CORPUS: puts the real files of the built content into the targets' corpus folders.
const fs = require("node:fs");
const path = require("node:path");

const [content, corpus] = process.argv.slice(2);
const LARGEST = 16000; // longer inputs only slow the fuzzer down

function* filesIn(folder) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    yield* entry.isDirectory() ? filesIn(file) : [file];
  }
}

let count = 0;
function seed(target, text) {
  if (text.length <= LARGEST) fs.writeFileSync(path.join(corpus, target, `seed-${++count}`), text);
}

function seedXml(file, text) {
  const folder = path.relative(content, path.dirname(file));
  const inEnglish = text.replace(/<translation lang="(?!en).*?<\/translation>/gs, "").replace(/\s+/g, " ");
  for (const [layer] of inEnglish.matchAll(/<layer.*?<\/layer>/g)) {
    seed("layout", layer.replace("<layer", `<layer folder="${folder}/"`));
  }
  for (const [scene] of inEnglish.matchAll(/<scene id.*?<\/scene>/g)) {
    const forOneCountry = scene.replace(/<(puzzle|drawing) id="(?!spain)[^>]*?(\/>|>.*?<\/\1>)/g, "");
    seed("layout", forOneCountry);
    // Each game by itself, started at once.
    for (const [game] of forOneCountry.matchAll(/<item type="game".*?<\/(puzzles|drawings)> <\/item>/g)) {
      const started = game.replace(/ (visible|alpha)="0"/g, "").replace('actions="', 'actions="onLoad:(startGame);');
      seed("layout", `<scene><layers><layer>${started}</layer></layers></scene>`);
    }
  }
  for (const [, actions] of text.matchAll(/actions="([^"]+)"/g)) seed("actions", actions);
}

function seedJson(file, json) {
  const line = JSON.stringify(json);
  if (json.bones) seed("skeleton", `${line}\n${fs.readFileSync(file.replace(/json$/, "atlas"))}`);
  if (json.pMapData) seed("reserve", JSON.stringify({ cell: json.pMapData[9][9], pItems: json.pItems.slice(-2) }));
  if (/\/(flags|shapes)\//.test(file)) seed("drawing", line);
}

for (const file of filesIn(content)) {
  if (file.endsWith(".xml")) seedXml(file, fs.readFileSync(file, "utf8"));
  if (file.endsWith(".json")) seedJson(file, JSON.parse(fs.readFileSync(file, "utf8")));
}
