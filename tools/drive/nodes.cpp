/*
 * Turns the display tree into a flat list of what shows, and tests its entries against a query.
 * `collect` visits a parent before its children and hands its own node down, so opacity multiplies
 * and item names pile up along the way.
 */
#include "drive/nodes.hpp"

#include <fmt/core.h>

namespace pimbella::drive {
namespace {

void collect(DisplayObject& object, const Node& inherited, std::vector<Node>& nodes) {
    if (!object.visible || object.alpha <= 0) return;
    // Opacity above 1 counts as 1, so it cannot make up for a faint parent: 0.5 inherited and 0.5
    // of its own give 0.25.
    Node node{object.describe(), {}, inherited.alpha * std::min(object.alpha, 1.0F), inherited.items, object};
    if (!object.name.empty()) node.items.push_back(object.name);

    if (!node.kind.empty()) {
        node.bounds = object.contentBounds();
        const bool failedToLoad = node.kind == "image" && node.bounds.empty();
        // Something without a size, such as an empty text, still gets a place to be found at. An
        // image without one is left out instead.
        if (node.bounds.empty()) node.bounds.include(object.contentPosition());
        if (!failedToLoad) nodes.push_back(node);
    }
    if (const Group* group = object.asGroup()) {
        // Children are visited even if their parent was not listed, since they may show without
        // it.
        for (DisplayObject* child : group->children()) collect(*child, node, nodes);
    }
}

} // namespace

bool Query::matches(const Node& node) const {
    // An empty field matches anything, so a query with no fields fits every node.
    return (kind.empty() || node.kind == kind) && (text.empty() || node.text == text) &&
           (animation.empty() || node.animation == animation) &&
           (file.empty() || (node.file && node.file->find(file) != std::string::npos)) &&
           (item.empty() || std::ranges::count(node.items, item) > 0);
}

std::string Query::describe() const {
    std::string words;
    for (const auto& [field, value] :
         {std::pair{"kind", kind}, {"file", file}, {"text", text}, {"animation", animation}, {"item", item}}) {
        if (!value.empty()) words += fmt::format("{}{} \"{}\"", words.empty() ? "" : ", ", field, value);
    }
    return words;
}

std::vector<Node> visibleNodes(Group& root) {
    std::vector<Node> nodes;
    collect(root, {}, nodes);
    return nodes;
}

} // namespace pimbella::drive
