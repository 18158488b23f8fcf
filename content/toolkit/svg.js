// Reading a drawing: its parameters, the layers wanted of it, and the pictures placed in it by name.
import path from "node:path";
import { DOMParser, XMLSerializer } from "@xmldom/xmldom";
import { explain, locate, readText } from "./files.js";
import { isLibraryName, libraryPicture } from "./library.js";
import { paintedBox } from "./raster.js";
import { escapeXml } from "./xml.js";

const NAMESPACES = { "": "http://www.w3.org/2000/svg", xlink: "http://www.w3.org/1999/xlink" };
const FRAME_ATTRIBUTE = /^(xmlns.*|x|y|width|height|viewBox|preserveAspectRatio|version|(xlink:)?href|data-.*)$/;
const NEVER_PAINTED = /^(defs|style|clipPath|mask|filter|pattern|symbol|marker|\w+Gradient)$/;

/** A source (SVG text, a library name, or "file.svg" with an optional "#id") made independent of its folder. */
export function resolveSource(source, dir) {
  if (source instanceof URL) return { file: locate(source), id: source.hash.slice(1) || undefined };
  if (typeof source !== "string") throw new Error(`${JSON.stringify(source)} is not a drawing`);
  if (source.trimStart().startsWith("<")) return { svg: source.trimStart(), dir };
  if (isLibraryName(source)) return { library: source };
  const [file, id] = source.replace(/^file:/, "").split("#");
  return { file: locate(file, dir), id };
}

function fillIn(svg, params) {
  return svg.replace(/\{\{\s*([\w-]+)\s*(?:\|([^}]*))?\}\}/g, (_, name, fallback) => {
    const value = params[name] ?? fallback;
    if (value === undefined) throw new Error(`no value for {{${name}}}`);
    return value;
  });
}

function parse(svg) {
  const onError = (_level, message) => {
    throw new Error(message);
  };
  return new DOMParser({ xmlns: NAMESPACES, onError }).parseFromString(svg, "text/xml").documentElement;
}

const descendants = (root, name = "*") => Array.from(root.getElementsByTagName(name));
const lineage = (node) => (node ? [node, ...lineage(node.parentNode)] : []);
const numberOf = (node, name) => Number(node.getAttribute(name)?.replace(/px$/, "")) || undefined;

function byId(root, id) {
  const found = descendants(root).find((node) => node.getAttribute("id") === id);
  if (!found) throw new Error(`no element has the id "${id}"`);
  return found;
}

/** Moves an element into a `<defs>`, where it is not painted but `<use>` still finds it. */
function hide(node) {
  if (node.nodeType !== node.ELEMENT_NODE || NEVER_PAINTED.test(node.nodeName)) return;
  const defs = node.ownerDocument.createElementNS(NAMESPACES[""], "defs");
  node.parentNode.replaceChild(defs, node);
  defs.appendChild(node);
}

function keepOnly(root, ids) {
  const wanted = ids.map((id) => {
    const node = byId(root, id);
    const isDefinition = lineage(node).some(({ nodeName }) => nodeName === "defs");
    return isDefinition ? root.appendChild(adopt(root, `<use href="#${id}"/>`)) : node;
  });
  const leading = new Set(wanted.flatMap(lineage));
  (function prune(parent) {
    for (const child of Array.from(parent.childNodes)) {
      if (!leading.has(child)) hide(child);
      else if (!wanted.includes(child)) prune(child);
    }
  })(root);
}

const adopt = (root, svg) => root.ownerDocument.importNode(parse(svg), true);

/** The attributes of an element that style it rather than frame it. */
function styleOf(node) {
  const kept = Array.from(node.attributes).filter(({ name }) => !FRAME_ATTRIBUTE.test(name));
  return kept.map(({ name, value }) => ` ${name}="${escapeXml(value)}"`).join("");
}

const prefixIds = (svg, prefix) => svg.replace(/(\sid="|href="#|url\((?:'|&quot;)?#)/g, `$1${prefix}`);

/** The vectors that take the place of an `<image>` that names a picture. */
function placed(image, source, params, prefix) {
  const data = Array.from(image.attributes).filter(({ name }) => name.startsWith("data-"));
  const { only, without, ...own } = Object.fromEntries(data.map(({ name, value }) => [name.slice(5), value]));
  const ids = (text) => text?.trim().split(/[\s,]+/);
  const drawing = loadDrawing(source, { params: { ...params, ...own }, only: ids(only), without: ids(without) });
  const body = prefixIds(drawing.body, prefix);
  const [x = 0, y = 0, width, height] = ["x", "y", "width", "height"].map((name) => numberOf(image, name));
  if (source.id && !width && !height) return `<g${styleOf(image)}><g transform="translate(${x} ${y})">${body}</g></g>`;

  const box = source.id ? paintedBox(drawing) : drawing.box;
  const shape = box[2] / box[3];
  const size = width || height ? [width ?? height * shape, height ?? width / shape] : drawing.size;
  const fit = image.getAttribute("preserveAspectRatio") || "xMidYMid meet";
  return `<g${styleOf(image)}>${framed(body, box, [x, y, ...size], fit)}</g>`;
}

/** The part `box` of some vectors, fitted into the rectangle `frame`. */
export function framed(body, box, [x, y, width, height], fit = "xMidYMid meet") {
  const frame = `x="${x}" y="${y}" width="${width}" height="${height}"`;
  return `<svg ${frame} viewBox="${box.join(" ")}" preserveAspectRatio="${fit}">${body}</svg>`;
}

/** A resolved source as `{ body, box, size }`: self-contained vectors, their view box and their drawn size. */
export function loadDrawing(source, { params = {}, only, without = [] } = {}) {
  return explain(source.file ?? source.library ?? "composed drawing", () => {
    const svg = source.svg ?? (source.library ? libraryPicture(source.library) : readText(source.file));
    const root = parse(fillIn(svg, params));
    const wanted = only ?? source.id;
    if (wanted) keepOnly(root, [wanted].flat());
    for (const id of [without].flat()) hide(byId(root, id));

    descendants(root, "image").forEach((image, index) => {
      const href = image.getAttribute("href") || image.getAttribute("xlink:href") || "";
      if (href.startsWith("data:")) return;
      const inner = resolveSource(href, source.dir ?? path.dirname(source.file));
      image.parentNode.replaceChild(adopt(root, placed(image, inner, params, `placed${index}-`)), image);
    });

    const size = [numberOf(root, "width"), numberOf(root, "height")];
    const viewBox = root.getAttribute("viewBox")?.trim();
    const box = viewBox ? viewBox.split(/[\s,]+/).map(Number) : [0, 0, ...size];
    if (!(box[2] > 0 && box[3] > 0)) throw new Error("the drawing needs a viewBox");
    const children = Array.from(root.childNodes, (child) => new XMLSerializer().serializeToString(child));
    return {
      body: `<g${styleOf(root)}>${children.join("")}</g>`,
      box,
      size: size.every(Boolean) ? size : box.slice(2),
    };
  });
}
