#pragma once

#include "engine/base/weakcache.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/fileref.hpp"
#include "engine/text/face.hpp"
#include "engine/text/textoptions.hpp"

#include <functional>
#include <tuple>

namespace engine {

class Files;

struct TextLine {
    std::string text;
    float width = 0;
};

/// A text broken into lines, in content units.
struct TextLayout {
    Face* face = nullptr; ///< Null when the font could not be loaded; there are no lines then.
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Size size;
};

/// The font table, line breaking, and the pictures of lines, which equal texts share.
class Fonts {
public:
    static constexpr const char* kDefaultFont = "default";

    explicit Fonts(Files& files) : files_(files) {}

    void define(const std::string& name, FileRef file) { table_[name] = std::move(file); }

    /// Defines the fonts of a JSON object that maps names to files beside it.
    void loadTable(const FileRef& file);

    TextLayout layOut(const TextOptions& options);

    /// Opens a font's file before a text first needs it.
    void open(const std::string& name) { faceNamed(name); }

    /// Null for a line with nothing to see.
    TextureRef picture(Face& face, const std::string& line, int pixelsPerEm);

    /// When set, may change the options of every text before it is made.
    std::function<void(TextOptions&)> substitution;

private:
    Face* faceNamed(const std::string& name);

    Files& files_;
    std::map<std::string, FileRef> table_;
    std::map<FileRef, std::unique_ptr<Face>> faces_;
    WeakCache<std::tuple<const Face*, int, std::string>, Texture> pictures_;
};

} // namespace engine
