#pragma once

#include "specialgames/animalreserve/model/grid.hpp"

namespace pimbella::reserve {

enum class ItemType { Image, Spine };

/// One entry of the catalogue. Every placed item carries, and saves, a copy of its own.
struct ItemData {
    std::string id;
    std::string path; ///< The folder of `file`, below the image root.
    std::string file;
    ItemType itemType = ItemType::Image;
    std::optional<float> width;
    std::optional<float> height;
    engine::Vec2 anchor{0.5F, 0.5F};
    Footprint shape;
    std::optional<std::string> follow; ///< The terrains that it walks on, comma-separated.
    Direction direction = Direction::Down;
    std::optional<std::string> animaltype;
    std::optional<int> numanimations;
    std::optional<int> foreditorsonly;
    bool isTerrain = false;
    bool ispath = false;

    bool isPerson() const { return animaltype == "human"; }

    /// Part of a template that the child can neither select nor remove.
    bool isFixed() const { return foreditorsonly == 1; }

    engine::Size size() const { return {width.value_or(90), height.value_or(90)}; }

    bool operator==(const ItemData&) const = default;
};

engine::Json toJson(const ItemData& item);

/// Nothing for a record that is malformed, out of all proportion, or names a file outside the image root.
std::optional<ItemData> parseItemData(const engine::Json& record);
std::optional<Footprint> parseFootprint(const engine::Json& rows);

/// What a terrain entry leaves on the cells that it is painted on.
Terrain terrainOf(const ItemData& entry);

/// A name that cannot lead out of the folder that it is looked up in.
bool isPlainName(std::string_view name);

/// A number as it is saved, without the noise of its last binary digits.
double tidy(float number);

} // namespace pimbella::reserve
