// Where the app looks for the reserve's files.
export const ROOT = "specialgames/animalreserve";
export const IMAGES = `${ROOT}/images`;
