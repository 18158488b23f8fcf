// The privacy page: one file that needs no network, with a section a language.
import { LANGUAGES, text } from "../toolkit/api.js";
import { escapeXml } from "../toolkit/xml.js";

const PARAGRAPHS = ["sent", "kept", "erase"];

const say = (key, lang) => escapeXml(text(`shell.privacy.${key}`, lang));
const link = (lang) => `<a href="#${lang}">${say("language", lang)}</a>`;

const section = (lang) => `<section id="${lang}" lang="${lang === "la" ? "es-419" : lang}">
<h2>${say("title", lang)}</h2>
${PARAGRAPHS.map((key) => `<p>${say(key, lang)}</p>`).join("\n")}
</section>`;

export const privacyPage = (template) =>
  template
    .replace("{{links}}", LANGUAGES.map(link).join("\n"))
    .replace("{{sections}}", LANGUAGES.map(section).join("\n"));
