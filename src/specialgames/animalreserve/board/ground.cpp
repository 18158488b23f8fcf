#include "specialgames/animalreserve/board/ground.hpp"

#include "specialgames/animalreserve/folders.hpp"

namespace pimbella::reserve {

Ground::Ground(Engine& engine, const Grid& grid) : Group(engine) {
    unordered = true;
    createTerrain(grid);
    // The masks overlap a little, to hide the seams, so the position tells better than they do which tile was meant.
    onTap([this](const Tap& tap) {
        onTapTile.emit(nearestOnGrid(cellUnder(contentToLocal(tap.position))));
        return true;
    });
}

void Ground::createTerrain(const Grid& grid) {
    const std::vector<Cell> cells = allCells();
    std::vector<FileRef> files;
    files.reserve(cells.size());
    for (const Cell cell : cells) files.emplace_back(pictureOf(grid[cell].terrain));
    const auto decoded = engine().textures.prefetch(files);

    const FileRef mask = inImages("tilemask.png");
    for (const Cell cell : cells) {
        Image& tile = addImage(files[Grid::indexOf(cell)], kTile, mapToWorldCoords(cell));
        tile.anchor = kTopCentre;
        tile.setMask(mask);
        tiles.push_back(&tile);
    }
}

void Ground::substituteTile(Cell cell, const Terrain& terrain) {
    tiles[Grid::indexOf(cell)]->setPicture(pictureOf(terrain));
}

const std::string& Ground::pictureOf(const Terrain& terrain) {
    const auto [entry, isNew] = pictures.try_emplace(terrain.file);
    if (isNew) {
        // An old save may name a variant that is no longer made; a hole could never be tapped and painted again.
        const auto exists = [this](const std::string& file) { return engine().files.exists(inTerrains(file)); };
        const std::array choices{terrain.file, terrain.id + ".png", Terrain{}.file};
        const auto found = std::ranges::find_if(choices, exists);
        entry->second = inTerrains(found != choices.end() ? *found : terrain.file);
    }
    return entry->second;
}

} // namespace pimbella::reserve
