#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace pimbella {

class DragHint;
class SceneLayer;
class TraceableShape;
struct TraceEvent;

/// The child traces the country's outline with a finger, or several outlines one after the other.
class TraceShapes : public GameAbstract {
public:
    static constexpr const char* kModule = "language.traceshapes";

    explicit TraceShapes(const ItemSetup& setup);

private:
    void nextIteration() override;
    void nextShape();
    void showHint();
    void shapeCallback(const TraceEvent& event);
    void finishShape();
    void celebrate();
    void createResult(const XmlNode& element);
    void showHiddenItems(const XmlNode& layer);

    Group& results;
    XmlNode puzzle;
    std::vector<XmlNode> shapes;
    std::size_t shapeIndex = 0;
    Handle<TraceableShape> outline;
    Handle<SceneLayer> hiddenItems;
    Handle<DragHint> pInstructions;
};

} // namespace pimbella
