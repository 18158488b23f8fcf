#pragma once

#include "core/prelude.hpp"

namespace pimbella::drive {

/// One visible thing on screen, as it was when the tree was listed.
struct Node : Description {
    Box bounds;
    float alpha = 1;                ///< With its ancestors'.
    std::vector<std::string> items; ///< The layout items that hold it, the nearest last.
    Handle<DisplayObject> object;

    Vec2 centre() const { return bounds.centre(); }
};

/// What to look for. A node must fit every field that is given.
struct Query {
    std::string_view kind;
    std::string_view file; ///< Any part of the name, such as "play.png".
    std::string_view text;
    std::string_view animation;
    std::string_view item; ///< Any layout item that holds the node.

    bool matches(const Node& node) const;
    std::string describe() const;
    bool operator==(const Query&) const = default;
};

/// What is not hidden and not fully transparent, back to front, without the groups.
std::vector<Node> visibleNodes(Group& root);

} // namespace pimbella::drive
