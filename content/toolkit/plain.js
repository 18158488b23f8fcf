import { readBytes } from "./files.js";

export const writeCopy = (job, { out, file }) => job.write(out, readBytes(file));
export const writeText = (job, { out, text }) => job.write(out, text);
