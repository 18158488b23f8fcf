// What modules import from the toolkit, besides the builder that they are given.
export { exists, list, readBytes, readJson, readText, readYaml, remember } from "./files.js";
export { crop } from "./pixels.js";
export { LANGUAGES, lookUp, spokenText, text } from "./texts.js";
export { element, escapeXml, toXml, translations } from "./xml.js";
