/*
 * Finds text that does not fit where it stands on the current screen. nodesInPlay lists what is
 * visible from back to front, and faultOf compares the letters of each text with the nodes before
 * it, which lie behind, and those after it, which lie in front. Solidity is decided from the alpha
 * of the pictures themselves, so the clear corner of an image neither covers nor carries a text.
 * Decoded pictures and the texts judged are kept in the finder from screen to screen.
 */
#include "content/overflow.hpp"

#include <sstream>

namespace pimbella {

using drive::Node;

namespace {

constexpr float kSmallestEm = 14; ///< In content units: about 1.5 mm on a phone.
constexpr float kFaded = 0.95F;
constexpr float kGraze = 3;        ///< By this much, the tips of letters may touch what is above or below them.
constexpr float kProbeSpacing = 6; ///< Between the points at which a line's surroundings are looked at.
constexpr float kCopyReach = 12;   ///< How far the copies that make an outline or a shadow lie from their text.

const Text* textOf(const Node& node) {
    return dynamic_cast<const Text*>(node.object.get());
}

/// The box around the letters of each line, on screen.
std::vector<Box> inkOf(const Text& text) {
    constexpr int kPixelsPerEm = 32;
    const TextLayout& layout = text.layout();
    const Box box = text.localBounds();
    const Align align = text.options().align;
    // The share of the spare width that lies left of the line: in a box of 200, a line of 120
    // starts at 0, 40 or 80 when aligned left, centred or right.
    const float shareOnTheLeft = align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5F;

    std::vector<Box> lines;
    for (float top = box.yMin; const TextLine& line : layout.lines) {
        const float left = box.xMin + (box.width() - line.width) * shareOnTheLeft;
        const Box whole{left, top, left + line.width, top + layout.lineHeight};
        // Moved on before the test for a picture, so that a line without one still takes up its
        // height.
        top = whole.yMax;
        const TextureRef picture = text.engine().fonts.picture(*layout.face, line.text, kPixelsPerEm);
        if (!picture) continue;
        const Box& ink = picture->inked();
        // The inked part is given in shares of the picture, so the resolution chosen above does
        // not alter the scale of the box.
        const std::array corners{whole.pointAt({ink.xMin, ink.yMin}), whole.pointAt({ink.xMax, ink.yMax})};
        lines.push_back(text.toContent().apply(Box::around(corners)));
    }
    return lines;
}

std::vector<Vec2> pointsAlong(const Box& line) {
    // At least one gap, so a very narrow line does not divide by zero. A width of 20 gives 4 gaps
    // and thus 5 columns, 5 units apart, with 3 points in each.
    const int gaps = 1 + static_cast<int>(line.width() / kProbeSpacing);
    std::vector<Vec2> points;
    for (int i = 0; i <= gaps; ++i) {
        const float x = line.xMin + line.width() * static_cast<float>(i) / static_cast<float>(gaps);
        for (const float y : {line.yMin + kGraze, line.centre().y, line.yMax - kGraze}) points.push_back({x, y});
    }
    return points;
}

std::ptrdiff_t wordsIn(const std::string& text) {
    std::istringstream stream(text);
    return std::distance(std::istream_iterator<std::string>(stream), {});
}

bool breaksAWord(const Text& text) {
    std::ptrdiff_t pieces = 0;
    for (const TextLine& line : text.layout().lines) pieces += wordsIn(line.text);
    // A word split across two lines counts once on each: "Puerto Rico" laid out as "Puer" and "to
    // Rico" has 3 pieces against 2 words.
    return pieces > wordsIn(text.text());
}

bool overlap(const std::vector<Box>& some, const std::vector<Box>& others) {
    return std::ranges::any_of(some, [&](const Box& one) {
        return std::ranges::any_of(others, [&](const Box& other) { return !one.intersection(other).empty(); });
    });
}

bool holds(const Box& outer, const Box& inner) {
    // Cutting the inner box to the outer one leaves it unchanged just when it lies wholly inside.
    return outer.intersection(inner) == inner;
}

std::string nameOf(const Node* node) {
    return node == nullptr ? "nothing" : node->file.value_or("a " + std::string(node->kind));
}

/// Without what a popup's backdrop dims, and without the copies behind an outlined text.
std::vector<Node> nodesInPlay(Engine& engine) {
    std::vector<Node> nodes;
    for (const Node& node : drive::visibleNodes(engine.stage)) {
        // A rectangle over the whole screen is taken for a backdrop, and all that was gathered
        // behind it is dropped. Growing it by 1 forgives a slight shortfall at the edges.
        if (node.kind == "rect" && holds(node.bounds.grown(1), engine.screen.bounds())) nodes.clear();
        // The copies come earlier in the list than the text they belong to, so the frontmost one
        // survives. The same words further away than the reach are a text of their own.
        std::erase_if(nodes, [&](const Node& behind) {
            return node.text && behind.text == node.text && distance(behind.centre(), node.centre()) < kCopyReach;
        });
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace

std::vector<std::string> OverflowFinder::faults(Lettering lettering) {
    const std::vector<Node> nodes = nodesInPlay(engine);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A faded text is on its way, or far round a carousel.
        if (textOf(nodes[i]) == nullptr || nodes[i].alpha < kFaded) continue;
        // Entered whether or not a fault follows, because the tests use this set to tell which
        // texts were shown.
        judged.insert(*nodes[i].text);
        if (const auto fault = faultOf(nodes, i, lettering)) {
            found.push_back(fmt::format("\"{}\" {}", *nodes[i].text, *fault));
        }
    }
    return found;
}

std::optional<std::string> OverflowFinder::faultOf(Nodes nodes, std::size_t index, Lettering lettering) {
    const Text& text = *textOf(nodes[index]);
    const std::vector<Box> lines = inkOf(text);
    // Text without visible letters cannot overflow.
    if (lines.empty()) return std::nullopt;
    if (breaksAWord(text)) return "breaks a word";
    // Uses the size after all scaling, since a large font in a shrunken group may still be too
    // small to read.
    const float em = text.options().size() * text.toContent().magnification();
    if (em < kSmallestEm) return fmt::format("is only {:.1f} units high", em);

    const Nodes behind = nodes.first(index);
    const Nodes inFront = nodes.subspan(index + 1);
    // Looking at texts in front is enough: of two that collide, the one behind reports it.
    for (const Node& other : inFront) {
        if (textOf(other) != nullptr && overlap(lines, inkOf(*textOf(other)))) return "runs into " + *other.text;
    }

    const bool onPanel = lettering == Lettering::OnPanels;
    if (!onPanel && !overlap(lines, {engine.screen.bounds()})) return std::nullopt; // scenery for a taller screen
    // The panel is whatever lies behind the middle of the first line, and every other point must
    // rest on that same node. If nothing lies there, it is null, and a line that strays onto
    // something solid is still reported.
    const Node* panel = onPanel ? frontmostAt(behind, lines.front().centre()) : nullptr;
    for (const Box& line : lines) {
        if (!holds(engine.screen.bounds(), line)) return "leaves the screen";
        for (const Vec2 point : pointsAlong(line)) {
            if (const Node* cover = frontmostAt(inFront, point)) return "goes under " + nameOf(cover);
            const Node* ground = onPanel ? frontmostAt(behind, point) : nullptr;
            if (ground != panel) return fmt::format("runs from {} onto {}", nameOf(panel), nameOf(ground));
        }
    }
    return std::nullopt;
}

const Node* OverflowFinder::frontmostAt(Nodes nodes, Vec2 point) {
    // Searched from the end, as later nodes are drawn over earlier ones.
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node& node) { return isSolidAt(node, point); });
    return found == nodes.rend() ? nullptr : &*found;
}

bool OverflowFinder::isSolidAt(const Node& node, Vec2 point) {
    if (node.alpha < 0.5F || !node.bounds.contains(point)) return false;
    if (node.kind == "rect") return node.fill && node.fill->a >= 0.5F;
    if (node.kind != "image" || !node.file) return false;

    // Each file is decoded once. A failure is remembered as well, and such a picture counts as not
    // solid.
    const auto [entry, isNew] = pictures.try_emplace(*node.file);
    if (isNew) entry->second = decodeImage(engine.files.read(*node.file).value_or(""));
    if (!entry->second) return false;
    const Bitmap& picture = *entry->second;
    const Box box = node.object->localBounds();
    const Vec2 inside = node.object->contentToLocal(point) - box.pointAt(kTopLeft);
    // Scales from the node's box to the picture's pixels: 50 units into a box 200 wide is pixel
    // 100 of a picture 400 wide.
    const auto x = static_cast<int>(inside.x / box.width() * static_cast<float>(picture.width));
    const auto y = static_cast<int>(inside.y / box.height() * static_cast<float>(picture.height));
    // A point on the right or bottom edge comes out one past the last pixel, so the bounds are
    // tested before the pixel is read.
    return picture.contains(x, y) && picture.at(x, y).a >= 128;
}

} // namespace pimbella
