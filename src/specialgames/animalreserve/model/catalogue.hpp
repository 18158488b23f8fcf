#pragma once

#include "engine/storage/xml.hpp"
#include "specialgames/animalreserve/model/itemdata.hpp"

namespace pimbella::reserve {

/// Everything that the child can put on the board, page by page. File names are below the image root.
struct Catalogue {
    struct Picture {
        std::string file;
        engine::Size size;
    };

    struct Entry {
        ItemData itemData;
        std::optional<std::string> icon; ///< The picture that stands for it; without one, its skeleton does.
    };

    struct Page {
        std::string id;
        Picture icon;
        Picture iconselected;
        std::vector<Entry> entries;

        bool showsAnimals() const;
    };

    /// A terrain of the drag-out menu's palette.
    struct Swatch {
        std::string id;
        std::string file;
        bool ispath = false;
        std::optional<std::string> icon;
    };

    std::vector<Page> pages;
    std::vector<Swatch> terrains;
};

Catalogue parseCatalogue(const engine::XmlNode& menu);
Catalogue loadCatalogue(const engine::Files& files);

} // namespace pimbella::reserve
