#pragma once

#include "engine/storage/xml.hpp"
#include "specialgames/happycooking/food/taste.hpp"

namespace pimbella::cooking {

/// One `item` of the food catalogue.
struct CatalogueItem {
    std::string id; ///< The file name of its picture.
    float scaleFactor = 1;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Color> color;
    Limits limits;
    bool canSplash = false;
    bool drinkable = true;
    bool isVertical = false;
};

FileRef foodFile(const std::string& name);

/// The root of "food.xml". A false node, and logged, when the file is missing or is not a catalogue.
XmlNode loadCatalogue(const Files& files);

CatalogueItem readItem(const XmlNode& item);

/// The foods in the order of the file.
std::vector<CatalogueItem> readCatalogue(const Files& files);

} // namespace pimbella::cooking
