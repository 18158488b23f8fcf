/*
 * Keeps the options in a small XML file. At start-up a default language is worked out from the
 * device first, and a readable file then overrides it. Without one, the defaults are written out
 * at once, so the next run finds them.
 */
#include "core/config.hpp"

#include "engine/storage/xml.hpp"

namespace pimbella {

Config::Config(Files& files, const Device& device) : files(files), device(device), pLanguage(device.language()) {}

void Config::init() {
    // A device set to "ca" gets "es"; one set to "ja", which is not in the list, gets "en".
    pLanguage = device.language() == "ca" ? "es" : device.language();
    if (std::ranges::count(pAvailableLanguages, pLanguage) == 0) pLanguage = "en";
    if (read()) return;

    // The file is there but could not be used, so it is moved away before save() writes to the
    // same name.
    if (files.exists(inDocuments(pFileName))) files.setAside(inDocuments(pFileName));
    pIsFirst = true;
    save();
}

bool Config::read() {
    const XmlNode root = parseXml(files.read(inDocuments(pFileName)).value_or(""));
    const auto has = [&](const char* element) { return static_cast<bool>(root.child(element)); };
    // All four elements are checked before a field is assigned, so a rejected file leaves the
    // defaults whole.
    if (root.name() != "config" || !has("language") || !has("music") || !has("voice") || !has("text")) return false;

    pLanguage = root.child("language").value();
    pMusicOn = root.child("music").value() == "true";
    pVoiceOn = root.child("voice").value() == "true";
    pTextOn = root.child("text").value() == "true";
    return true;
}

void Config::save() const {
    const std::string text = fmt::format("<?xml version=\"1.0\"?>\n"
                                         "<config>\n"
                                         "  <language>{}</language>\n"
                                         "  <music>{}</music>\n"
                                         "  <voice>{}</voice>\n"
                                         "  <text>{}</text>\n"
                                         "</config>",
                                         escapeXml(pLanguage), pMusicOn, pVoiceOn, pTextOn);
    // A failure has been logged, and the options still hold for this run.
    static_cast<void>(files.write(inDocuments(pFileName), text));
}

void Config::forceLanguage(const std::string& code) {
    setLanguage(code);
    setTextLanguage(code);
    setVoiceLanguage(code);
}

} // namespace pimbella
