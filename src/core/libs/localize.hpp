#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella {

class Config;

struct FontSubstitution {
    std::string language;
    std::string originalFont;
    std::string replacementFont;
};

/// Gives texts in the current language: those written in code by their English wording, and those of the data files
/// from their `translation` elements.
class Localize {
public:
    Localize(Files& files, const Config& config);

    void setLanguage(std::string code) { pCurrentLanguage = std::move(code); }
    void setDefaultLanguage(std::string code) { pDefaultLanguage = std::move(code); }
    void setPath(FileRef file) { pFile = std::move(file); }

    /// Reads the strings file. Without it, every text shows its key.
    void init();

    /// The text in that language or the current one, else in the default one, else the key itself.
    std::string t(const std::string& key, const std::optional<std::string>& language = {}) const;

    /// Nothing for an element without translations. Among several, "#" stands for a line break; a lone one is given
    /// as it is.
    std::optional<std::string> getTranslationFromXML(const XmlNode& element,
                                                     const std::optional<std::string>& language = {}) const;

    /// For the older form of file, in which each element of a list has its language as "id".
    std::string getLangFromXML(const std::vector<XmlNode>& list) const;

    /// From now on, texts that ask for a font which lacks a language's letters get another, slightly smaller.
    void fontSubstitution(Fonts& fonts, std::vector<FontSubstitution> rules) const;

private:
    using Translations = std::map<std::string, std::string>;

    static void collect(Translations& into, const std::vector<XmlNode>& elements, const char* languageAttribute);
    std::optional<std::string> choose(const Translations& translations, const std::string& language) const;

    Files& files;
    std::string pDefaultLanguage = "en";
    std::string pCurrentLanguage;
    FileRef pFile = "resource/strings.lan";
    std::map<std::string, Translations> pStrings;
};

} // namespace pimbella
