// Pictures from the packages, by name: "noto:elephant", "flag:es" (4:3) and "flag-square:es".
import { exists, readJson, readText, remember } from "./files.js";

const FLAG_FOLDERS = { flag: "4x3", "flag-square": "1x1" };

const noto = remember(() => readJson("node_modules/@iconify-json/noto/icons.json"));

export const isLibraryName = (name) => /^(noto|flag|flag-square):/.test(name);

export const notoNames = () => [...Object.keys(noto().icons), ...Object.keys(noto().aliases ?? {})].sort();

function notoPicture(name) {
  const set = noto();
  const icon = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
  if (!icon) return undefined;
  const { left = 0, top = 0, width = set.width, height = set.height } = icon;
  return `<svg viewBox="${left} ${top} ${width} ${height}">${icon.body}</svg>`;
}

function flagPicture(folder, code) {
  const file = `node_modules/flag-icons/flags/${folder}/${code.toLowerCase()}.svg`;
  if (!exists(file)) return undefined;
  // The renderer skips a path with no paint, markers and all; the stars of the United States are such markers.
  return readText(file).replaceAll('fill="none" marker-', 'fill-opacity="0" marker-');
}

export function libraryPicture(reference) {
  const [library, name] = reference.split(":");
  const svg = library === "noto" ? notoPicture(name) : flagPicture(FLAG_FOLDERS[library], name);
  if (!svg) throw new Error(`there is no picture "${reference}"`);
  return svg;
}
