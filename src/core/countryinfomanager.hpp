#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella {

class Localize;

/// The countries' names and descriptions, in the localiser's language of the moment.
class CountryInfoManager {
public:
    explicit CountryInfoManager(const Localize& localize) : localize(localize) {}

    void load(const Files& files);

    std::optional<std::string> getCountryName(const std::string& id) const { return textOf(id, "countryname"); }
    std::optional<std::string> getCountryDescription(const std::string& id) const { return textOf(id, "description"); }

    /// In ascending order.
    std::vector<std::string> getCountriesIds() const;

private:
    std::optional<std::string> textOf(const std::string& id, const char* element) const;

    const Localize& localize;
    std::map<std::string, XmlNode> countries;
};

inline constexpr Size kFlagThumbSize{139, 97};

/// The small picture of a country's flag.
inline std::string flagThumb(const std::string& id) {
    return "resource/common/flagthumbs/" + id + ".png";
}

} // namespace pimbella
