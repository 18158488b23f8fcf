// Turns a drawing of this module into plain SVG. It adds the shared cuts and motifs of kit.svg, and carries out the
// shorthands that keep the drawings short: see "Adding a garment" in docs/content.md.
import { DOMParser, XMLSerializer } from "@xmldom/xmldom";
import { readText } from "../toolkit/api.js";

const MIRROR = "scale(-1 1)";
const LEFT_ARM = "translate(-46 346) rotate(34)";

const parse = (svg) => new DOMParser().parseFromString(svg, "text/xml").documentElement;
const elementsOf = (parent) => Array.from(parent.childNodes).filter((node) => node.nodeType === node.ELEMENT_NODE);
const classesOf = (node) => node.getAttribute("class")?.split(" ") ?? [];
const numbers = (text) => text.trim().split(/\s+/).map(Number);
const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/** The places of `count` copies along a line (two points) or a curve (three), each turned to follow it. */
function row([count, ...points]) {
  const [x0, y0] = points;
  const [x2, y2] = points.slice(-2);
  const [x1, y1] = points.length === 6 ? points.slice(2) : [(x0 + x2) / 2, (y0 + y2) / 2];
  return times(count, (index) => {
    const t = index / (count - 1);
    const at = (a, b, c) => (1 - t) ** 2 * a + 2 * t * (1 - t) * b + t ** 2 * c;
    const slope = (a, b, c) => (1 - t) * (b - a) + t * (c - b);
    const degrees = (Math.atan2(slope(y0, y1, y2), slope(x0, x1, x2)) * 180) / Math.PI;
    return `translate(${at(x0, x1, x2)} ${at(y0, y1, y2)}) rotate(${degrees})`;
  });
}

const ring = ([count, x = 0, y = 0]) => times(count, (index) => `rotate(${(360 * index) / count} ${x} ${y})`);

function wrap(node, name, attributes) {
  const wrapper = node.ownerDocument.createElement(name);
  for (const [key, value] of Object.entries(attributes)) wrapper.setAttribute(key, value);
  wrapper.appendChild(node);
  return wrapper;
}

/** Puts a group in an element's place, holding a copy of it for each transform. */
function repeat(node, transforms) {
  const group = node.ownerDocument.createElement("g");
  if (node.hasAttribute("id")) group.setAttribute("id", node.getAttribute("id"));
  node.removeAttribute("id");
  for (const transform of transforms) group.appendChild(wrap(node.cloneNode(true), "g", { transform }));
  node.parentNode.replaceChild(group, node);
  return group;
}

/** Keeps everything in a group inside the outline of its first element. */
function clipToFirst(group, clipId) {
  const [shape, ...trims] = elementsOf(group);
  group.ownerDocument.documentElement.appendChild(wrap(shape.cloneNode(true), "clipPath", { id: clipId }));
  const clipped = group.appendChild(group.ownerDocument.createElement("g"));
  clipped.setAttribute("clip-path", `url(#${clipId})`);
  for (const trim of trims) clipped.appendChild(trim);
}

function expand(node, newId) {
  for (const child of elementsOf(node)) expand(child, newId);
  const classes = classesOf(node);
  if (classes.includes("cloth")) clipToFirst(node, newId());
  if (classes.includes("cloth") || classes.includes("soft")) node.setAttribute("filter", "url(#soft)");
  if (node.hasAttribute("data-row")) node = repeat(node, row(numbers(node.getAttribute("data-row"))));
  if (node.hasAttribute("data-ring")) node = repeat(node, ring(numbers(node.getAttribute("data-ring"))));
  if (classes.includes("arms")) repeat(node, [LEFT_ARM, `${MIRROR} ${LEFT_ARM}`]);
  if (classes.includes("pair")) repeat(node, ["scale(1)", MIRROR]);
}

/** The SVG text of a drawing, named from this folder. On the hanger, it lacks what shows only when it is worn. */
export function tailor(file, { onHanger = false } = {}) {
  const [drawing, kit] = [file, "kit.svg"].map((name) => parse(readText(new URL(name, import.meta.url))));
  for (const definitions of elementsOf(kit)) drawing.appendChild(drawing.ownerDocument.importNode(definitions, true));
  for (const node of Array.from(drawing.getElementsByTagName("*"))) {
    if (onHanger && classesOf(node).includes("worn")) node.parentNode.removeChild(node);
  }
  let clips = 0;
  expand(drawing, () => `cloth${clips++}`);
  return new XMLSerializer().serializeToString(drawing);
}
