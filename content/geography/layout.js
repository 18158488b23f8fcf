// Where things lie in the book, in design units. Rectangles are [left, top, right, bottom].

export const BOOK = "books/geography";
export const DESIGN_SIZE = [1332, 960];

/** What every screen shape shows. */
export const ALWAYS_VISIBLE = [26, 105, 1306, 855];

/** What the app draws over the games, on any screen shape: the country's card, and below it the box of its piece. */
export const COUNTRY_CARD = [0, 180, 252, 401];
export const PANELS = [0, 180, 278, 610];
export const BACK_BUTTON = [1134, 0, 1332, 198];

export const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
export const around = ([x, y], width, height = width) => [x - width / 2, y - height / 2, x + width / 2, y + height / 2];

/** Whether a rectangle can always be seen and touched. */
export function isInTheClear(box) {
  const [left, top, right, bottom] = ALWAYS_VISIBLE;
  const isVisible = box[0] >= left && box[1] >= top && box[2] <= right && box[3] <= bottom;
  return isVisible && !overlap(box, PANELS) && !overlap(box, BACK_BUTTON);
}
