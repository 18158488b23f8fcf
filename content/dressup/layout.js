// Draws the model and writes dressingroom.xml, in which every picture of her is placed by what it paints.
import { element } from "../toolkit/api.js";
import { garmentsOf, measure, partBox, partFile, thumbnailFile } from "./garments.js";
import * as plan from "./plan.js";
import { tailor } from "./tailor.js";

const { MODEL, THUMBNAIL, ICON_SIZE } = plan;
const FACE_BOX = [-96, 176, 192, 132];
const BUTTON = { width: 132, height: 132, fromdevicetop: 182 };

const item = (type, id, attributes, ...content) => element("item", { type, id, ...attributes }, ...content);

/** The centre and the size, in the model's layer, of a box of her drawings. */
function place([x, y, width, height]) {
  const entries = Object.entries({ left: x + width / 2, top: y + height / 2, width, height });
  return Object.fromEntries(entries.map(([name, value]) => [name, Number((value * MODEL.scale).toFixed(2))]));
}

const room = () =>
  element("layer", { id: "room" }, [
    item("image", "background", { left: 666, top: 480, width: 1332, height: 960 }, "background.jpg"),
    item("image", "closet", { left: 214, top: 490, width: 384, height: 860 }, "closet.png"),
    item("image", "menufront", { left: 285, top: 501, width: 210, height: 730 }, "closetfront.png"),
    item("elasticbutton", "albumbutton", { ...BUTTON, fromdeviceright: 226 }, "albumbutton.png"),
    item("elasticbutton", "camerabutton", { ...BUTTON, fromdeviceright: 84 }, "camerabutton.png"),
    item("emitter", "touchemitter", { left: 666, top: 480 }, "touchsparkles"),
  ]);

function model(job, sounds) {
  const picture = (id, source, only, view, position) => {
    job.picture(`${plan.RESOURCES}/model/${id}.png`, source, { only, view });
    return item("image", id, { ...place(view), ...position }, `model/${id}.png`);
  };
  const body = tailor("body.svg");
  const looks = plan.EXPRESSIONS.flatMap(({ looks }) => looks);
  const { left, top } = place(FACE_BOX);
  const expression = ({ id, looks, time }) => element("expression", { id, eyes: looks.join(","), time });
  return element("model", { left: MODEL.left, top: MODEL.top }, [
    picture("modelbody", body, undefined, measure(job, body)),
    picture("modelhead", "head.svg", ["head"], measure(job, "head.svg", ["head"])),
    item(
      "group",
      "eyes",
      { left, top },
      looks.map((id) => picture(id, "head.svg", [id], FACE_BOX, { left: 0, top: 0 })),
    ),
    item("emitter", "dressemitter", { left: 0, top: 400 }, "model/dresssparkles"),
    element("expressions", {}, plan.EXPRESSIONS.map(expression)),
    element(
      "sounds",
      {},
      sounds.map((name) => element("sound", {}, name)),
    ),
  ]);
}

function garmentItem(job, garment) {
  const part = (side) => element(side, place(partBox(job, garment, side)), partFile(garment, side));
  const thumbnail = { thumbnail: thumbnailFile(garment), thumbwidth: THUMBNAIL.width, thumbheight: THUMBNAIL.height };
  return element("item", { country: garment.country, ...thumbnail }, Object.keys(garment.parts).map(part));
}

function category(job, id, garments) {
  const iconSize = { width: ICON_SIZE, height: ICON_SIZE };
  // The closet shows the file's last item at the top.
  const items = garments.filter(({ category }) => category === id).reverse();
  return element("category", { id, offset: THUMBNAIL.offset, gap: THUMBNAIL.gap }, [
    element("icon", iconSize, `categories/${id}.png`),
    element("selectedicon", iconSize, `categories/${id}-selected.png`),
    element(
      "items",
      { path: `clothes/${id}/` },
      items.map((garment) => garmentItem(job, garment)),
    ),
  ]);
}

export function writeLayout(job, { catalogue, sounds }) {
  const garments = Object.entries(catalogue).flatMap(([country, names]) => garmentsOf(country, names));
  const game = element("game", {}, [
    element("categoryscrollview", plan.CATEGORY_COLUMN),
    element("objectsscrollview", plan.THUMBNAIL_COLUMN),
    element(
      "categories",
      {},
      plan.CATEGORIES.map(({ id }) => category(job, id, garments)),
    ),
  ]);
  job.xml(`${plan.ROOM}/dressingroom.xml`, element("scene", {}, room(), model(job, sounds), game));
}
