// A picture of part of a planned board, against the sky.
import { inDepthOrder, tileAt } from "./board.js";
import { ALL_CELLS, TILE, position } from "./grid.js";
import { maskedTile, tileFile } from "./terrains.js";

const SKY = "#99d5e5";

/** Paints `image` over the opaque `canvas`, with its corner at (left, top). */
export function paintOver(canvas, image, left, top) {
  for (let y = Math.max(0, -top); y < Math.min(image.height, canvas.height - top); y++) {
    for (let x = Math.max(0, -left); x < Math.min(image.width, canvas.width - left); x++) {
      const [from, to] = [(y * image.width + x) * 4, ((top + y) * canvas.width + left + x) * 4];
      const alpha = image.data[from + 3] / 255;
      for (let channel = 0; channel < 3; channel++) {
        canvas.data[to + channel] += Math.round((image.data[from + channel] - canvas.data[to + channel]) * alpha);
      }
    }
  }
}

/** `size` pixels about the cell `centre`, at `scale` pixels to a board unit. */
export function snapshot(job, plan, { centre, size, scale }) {
  const canvas = job.render(`<svg viewBox="0 0 ${size.join(" ")}"/>`, { scale: 1, background: SKY });
  const rendered = new Map();

  /** Puts the figure's feet in the middle of the cell. */
  function draw(name, cell, figure) {
    if (!rendered.has(name)) {
      rendered.set(name, job.render(figure.source, { ...figure.options, scale: figure.scale * scale }));
    }
    const image = rendered.get(name);
    const [left, top] = [0, 1].map((axis) => {
      const offset =
        position(cell)[axis] - position(centre)[axis] + (image.box[axis] - figure.feet[axis]) * figure.scale;
      return Math.round(size[axis] / 2 + offset * scale);
    });
    paintOver(canvas, image, left, top);
  }

  for (const cell of ALL_CELLS) {
    const tile = tileAt(plan, cell);
    draw(tileFile(tile), cell, { source: maskedTile(tile), options: { size: TILE }, scale: 1, feet: [0, 0] });
  }
  for (const { entry, cell } of inDepthOrder(plan.items)) draw(entry.itemData.id, cell, entry.figure);
  return canvas;
}
