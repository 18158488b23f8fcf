/*
 * Indexes the countries of one XML resource by id and looks their texts up on demand, so a change
 * of language needs no reload.
 */
#include "core/countryinfomanager.hpp"

#include "core/libs/localize.hpp"

namespace pimbella {

void CountryInfoManager::load(const Files& files) {
    for (const XmlNode& country : loadXml(files, "resource/countriesinfo.xml").children("country")) {
        // An entry without an id is skipped, and a repeated id keeps the last entry.
        if (const auto id = country.attribute("id")) countries[*id] = country;
    }
}

std::vector<std::string> CountryInfoManager::getCountriesIds() const {
    std::vector<std::string> ids;
    ids.reserve(countries.size());
    for (const auto& entry : countries) ids.push_back(entry.first);
    return ids;
}

// An unknown id gives no text.
std::optional<std::string> CountryInfoManager::textOf(const std::string& id, const char* element) const {
    const auto country = countries.find(id);
    return country == countries.end() ? std::nullopt : localize.getTranslationFromXML(country->second.child(element));
}

} // namespace pimbella
