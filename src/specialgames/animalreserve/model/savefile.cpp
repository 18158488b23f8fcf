/*
 * Converts a whole reserve, its grid and its placed items, to JSON and back. Reading is all or
 * nothing: parseReserve checks the list and fills the grid first, then passes the records to
 * parseItem, and one bad cell or item refuses the file. Items start out from newItem, so that a
 * number missing from a record keeps the value of its catalogue entry or cell. Cells count from 1,
 * the JSON arrays from 0, hence the subtractions.
 */
#include "specialgames/animalreserve/model/savefile.hpp"

#include "engine/storage/json.hpp"

namespace pimbella::reserve {

using namespace engine; // NOLINT(google-build-using-namespace)

namespace {

constexpr std::size_t kMostItems = 10'000;
constexpr float kFarthestPosition = 1e6F;
constexpr int kFarthestCell = 10'000; ///< An item without a footprint may stand beside the grid.
constexpr float kFarthestAnchor = 10;
constexpr std::size_t kFieldsOfAPlainTerrain = 3;

/// An object with room for its members: growing one copies all that it holds.
Json objectFor(std::size_t members) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

Json toJson(const MapCell& content, Cell cell) {
    const Terrain& terrain = content.terrain;
    // A copy, since the shared entry is constant and other cells may hold it too. The terrain's
    // own id and file are then written over the entry's.
    Json ground = terrain.entry ? *terrain.entry : objectFor(kFieldsOfAPlainTerrain);
    ground["id"] = terrain.id;
    ground["file"] = terrain.file;
    if (terrain.ispath) ground["ispath"] = "true";

    Json record = objectFor(4);
    record["row"] = cell.row;
    record["column"] = cell.column;
    record["terrain"] = std::move(ground);
    record["isFree"] = content.isFree;
    return record;
}

Json toJson(const SavedItem& item) {
    Json record = objectFor(10);
    record["pShape"] = item.pShape;
    record["itemData"] = reserve::toJson(item.itemData);
    record["x"] = tidy(item.position.x);
    record["y"] = tidy(item.position.y);
    record["anchorX"] = tidy(item.anchor.x);
    record["anchorY"] = tidy(item.anchor.y);
    record["width"] = tidy(item.size.width);
    record["height"] = tidy(item.size.height);
    record["pRow"] = item.cell.row;
    record["pColumn"] = item.cell.column;
    return record;
}

std::optional<MapCell> parseCell(const Json& record) {
    const Json& ground = memberOf(record, "terrain");
    Terrain terrain{textOf(ground, "id"), textOf(ground, "file"), textOf(ground, "ispath") == "true"};
    // The id becomes part of a file's name too.
    if (!isPlainName(terrain.id) || !isPlainName(terrain.file) || !memberOf(record, "isFree").is_boolean()) {
        return std::nullopt;
    }
    // A plain terrain has at most id, file and ispath, while an entry written by toJson has at
    // least seven members. The larger object is kept as it was read, so that its other fields
    // survive the next save.
    if (ground.size() > kFieldsOfAPlainTerrain) terrain.entry = std::make_shared<const Json>(ground);
    return MapCell{std::move(terrain), flagOf(record, "isFree")};
}

// Fills the grid as it goes, so after a false the grid may be half overwritten and must be
// dropped. The sizes are checked before the loop because it indexes the rows directly.
bool parseGrid(const Json& rows, Grid& grid) {
    const auto isWholeRow = [](const Json& row) { return row.is_array() && row.size() == kColumns; };
    if (!rows.is_array() || rows.size() != kRows || !std::all_of(rows.begin(), rows.end(), isWholeRow)) return false;
    for (const Cell cell : allCells()) {
        auto content = parseCell(rows[cell.row - 1][cell.column - 1]);
        if (!content) return false;
        grid[cell] = std::move(*content);
    }
    return true;
}

bool standsOnGrid(const SavedItem& item) {
    // A walk only minds the anchor cell.
    if (item.itemData.follow && isOnGrid(item.cell)) return true;
    return std::ranges::all_of(cellsUnder(item.pShape, item.cell), isOnGrid);
}

std::optional<SavedItem> parseItem(const Json& record) {
    const auto entry = parseItemData(memberOf(record, "itemData"));
    // The default is itself out of range, so a record without a row or column fails the check
    // below, as 10000 >= 10000.
    const Cell cell{integerOf(record, "pRow", kFarthestCell), integerOf(record, "pColumn", kFarthestCell)};
    if (!entry || std::max(std::abs(cell.row), std::abs(cell.column)) >= kFarthestCell) return std::nullopt;

    // Starts from the entry's defaults, which the record then overrides field by field. The size
    // is not read back: it stays that of the entry.
    SavedItem item = newItem(*entry, cell);
    // A null pShape keeps the entry's shape, whereas an empty list replaces it with no footprint
    // at all.
    if (const Json& rows = memberOf(record, "pShape"); !rows.is_null()) {
        auto footprint = parseFootprint(rows);
        if (!footprint) return std::nullopt;
        item.pShape = std::move(*footprint);
    }
    item.position = {numberOf(record, "x", item.position.x), numberOf(record, "y", item.position.y)};
    item.anchor = {numberOf(record, "anchorX", item.anchor.x), numberOf(record, "anchorY", item.anchor.y)};
    // Checked last, as standsOnGrid needs the final footprint.
    const bool sound =
        item.position.length() <= kFarthestPosition && item.anchor.length() <= kFarthestAnchor && standsOnGrid(item);
    return sound ? std::optional(std::move(item)) : std::nullopt;
}

} // namespace

SavedItem newItem(const ItemData& entry, Cell cell) {
    return {entry, entry.shape, mapToWorldCoords(cell), entry.anchor, entry.size(), cell};
}

Json toJson(const ReserveData& reserve) {
    Json file = objectFor(2);
    Json& rows = file["pMapData"];
    // A row starts as null and becomes an array with its first push. The cells must therefore come
    // with the columns of each row in ascending order, since parseGrid finds them by index.
    for (const Cell cell : allCells()) rows[cell.row - 1].push_back(toJson(reserve.pMapData[cell], cell));
    Json& items = file["pItems"] = Json::array();
    for (const SavedItem& item : reserve.pItems) items.push_back(toJson(item));
    return file;
}

std::optional<ReserveData> parseReserve(const Json& file) {
    ReserveData reserve;
    const Json& items = memberOf(file, "pItems");
    // An empty object passes for an empty list; one with members is refused.
    const bool isList = items.is_array() || items == Json::object();
    if (!isList || items.size() > kMostItems || !parseGrid(memberOf(file, "pMapData"), reserve.pMapData)) {
        return std::nullopt;
    }
    for (const Json& record : items) {
        auto item = parseItem(record);
        if (!item) return std::nullopt;
        reserve.pItems.push_back(std::move(*item));
    }
    return reserve;
}

} // namespace pimbella::reserve
