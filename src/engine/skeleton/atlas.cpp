/*
 * Turns the text of an atlas into pages and regions with ready texture coordinates. `entriesOf`
 * first splits the text into named entries, and `parseAtlas` then walks them in order, giving each
 * region to the latest page. Entries hold views into the text, which must stay alive until their
 * names are copied into the atlas. Sizes are checked before they serve as divisors, and malformed
 * input ends in a `FormatError`.
 */
#include "engine/skeleton/atlas.hpp"

#include "engine/base/numbers.hpp"
#include "engine/skeleton/formaterror.hpp"

namespace engine {

namespace {

/// A line with a name, and the "key: value" lines below it. After an empty line it is a page, else a region.
struct Entry {
    std::string_view name;
    bool isPage = false;
    std::map<std::string_view, std::string_view> fields;

    // The fallback stands in for an absent field only; one that is present but malformed still
    // throws. Without a fallback an absent field becomes an empty text, has no comma and throws as
    // well.
    Vec2 pair(std::string_view key, std::optional<Vec2> fallback = {}) const {
        const auto field = fields.find(key);
        if (field == fields.end() && fallback) return *fallback;
        const std::string_view value = field == fields.end() ? "" : field->second;
        const std::size_t comma = value.find(',');
        const auto x = parseNumber(value.substr(0, comma));
        const auto y = comma == std::string_view::npos ? std::nullopt : parseNumber(value.substr(comma + 1));
        if (!x || !y) throw FormatError("\"{}\" needs two numbers for {}", name, key);
        return {*x, *y};
    }

    Vec2 extent(std::string_view key, std::optional<Vec2> fallback = {}) const {
        const Vec2 size = pair(key, fallback);
        if (size.x < 1 || size.y < 1) throw FormatError("\"{}\" has an empty {}", name, key);
        return size;
    }

    bool rotated() const {
        const auto field = fields.find("rotate");
        if (field == fields.end() || field->second == "false" || field->second == "0") return false;
        if (field->second == "true" || field->second == "90") return true;
        throw FormatError("\"{}\": a rotation of {} is not supported", name, field->second);
    }
};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // In a blank line both searches find nothing: `min` turns the first result into the whole
    // length, and adding 1 to the second wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<Entry> entriesOf(std::string_view text) {
    std::vector<Entry> entries;
    // Starting as if after an empty line makes the first name a page. It also makes a field before
    // any name throw, so `entries.back()` below has an entry to refer to.
    bool afterGap = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = trimmed(text.substr(0, text.find('\n')));
        text.remove_prefix(end);

        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            if (afterGap) throw FormatError("a page must begin with the name of its picture");
            entries.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        } else if (!line.empty()) {
            entries.push_back({line, afterGap});
        }
        afterGap = line.empty();
    }
    return entries;
}

AtlasRegion regionOf(const Entry& entry, std::size_t page, Vec2 pageSize) {
    const Vec2 size = entry.extent("size");
    const Vec2 full = entry.extent("orig", size);
    const Vec2 offset = entry.pair("offset", Vec2{}); // From the bottom-left corner.
    const Vec2 from = entry.pair("xy");
    // The size is that of the upright picture; a rotated one takes up its height across the page
    // and its width down it.
    const Vec2 to = from + (entry.rotated() ? Vec2{size.y, size.x} : size);
    if (from.x < 0 || from.y < 0 || to.x > pageSize.x || to.y > pageSize.y) {
        throw FormatError("\"{}\" lies outside its page", entry.name);
    }

    // The offset counts upwards but the box downwards, hence the subtraction from 1. A 60 x 30
    // rest of a 100 x 50 picture at offset 10, 5 keeps 0.1 to 0.7 across and 0.3 to 0.9 down.
    AtlasRegion region{.page = page,
                       .uv = {from, {to.x, from.y}, to, {from.x, to.y}},
                       .kept = {offset.x / full.x, 1 - (offset.y + size.y) / full.y, (offset.x + size.x) / full.x,
                                1 - offset.y / full.y}};
    for (Vec2& corner : region.uv) corner = {corner.x / pageSize.x, corner.y / pageSize.y};
    // A rotated picture is stored a quarter turn anticlockwise.
    if (entry.rotated()) std::ranges::rotate(region.uv, region.uv.end() - 1);
    return region;
}

} // namespace

Atlas parseAtlas(std::string_view text) {
    Atlas atlas;
    Vec2 pageSize;
    for (const Entry& entry : entriesOf(text)) {
        if (entry.isPage) {
            atlas.pages.emplace_back(entry.name);
            pageSize = entry.extent("size");
        } else {
            // The first entry is a page, so the index cannot wrap below zero. Of two regions with
            // the same name, `emplace` keeps the first.
            atlas.regions.emplace(entry.name, regionOf(entry, atlas.pages.size() - 1, pageSize));
        }
    }
    if (atlas.pages.empty()) throw FormatError("the atlas has no page");
    return atlas;
}

} // namespace engine
