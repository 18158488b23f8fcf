import { LANGUAGES, text } from "./texts.js";

const ENTITIES = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };

export const escapeXml = (value) => String(value).replace(/[&<>"]/g, (character) => ENTITIES[character]);

/** An XML element. Children are elements, texts or lists of them; absent attributes and children are left out. */
export function element(name, attributes = {}, ...children) {
  return { name, attributes, children: children.flat(Infinity).filter((child) => child != null && child !== false) };
}

export function toXml(node, indent = "") {
  if (typeof node !== "object") return escapeXml(node);
  const attributes = Object.entries(node.attributes).filter(([, value]) => value != null);
  const tag = node.name + attributes.map(([name, value]) => ` ${name}="${escapeXml(value)}"`).join("");
  if (node.children.length === 0) return `<${tag}/>`;
  const inner = `${indent}  `;
  const body = node.children.every((child) => typeof child === "object")
    ? `${node.children.map((child) => `\n${inner}${toXml(child, inner)}`).join("")}\n${indent}`
    : node.children.map((child) => toXml(child)).join("");
  return `<${tag}>${body}</${node.name}>`;
}

export const xmlDocument = (root) => `<?xml version="1.0" encoding="UTF-8"?>\n${toXml(root)}\n`;

/** One `<translation lang>` element a language, from a text's key or from a function of the language. */
export function translations(key) {
  const textIn = typeof key === "function" ? key : (lang) => text(key, lang);
  return LANGUAGES.map((lang) => element("translation", { lang }, textIn(lang)));
}

export function expandTranslations(xml) {
  return xml.replace(/([ \t]*)<translations\s+key="([^"]+)"\s*\/>/g, (_, indent, key) =>
    translations(key)
      .map((node) => indent + toXml(node))
      .join("\n"),
  );
}
