import assert from "node:assert/strict";
import test from "node:test";
import { countries } from "../countries/table.js";
import { garmentsOf } from "../dressup/garments.js";
import { readText, readYaml } from "../toolkit/api.js";

const inModule = (file) => new URL(`../dressup/${file}`, import.meta.url);
const catalogue = readYaml(inModule("catalogue.yaml"));
const matches = (text, pattern) => Array.from(text.matchAll(pattern), (match) => match[1]);

test("no flag leads to a closet of fewer than two garments", () => {
  const bare = countries.filter(({ id }) => !catalogue[id] || garmentsOf(id, catalogue[id]).length < 2);
  assert.deepEqual(
    bare.map(({ id }) => id),
    [],
  );
});

// The renderer says nothing about a misspelt or doubled id: it leaves the piece out.
test("every cut, motif and print that a garment names exists once", () => {
  for (const country of Object.keys(catalogue)) {
    const file = `clothes/${country}.svg`;
    const ids = matches(readText(inModule(file)) + readText(inModule("kit.svg")), / id="([^"]+)"/g);
    assert.deepEqual(
      ids.filter((id, index) => ids.indexOf(id) !== index),
      [],
      `${file} repeats ids`,
    );
    const named = matches(readText(inModule(file)), /(?:href="|url\()#([\w-]+)/g);
    assert.deepEqual(
      named.filter((id) => !ids.includes(id)),
      [],
      `${file} names unknown ids`,
    );
  }
});
