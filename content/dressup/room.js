// The bedroom, the closet, the buttons and the album.
import { CATEGORIES, ICON_SIZE, RESOURCES, ROOM } from "./plan.js";
import { tailor } from "./tailor.js";

const PICTURES = [
  ["background.jpg", "room"],
  ["closet.png", "closet"],
  ["closetfront.png", "closet-front"],
  ["camerabutton.png", "camera"],
  ["albumbutton.png", "album-button"],
  ["closedbin.png", "bin"],
  ["fotobg.png", "photo-frame", { scale: 1 }],
  ["albumbackground.png", "album"],
  ["flagselector/flagscrollviewbg.png", "flag-panel"],
  ["flagselector/flagselectorbutton.png", "flag-button"],
  ["sparkle.png", "sparkle", { scale: 1 }],
];

export function drawRoom(job) {
  for (const [out, name, options] of PICTURES) job.picture(`${ROOM}/${out}`, tailor(`room/${name}.svg`), options);
  job.picture(`${RESOURCES}/model/sparkle.png`, "room/sparkle.svg", { scale: 1 });
  for (const { id, icon, colour } of CATEGORIES) {
    const options = { size: [ICON_SIZE, ICON_SIZE], params: { icon, colour } };
    job.picture(`${ROOM}/categories/${id}.png`, "room/category.svg#resting", options);
    job.picture(`${ROOM}/categories/${id}-selected.png`, "room/category.svg#selected", options);
  }
}
