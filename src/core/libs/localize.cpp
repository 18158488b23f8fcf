/*
 * Looks texts up by key in a table read from the strings file, or directly in the translation
 * elements of other data. Both ways gather a map from language to text and let choose() pick from
 * it, trying the wanted language and then the default. init() has to run after setPath() and
 * setDefaultLanguage() for them to affect what it reads.
 */
#include "core/libs/localize.hpp"

#include "core/config.hpp"
#include "core/helpers.hpp"

namespace pimbella {

namespace {
constexpr float kReplacementScale = 0.8F;
}

// The language is copied here, so later changes go through setLanguage().
Localize::Localize(Files& files, const Config& config) : files(files), pCurrentLanguage(config.getLanguage()) {}

void Localize::collect(Translations& into, const std::vector<XmlNode>& elements, const char* languageAttribute) {
    // When a language occurs twice, the last element wins.
    for (const XmlNode& element : elements) into[element.text(languageAttribute)] = element.value();
}

std::optional<std::string> Localize::choose(const Translations& translations, const std::string& language) const {
    for (const std::string* code : {&language, &pDefaultLanguage}) {
        if (const auto found = translations.find(*code); found != translations.end()) return found->second;
    }
    return std::nullopt;
}

void Localize::init() {
    const XmlNode root = loadXml(files, pFile);
    const std::string keyLanguage = root.text("originallanguage", pDefaultLanguage);
    for (const XmlNode& string : root.children("string")) {
        if (!string.child("original")) continue;
        const std::string key = string.child("original").value();
        // The key is stored as its own text in the file's original language. When a key occurs
        // again, the first entry stands and the later translations are skipped.
        const auto [entry, isFirst] = pStrings.try_emplace(key, Translations{{keyLanguage, key}});
        if (isFirst) collect(entry->second, string.child("translations").children("translation"), "lang");
    }
}

std::string Localize::t(const std::string& key, const std::optional<std::string>& language) const {
    const auto entry = pStrings.find(key);
    return entry == pStrings.end() ? key : choose(entry->second, language.value_or(pCurrentLanguage)).value_or(key);
}

std::optional<std::string> Localize::getTranslationFromXML(const XmlNode& element,
                                                           const std::optional<std::string>& language) const {
    const std::vector<XmlNode> elements = element.children("translation");
    if (elements.empty()) return std::nullopt;
    if (elements.size() == 1) return elements.front().value();

    Translations translations;
    collect(translations, elements, "lang");
    // A given language that the element lacks gives way to the current one before the default,
    // unlike in t(), which goes straight to the default.
    const bool hasGiven = language && translations.contains(*language);
    std::string text = choose(translations, hasGiven ? *language : pCurrentLanguage).value_or("");
    std::ranges::replace(text, '#', '\n');
    return text;
}

std::string Localize::getLangFromXML(const std::vector<XmlNode>& list) const {
    Translations translations;
    collect(translations, list, "id");
    return choose(translations, pCurrentLanguage).value_or("");
}

void Localize::fontSubstitution(Fonts& fonts, std::vector<FontSubstitution> rules) const {
    // The hook keeps a pointer to this object, which must therefore outlive its use by the fonts.
    // It reads the language on each call, so setLanguage() affects texts made afterwards.
    fonts.substitution = [this, rules = std::move(rules)](TextOptions& options) {
        if (options.forceOriginalFont || isNumber(options.text)) return;
        for (const FontSubstitution& rule : rules) {
            if (rule.language != pCurrentLanguage || rule.originalFont != options.font) continue;
            // The loop goes on with the new font, so a later rule for that font applies too and
            // shrinks the text again: 30 becomes 24, then 19.2.
            options.font = rule.replacementFont;
            if (options.fontSize) *options.fontSize *= kReplacementScale;
        }
    };
}

} // namespace pimbella
