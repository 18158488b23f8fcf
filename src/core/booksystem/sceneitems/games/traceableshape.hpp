#pragma once

#include "core/booksystem/sceneitems/games/tracerules.hpp"
#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella {

struct TraceEvent {
    enum class Type { StartPath, ActivateNextPoint, PathCompleted, Completed, Wrong };
    enum class Cause { None, LiftedOutside, MovedOutside, WrongDirection };

    Type type;
    Cause cause = Cause::None;
};

/// An outline that a finger follows from point to point, path after path, inside a band. A stroke that goes astray
/// turns red, and a moment later is taken back to the last point reached. Its origin is the centre of its box.
class TraceableShape : public Group {
public:
    struct Source {
        XmlNode shape;
        XmlNode referencePoints;
        std::string resourcePath;
        std::string shapesPath; ///< Inside `resourcePath`.
        Root basePath = Root::Resources;
    };

    TraceableShape(Engine& engine, const Source& source);

    /// Makes the first point pulse.
    void startTracing() { activate(0); }

    const TraceShapeData& shapeData() const { return pShapeData; }

    Signal<const TraceEvent&> onEvent;

private:
    struct Point {
        Image* image;
        std::optional<std::size_t> strokesWhenPassed;
    };

    struct Stroke {
        Line* line;
        Circle* cap;
    };

    struct Path {
        std::vector<Point> points;
        std::vector<Stroke> strokes;
    };

    void addPath(const std::vector<Vec2>& points, const Source& source);
    void onTouchPoint(const Touch& touch);
    void onShapeTouch(const Touch& touch);
    void onBackgroundTouch(const Touch& touch);
    void activateNextPoint();
    void activate(std::size_t point);
    void deactivate();
    void fadePoint(Image& image);
    void wrongTrace(TraceEvent::Cause cause);
    void restartShapeFromLastPoint();
    void changeTraceColor(Color color);

    bool finished() const { return pCurrentPath >= pPaths.size(); }
    Path& path() { return pPaths[pCurrentPath]; }

    TraceShapeData pShapeData;
    std::vector<Path> pPaths;
    std::size_t pCurrentPath = 0;
    std::size_t pCurrentPoint = 0; ///< The active point, which the finger has to reach next.
    bool pTracing = false;
    int pDirectionSamples = 0;  ///< Moves inside the band since that point became active.
    std::vector<Vec2> pKidPath; ///< The finger's way since it last came down on an active point.
    Timer pTimer{*this};
};

} // namespace pimbella
