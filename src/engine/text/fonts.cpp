/*
 * Resolves font names to open faces, breaks texts into lines and makes pictures of those lines.
 * Layout first finds the face, then splits the text at line feeds and wraps each piece by
 * measuring ever longer prefixes. Widths come from the face in ems and are multiplied by the font
 * size.
 */
#include "engine/text/fonts.hpp"

#include "engine/base/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: "é" is C3 A9, and A9 masked
// with C0 gives 80.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// How many bytes of `rest` go on the next line: whole words if possible, else whole characters, and at least one.
std::size_t lineLength(std::string_view rest, const std::function<bool(std::string_view)>& fits) {
    if (fits(rest)) return rest.size();
    std::size_t length = 0;
    // Starting at 1 skips a leading space, which would give an empty line. If five characters fit,
    // "ab cd ef" passes at the spaces 2 and 5, so the line is "ab cd".
    for (auto space = rest.find(' ', 1); space != std::string_view::npos && fits(rest.substr(0, space));
         space = rest.find(' ', space + 1)) {
        length = space;
    }
    if (length > 0) return length;
    for (std::size_t end = 1; end <= rest.size(); ++end) {
        if (end < rest.size() && continuesCharacter(rest[end])) continue;
        // Reached when not even the first word fits. The first whole character is accepted
        // unmeasured, so the loop in `layOut` moves on even if the width is smaller than one
        // character.
        if (length > 0 && !fits(rest.substr(0, end))) break;
        length = end;
    }
    return length;
}

} // namespace

void Fonts::loadTable(const FileRef& file) {
    const auto table = loadJson(files_, file);
    if (!table || !table->is_object()) return;
    // "fonts/table.json" gives "fonts/". Without a slash, `npos` + 1 wraps to 0 and the folder is
    // empty.
    const std::string folder = file.name.substr(0, file.name.rfind('/') + 1);
    for (const auto& [name, font] : table->items()) {
        if (font.is_string()) define(name, {folder + font.get<std::string>(), file.root});
    }
}

Face* Fonts::faceNamed(const std::string& name) {
    auto entry = table_.find(name);
    if (entry == table_.end()) entry = table_.find(kDefaultFont);
    if (entry == table_.end()) return nullptr;

    // The entry is made before loading, so a file that fails stays as null and is neither read nor
    // logged again.
    const auto [face, isNew] = faces_.try_emplace(entry->second);
    if (auto bytes = isNew ? files_.load(entry->second) : std::nullopt) {
        face->second = Face::open(std::move(*bytes));
        if (!face->second) files_.log().missing(entry->second.name, "not a font");
    }
    return face->second.get();
}

TextLayout Fonts::layOut(const TextOptions& options) {
    TextLayout layout{.face = faceNamed(options.font), .size = {options.width, 0}};
    if (layout.face == nullptr) return layout;
    const auto widthOf = [&](std::string_view line) {
        return layout.face->widthOf(std::string(line)) * options.size();
    };
    const auto fits = [&](std::string_view line) { return options.width <= 0 || widthOf(line) <= options.width; };

    const std::string_view text = options.text;
    // With `<=`, an empty text still gives one empty line, and "a" with a line feed after it gives
    // two lines.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        do {
            const std::string_view line = rest.substr(0, lineLength(rest, fits));
            layout.lines.push_back({std::string(line), widthOf(line)});
            // Drops the spaces at the break, so the next line starts with a word; if only spaces
            // remain, the piece is finished.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
        } while (!rest.empty());
        start = end + 1;
    }

    // `max` needs at least one line, which the loop above guarantees.
    if (options.width <= 0) layout.size.width = std::ranges::max(layout.lines, {}, &TextLine::width).width;
    layout.lineHeight = layout.face->lineHeight() * options.size();
    layout.size.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

TextureRef Fonts::picture(Face& face, const std::string& line, int pixelsPerEm) {
    return pictures_.get({&face, pixelsPerEm, line}, [&] {
        Bitmap bitmap = face.render(line, pixelsPerEm);
        return bitmap.pixels.empty() ? nullptr : Texture::fromBitmap(std::move(bitmap));
    });
}

} // namespace engine
