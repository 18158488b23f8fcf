// The texts of content/texts/<lang>.yaml. A text is a string, or `{ text, spoken }` when it is not said as written.
import { readYaml, remember } from "./files.js";

export const LANGUAGES = ["en", "es", "la", "de", "fr", "it", "pt", "ru"];

const textsOf = remember((lang) => readYaml(`texts/${lang}.yaml`));

/** Whatever lies under a dotted key (or a list of keys) in a language's file; undefined when nothing does. */
export function lookUp(key, lang) {
  const steps = Array.isArray(key) ? key : key.split(".");
  return steps.reduce((node, step) => node?.[step], textsOf(lang)) ?? undefined;
}

export function text(key, lang) {
  const entry = lookUp(key, lang);
  const written = entry?.text ?? entry;
  if (!["string", "number"].includes(typeof written) || written === "") {
    throw new Error(`texts/${lang}.yaml has no text "${[key].flat().join(".")}"`);
  }
  return String(written);
}

export const spokenText = (key, lang) => lookUp(key, lang)?.spoken ?? text(key, lang);

/** The `strings` maps of all sections, as English wording -> (language -> text). */
export function allStrings() {
  const strings = new Map();
  for (const section of Object.keys(textsOf("en"))) {
    for (const wording of Object.keys(lookUp([section, "strings"], "en") ?? {})) {
      const key = [section, "strings", wording];
      const inLanguage = (lang) => (lang === "en" && !lookUp(key, lang) ? wording : text(key, lang));
      const translated = Object.fromEntries(LANGUAGES.map((lang) => [lang, inLanguage(lang)]));
      if (!strings.has(wording)) strings.set(wording, translated);
    }
  }
  return strings;
}
