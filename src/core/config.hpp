#pragma once

#include "core/prelude.hpp"

namespace pimbella {

/// The child's options. They are read once, and every setter rewrites their file.
class Config {
public:
    Config(Files& files, const Device& device);

    /// Reads the file, or creates it on the first run, which is the only time the device's language counts.
    void init();
    void save() const;

    const std::string& getLanguage() const { return pLanguage; }
    const std::optional<std::string>& getTextLanguage() const { return pTextLanguage; }
    const std::optional<std::string>& getVoiceLanguage() const { return pVoiceLanguage; }
    bool getMusicOn() const { return pMusicOn; }
    bool getVoiceOn() const { return pVoiceOn; }
    bool getTextOn() const { return pTextOn; }
    const std::vector<std::string>& getAvailableLanguages() const { return pAvailableLanguages; }

    void setLanguage(const std::string& code) { store(pLanguage, code); }
    void setTextLanguage(const std::string& code) { store(pTextLanguage, code); }
    void setVoiceLanguage(const std::string& code) { store(pVoiceLanguage, code); }
    void setMusicOn(bool on) { store(pMusicOn, on); }
    void setVoiceOn(bool on) { store(pVoiceOn, on); }
    void setTextOn(bool on) { store(pTextOn, on); }
    void forceLanguage(const std::string& code);
    void setFileName(std::string name) { pFileName = std::move(name); }

    // Constants of this build.
    std::string pPlatform = "android"; ///< The distribution; "OEM" has no link to the privacy policy.
    bool pDebugMode = false;
    bool pAnalyticsEnabled = true;
    bool pBackButtonExits = false;

    bool pIsFirst = false; ///< No options were found at start-up.

private:
    template <class Field, class Value>
    void store(Field& field, const Value& value) {
        field = value;
        save();
    }

    bool read();

    Files& files;
    const Device& device;
    std::vector<std::string> pAvailableLanguages{"en", "es", "la", "de", "fr", "it", "pt", "ru"};
    std::string pFileName = "options.cfg";
    std::string pLanguage;
    std::optional<std::string> pTextLanguage;
    std::optional<std::string> pVoiceLanguage;
    bool pMusicOn = true;
    bool pVoiceOn = true;
    bool pTextOn = true;
};

} // namespace pimbella
