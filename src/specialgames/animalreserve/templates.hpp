/*
 * A constant table of the landscapes, each with an id and its names in eight languages. A name is
 * found by position: label looks for the language code in kLabelLanguages and takes the entry of
 * labels at the same index.
 */
#pragma once

#include <array>
#include <string_view>

namespace pimbella::reserve {

// The order ties this list to every row of the table: "fr" is at index 4, so the forest row gives
// "FORÊT". A new or moved language needs the same change in each row, and English must stay first
// because label falls back on the first entry.
inline constexpr std::array<std::string_view, 8> kLabelLanguages{"en", "es", "la", "de", "fr", "it", "pt", "ru"};

/// A landscape that a new reserve can start from.
struct ReserveTemplate {
    const char* id;
    // The size follows the language list, but a row with too few names still compiles and ends in
    // null pointers.
    std::array<const char*, kLabelLanguages.size()> labels;

    /// English for a language that has no labels.
    constexpr const char* label(std::string_view language) const {
        // Only an exact match counts, so "FR" or "fr-CA" gets the English name.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (kLabelLanguages[i] == language) return labels[i];
        }
        return labels.front();
    }
};

/// In the order of the carousel.
inline constexpr ReserveTemplate kTemplates[] = {
    {"base", {"GRASS", "HIERBA", "HIERBA", "GRAS", "GAZON", "ERBA", "GRAMA", "ТРАВА"}},
    {"emptysand", {"SAND", "ARENA", "ARENA", "SAND", "SABLE", "SABBIA", "AREIA", "ПЕСОК"}},
    {"sabana", {"SAVANNA", "SABANA", "SABANA", "SAVANNE", "SAVANE", "SAVANA", "SAVANA", "САВАННА"}},
    {"desert", {"DESERT", "DESIERTO", "DESIERTO", "WÜSTE", "DESERT", "DESERTO", "DESERTO", "ПУСТЫНЯ"}},
    {"highmountains",
     {"HIGH MOUNTAINS", "ALTAS MONTAÑAS", "ALTAS MONTAÑAS", "HOCHGEBIRGE", "HAUTE MONTAGNE", "ALTE MONTAGNE",
      "ALTAS MONTANHAS", "ВЫСОКИЕ ГОРЫ"}},
    {"forest", {"FOREST", "BOSQUE", "BOSQUE", "WALD", "FORÊT", "FORESTA", "FLORESTA", "ЛЕС"}},
    {"alps",
     {"FOREST ZOO", "ZOO FORESTAL", "ZOO FORESTAL", "WALDZOO", "ZOO DE LA FORÊT", "ZOO FORESTA", "FLORESTA ZOO",
      "ЛЕСНОЙ ЗООПАРК"}},
    {"desertzoo",
     {"DESERT ZOO", "ZOO DESIERTO", "ZOO DESIERTO", "WÜSTENZOO", "ZOO DU DÉSERT", "ZOO DESERTA", "DESERTO ZOO",
      "ПУСТЫННЫЙ ЗООПАРК"}},
    {"africa",
     {"SAVANNA ZOO", "ZOO SABANA", "ZOO SABANA", "SAVANNENZOO", "ZOO DE LA SAVANE", "ZOO SAVANA", "SAVANA ZOO",
      "САВАННСКИЙ ЗООПАРК"}},
    {"farm", {"FARM", "GRANJA", "GRANJA", "BAUERNHOF", "FERME", "FATTORIA", "FAZENDA", "ФЕРМА"}},
};

} // namespace pimbella::reserve
