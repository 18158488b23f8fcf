/*
 * Reads the food catalogue's XML into plain records. The root is loaded and accepted only under
 * its expected name, and each `item` below it then becomes one record, with defaults filled in for
 * what the file leaves out.
 */
#include "specialgames/happycooking/food/catalogue.hpp"

#include "core/helpers.hpp"
#include "specialgames/happycooking/assets.hpp"

namespace pimbella::cooking {

namespace {

constexpr std::pair<const char*, Property> kUpperLimits[] = {
    {"maxcookingtime", Property::CookingTime},
    {"maxpepper", Property::Pepper},
    {"maxsalt", Property::Salt},
    {"maxmayo", Property::Mayo},
    {"maxketchup", Property::Ketchup},
    {"maxmustard", Property::Mustard},
};

} // namespace

FileRef foodFile(const std::string& name) {
    return imagePath("food/" + name);
}

XmlNode loadCatalogue(const Files& files) {
    XmlNode root = loadXml(files, foodFile("food.xml"));
    if (root && root.name() == "items") return root;
    files.log().write("[Cooking] - Error: No food catalogue");
    return {};
}

CatalogueItem readItem(const XmlNode& item) {
    // The flags differ in their defaults: a food without `drinkable` counts as drinkable, while
    // the other two need an attribute of exactly "1".
    CatalogueItem food{.id = item.value(),
                       .scaleFactor = item.number("scaleFactor", 1),
                       .width = item.number("width"),
                       .height = item.number("height"),
                       .limits = {.minCookingTime = item.number("mincookingtime", 0)},
                       .canSplash = item.text("canSplash") == "1",
                       .drinkable = item.number("drinkable", 1) != 0,
                       .isVertical = item.text("isvertical") == "1"};
    // `kClear` stands for no colour and leaves `color` empty, so that whoever uses the food can
    // choose a substitute.
    if (const Color color = hex2rgb(item.text("color")); color != kClear) food.color = color;
    for (const auto& [attribute, property] : kUpperLimits) {
        // A missing attribute keeps the default of `Limits`: without `maxsalt` the limit is 100,
        // without `maxmayo` it is 1000000.
        if (const auto limit = item.number(attribute)) food.limits.most[property] = *limit;
    }
    return food;
}

std::vector<CatalogueItem> readCatalogue(const Files& files) {
    std::vector<CatalogueItem> foods;
    for (const XmlNode& item : loadCatalogue(files).children("item")) foods.push_back(readItem(item));
    return foods;
}

} // namespace pimbella::cooking
