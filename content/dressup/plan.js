// Where the dressing room's files go and where its things stand, in design units.
export const RESOURCES = "specialgames/dressupgame/resource";
export const ROOM = `${RESOURCES}/dressingroom`;

/**
 * Where the origin of her drawings lies, and their scale. A photo is the 700-unit square around her, so the closet
 * ends left of that square, and a drawing's whole view box fits in it.
 */
export const MODEL = { left: 760, top: 205, scale: 0.92 };

export const CATEGORY_COLUMN = { left: 52, top: 156, width: 126, height: 690, offset: 62, gap: 110 };
export const THUMBNAIL_COLUMN = { left: 190, top: 166, width: 190, height: 670 };
export const THUMBNAIL = { width: 160, height: 132, scale: 1.25, offset: 34, gap: 16 };
export const ICON_SIZE = 108;

/** In the closet's order. `icon` is drawn on a disc of `colour`. */
export const CATEGORIES = [
  { id: "dresses", icon: "noto:dress", colour: "#f9b820" },
  { id: "shirts", icon: "noto:t-shirt", colour: "#e75192" },
  { id: "pants", icon: "noto:jeans", colour: "#f7923a" },
  { id: "shoes", icon: "noto:womans-boot", colour: "#58b5ec" },
  { id: "hats", icon: "noto:womans-hat", colour: "#a57bd6" },
  { id: "complements", icon: "noto:handbag", colour: "#7cb51d" },
];

/** The groups of head.svg that each expression chooses from, and how long it shows in milliseconds. */
export const EXPRESSIONS = [
  { id: "normal", looks: ["eyesnormal"], time: 0 },
  { id: "blink", looks: ["eyesblink"], time: 150 },
  { id: "smile", looks: ["eyessmile", "eyeswink"], time: 1200 },
];
