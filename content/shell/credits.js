// The copyright screen, set from the first table of CREDITS.md so that the two cannot drift apart.
import { readText } from "../toolkit/api.js";
import { escapeXml } from "../toolkit/xml.js";

const AREA = { columnWidth: 570, height: 366 };

function readCredits(markdown) {
  const [table] = markdown.match(/(^\|.*\n)+/m);
  const rows = table.trim().split("\n").slice(2);
  return rows.map((row) =>
    row
      .split("|")
      .slice(1, -1)
      .map((cell) => escapeXml(cell.replace(/(npm|Debian) |`/g, "").trim())),
  );
}

export function makeCredits(job, { out }) {
  const rows = readCredits(readText(job.path("../../CREDITS.md")));
  const perColumn = Math.ceil(rows.length / 2);
  const credits = rows.map(([what, source, by, licence], index) => {
    const x = Math.floor(index / perColumn) * AREA.columnWidth;
    const y = ((index % perColumn) * AREA.height) / perColumn;
    return `<text x="${x}" y="${y}" font-size="17" font-weight="700"><tspan font-weight="900" fill="#d93a80">${what}</tspan> · ${by}</text>
      <text x="${x}" y="${y + 22}" font-size="14" font-weight="700" opacity=".75">${source} · ${licence}</text>`;
  });
  job.picture(out, "credits.svg", { params: { credits: credits.join("") } });
}
