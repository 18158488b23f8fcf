#pragma once

#include "content/tour.hpp"

#include <set>

namespace pimbella {

/// Judges the texts on screen by where the engine has put their letters, and by the pixels of what lies around them.
class OverflowFinder {
public:
    explicit OverflowFinder(Engine& engine) : engine(engine) {}

    /// One line for each text that breaks a word, is too small to read, leaves the screen, touches another text, is
    /// partly covered, or runs off the panel or button that it stands on.
    std::vector<std::string> faults(Lettering lettering);

    std::set<std::string> judged; ///< Every text so far.

private:
    using Nodes = std::span<const drive::Node>;

    std::optional<std::string> faultOf(Nodes nodes, std::size_t index, Lettering lettering);
    const drive::Node* frontmostAt(Nodes nodes, Vec2 point);
    bool isSolidAt(const drive::Node& node, Vec2 point);

    Engine& engine;
    std::map<std::string, std::optional<Bitmap>> pictures;
};

} // namespace pimbella
