/*
 * Turns catalogue entries into JSON and back, and vets them on the way in. parseItemData refuses a
 * record with a bad shape or type, fills most other gaps with defaults, and has isSound judge the
 * finished item, so that the limits also apply to defaulted values. toJson leaves out optional
 * fields that are unset. The path check behind isSound also backs isPlainName, which the readers
 * of the save file and of the list of reserves apply to names.
 */
#include "specialgames/animalreserve/model/itemdata.hpp"

#include "engine/storage/json.hpp"

namespace pimbella::reserve {

using engine::Json;

namespace {

constexpr float kSmallestSide = 1; ///< A far smaller one would be saved as 0, and the reserve refused from then on.
constexpr float kLargestSide = 10'000;
constexpr float kFarthestAnchor = 10;
constexpr int kMostAnimations = 32;

// Judges the text alone, without looking at the disk. Two dots in a row refuse it wherever they
// stand, so "a..b.png" fails too. An empty path passes, which is why the callers test for
// emptiness themselves.
bool staysBelowRoot(std::string_view path) {
    // The explicit length keeps the null character in the view; measured as a C string, it would
    // end after the backslash.
    constexpr std::string_view kForbidden{"\\\0", 2};
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find_first_of(kForbidden) == std::string_view::npos;
}

std::optional<std::string> optionalText(const Json& record, std::string_view key) {
    return engine::memberOf(record, key).is_string() ? std::optional(engine::textOf(record, key)) : std::nullopt;
}

std::optional<float> optionalNumber(const Json& record, std::string_view key) {
    return engine::memberOf(record, key).is_number() ? std::optional(engine::numberOf(record, key)) : std::nullopt;
}

std::optional<int> optionalInteger(const Json& record, std::string_view key) {
    return engine::memberOf(record, key).is_number() ? std::optional(engine::integerOf(record, key)) : std::nullopt;
}

// An unknown name falls back to Down, so that a bad direction does not cost the whole record. The
// names compared are those that toJson writes with nameOf.
Direction directionNamed(std::string_view name) {
    const auto found = std::ranges::find(kDirections, name, nameOf);
    return found != kDirections.end() ? *found : Direction::Down;
}

bool isSound(const ItemData& item) {
    const auto [width, height] = item.size();
    // Path and file are checked joined, since two harmless halves can make a way up: "a/." and
    // "./b" give "a/../b". A missing width or height counts as 90 through size(), and an unset
    // numanimations passes, as an empty optional compares less than a number.
    return !item.file.empty() && staysBelowRoot(item.path + item.file) && std::min(width, height) >= kSmallestSide &&
           std::max(width, height) <= kLargestSide && item.anchor.length() <= kFarthestAnchor &&
           item.numanimations <= kMostAnimations;
}

} // namespace

Json toJson(const ItemData& item) {
    Json record = Json::object();
    record["id"] = item.id;
    record["file"] = item.file;
    record["itemType"] = item.itemType == ItemType::Spine ? "spine" : "image";
    if (!item.path.empty()) record["path"] = item.path;
    if (item.width) record["width"] = tidy(*item.width);
    if (item.height) record["height"] = tidy(*item.height);
    record["anchorX"] = tidy(item.anchor.x);
    record["anchorY"] = tidy(item.anchor.y);
    record["shape"] = item.shape;
    record["direction"] = nameOf(item.direction);
    if (item.follow) record["follow"] = *item.follow;
    if (item.animaltype) record["animaltype"] = *item.animaltype;
    if (item.numanimations) record["numanimations"] = *item.numanimations;
    if (item.foreditorsonly) record["foreditorsonly"] = *item.foreditorsonly;
    if (item.isTerrain) record["isTerrain"] = true;
    // Written as text, not as a boolean: parseItemData and parseCell compare it with the string
    // "true".
    if (item.ispath) record["ispath"] = "true";
    return record;
}

std::optional<ItemData> parseItemData(const Json& record) {
    using namespace engine; // NOLINT(google-build-using-namespace)
    auto shape = parseFootprint(memberOf(record, "shape"));
    const std::string type = textOf(record, "itemType");
    // Unlike the direction, the type has no fallback: a record with neither of the two names is
    // refused.
    if (!shape || (type != "image" && type != "spine")) return std::nullopt;
    ItemData item{.id = textOf(record, "id"),
                  .path = textOf(record, "path"),
                  .file = textOf(record, "file"),
                  .itemType = type == "spine" ? ItemType::Spine : ItemType::Image,
                  .width = optionalNumber(record, "width"),
                  .height = optionalNumber(record, "height"),
                  .anchor = {numberOf(record, "anchorX", 0.5F), numberOf(record, "anchorY", 0.5F)},
                  .shape = std::move(*shape),
                  .follow = optionalText(record, "follow"),
                  .direction = directionNamed(textOf(record, "direction")),
                  .animaltype = optionalText(record, "animaltype"),
                  .numanimations = optionalInteger(record, "numanimations"),
                  .foreditorsonly = optionalInteger(record, "foreditorsonly"),
                  .isTerrain = flagOf(record, "isTerrain"),
                  .ispath = textOf(record, "ispath") == "true"};
    return isSound(item) ? std::optional(std::move(item)) : std::nullopt;
}

std::optional<Footprint> parseFootprint(const Json& rows) {
    // Null counts as empty here, as do [] and {}, so an entry without a shape gets an empty
    // footprint instead of being refused. Rows may differ in length, up to kColumns each.
    if (rows.empty()) return Footprint{};
    if (!rows.is_array() || rows.size() > kRows) return std::nullopt;
    Footprint footprint;
    for (const Json& row : rows) {
        if (!row.is_array() || row.size() > kColumns) return std::nullopt;
        auto& entries = footprint.emplace_back();
        for (const Json& entry : row) {
            if (!entry.is_number()) return std::nullopt;
            // Footprints hold just 0 and 1: a 5 or a 0.5 in the file becomes 1.
            entries.push_back(entry == 0 ? 0 : 1);
        }
    }
    return footprint;
}

// The whole entry goes along as shared, constant JSON, so that copies of this terrain need not
// repeat it and a saved cell can write its fields out again.
Terrain terrainOf(const ItemData& entry) {
    return {entry.id, entry.file, entry.ispath, std::make_shared<const Json>(toJson(entry))};
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && staysBelowRoot(name);
}

double tidy(float number) {
    // Widened before the rounding, so that the result is the double nearest to the short decimal:
    // 0.1F times 1e4 rounds to 1000 and gives 0.1. Anything below 0.00005 becomes 0.
    return std::round(static_cast<double>(number) * 1e4) / 1e4;
}

} // namespace pimbella::reserve
