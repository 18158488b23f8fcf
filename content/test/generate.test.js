import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import { generate } from "../toolkit/generate.js";

const square = (fill) => `<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="${fill}"/></svg>`;

/** A scratch folder of modules, with a function that builds some of them. */
function project(t, files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "content-test-"));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const at = (name) => path.join(root, name);
  function write(name, text) {
    fs.mkdirSync(path.dirname(at(name)), { recursive: true });
    fs.writeFileSync(at(name), text);
  }
  for (const [name, text] of Object.entries({ "package.json": '{"type":"module"}', ...files })) write(name, text);
  const build = (modules, complete = true) =>
    generate({ modules: modules.map(at), out: at("out"), cacheDir: at("cache"), workers: 2, complete });
  return { at, write, build };
}

test("only the jobs whose drawings or code changed run again", async (t) => {
  const { at, write, build } = project(t, {
    "a/index.js": `export default (b) => { b.picture("one.png", "one.svg"); b.picture("two.png", "two.svg"); b.job("job.js#make"); }`,
    "a/job.js": `import { word } from "./word.js"; export const make = (job) => job.text("word.txt", word);`,
    "a/word.js": `export const word = "old";`,
    "a/one.svg": `<svg viewBox="0 0 4 4"><image href="file:inner.svg"/></svg>`,
    "a/two.svg": square("blue"),
    "a/inner.svg": square("red"),
  });
  const steps = [
    [() => {}, 3, 3],
    [() => {}, 0, 0],
    [() => write("a/inner.svg", square("green")), 1, 1],
    [() => write("a/inner.svg", square("red")), 0, 1],
    [() => write("a/word.js", `export const word = "new";`), 1, 1],
    [() => fs.rmSync(at("out/two.png")), 0, 1],
  ];
  for (const [change, ran, written] of steps) {
    change();
    assert.deepEqual(await build(["a"]), { errors: [], outputs: 3, ran, written }, String(change));
  }
  assert.equal(fs.readFileSync(at("out/word.txt"), "utf8"), "new");
});

test("stale outputs go, but not those of modules left out of a partial build", async (t) => {
  const module = (name) => `export default (b) => b.text("${name}", "x")`;
  const { at, build } = project(t, { "a/index.js": module("a"), "b/index.js": module("b") });
  await build(["a", "b"]);
  await build(["a"], false);
  assert.ok(fs.existsSync(at("out/b")));
  await build(["a"]);
  assert.ok(!fs.existsSync(at("out/b")));
});

test("each fault is reported, and stops no other job", async (t) => {
  const { at, build } = project(t, {
    "a/index.js": `export default (b) => {
      b.job("crash.js"); b.text("twice", "1"); b.text("twice", "2"); b.picture("p.png", "noto:no-such");
      b.effect("e.mp3", { synth: "0.1 sine 400 vol 0" }); b.text("fine", "x"); }`,
    "a/crash.js": `export default () => process.exit(1);`,
    "b/index.js": `export default (b) => b.prompt("{lang}.mp3", "common.noSuchText")`,
  });
  const report = (await build(["a", "b"])).errors.join("\n");
  for (const fault of [/crash.js.*crashed/, /made twice/, /no picture "noto:no-such"/, /silent/, /has no text/]) {
    assert.match(report, fault);
  }
  assert.ok(fs.existsSync(at("out/fine")));
});
