/*
 * Follows a finger along the paths of a shape, point by point, and reports the progress through
 * onEvent. A touch can pass three listeners in turn: the awaited point's picture, which starts the
 * tracing or moves on to the next point; the band, which draws strokes and checks their direction;
 * and the box beneath, which takes moves and lifts as mistakes. The last two act only while
 * pTracing is true. A mistake colours the path's strokes, and after a delay the tracing falls back
 * by one point.
 */
#include "core/booksystem/sceneitems/games/traceableshape.hpp"

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/storage/json.hpp"

namespace pimbella {

namespace {

using Type = TraceEvent::Type;
using Cause = TraceEvent::Cause;

constexpr float kStrokeWidth = 50;
constexpr Color kTracingColor{0, 0.5F, 0.71F};
constexpr Color kFinishedColor = Color::hex(0x1da70b);
constexpr Color kWrongColor{0.8F, 0, 0};
constexpr float kPulseScale = 1.1F;
constexpr Millis kRestartDelay = 1000ms;

} // namespace

TraceableShape::TraceableShape(Engine& engine, const Source& source) : Group(engine) {
    const auto file = [&](const std::string& name) {
        return FileRef{source.resourcePath + source.shapesPath + name, source.basePath};
    };
    const std::string id = source.shape.text("id");
    const Size box = sizeOf(source.shape).value_or(Size{});
    pShapeData = parseTraceShape(loadJson(engine.files, file(id + ".json")).value_or(Json()));

    // The box lies beneath the band and hears only what the band's mask leaves out, which is what
    // happens outside the shape.
    addHitArea(box).onTouch([this](const Touch& touch) {
        if (pTracing) onBackgroundTouch(touch);
        return false;
    });
    Rect& band = addHitArea(box);
    if (!pShapeData.mask.empty()) band.setMask(file(pShapeData.mask));
    // The band takes even the touches that it ignores. Passed on, a finger lifted inside the shape
    // would reach the box and count as LiftedOutside.
    band.onTouch([this](const Touch& touch) {
        if (pTracing && touch.moved()) onShapeTouch(touch);
        return true;
    });
    addImage(file("placeholders/placeholder_" + id + ".png"), box);
    for (const std::vector<Vec2>& points : pShapeData.paths) addPath(points, source);
}

void TraceableShape::addPath(const std::vector<Vec2>& points, const Source& source) {
    const XmlNode progressPoint = source.referencePoints.child("progresspoint");
    const XmlNode endPoint = source.referencePoints.child("endpoint");
    Path& added = pPaths.emplace_back();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool last = i + 1 == points.size();
        const FileRef picture{source.resourcePath + (last ? endPoint : progressPoint).value(), source.basePath};
        Image& image = addImage(picture, sizeOf(progressPoint).value_or(Size{}), points[i]);
        // Each picture points towards the next point; the last has none to point to and stays
        // unturned.
        if (!last) image.rotation = (points[i + 1] - points[i]).angle();
        image.visible = false;
        added.points.push_back({&image});
    }
}

void TraceableShape::onTouchPoint(const Touch& touch) {
    if (touch.began()) {
        pTracing = true;
        // onShapeTouch reads the last entry, so the path needs one before any move is drawn.
        pKidPath = {contentToLocal(touch.position)};
        onEvent.emit({Type::StartPath});
    }
    // The press itself passes the point: a finger put down on point 0 brings up point 1 at once.
    if (pTracing && !touch.released()) activateNextPoint();
}

void TraceableShape::onShapeTouch(const Touch& touch) {
    const std::array piece{pKidPath.back(), contentToLocal(touch.position)};
    pKidPath.push_back(piece[1]);
    // The circle's radius is half the stroke's width, which rounds the joint between two lines.
    path().strokes.push_back(
        {&addLine(piece, kStrokeWidth, kTracingColor), &addCircle(kStrokeWidth / 2, piece[1], kTracingColor)});

    // A restart can leave a finger tracing towards a path's first point, to which no way leads.
    const std::vector<Vec2>& points = pShapeData.paths[pCurrentPath];
    const Vec2 way = pCurrentPoint > 0 ? points[pCurrentPoint] - points[pCurrentPoint - 1] : Vec2{};
    if (isHeadingAway(pKidPath, pDirectionSamples++, way)) wrongTrace(Cause::WrongDirection);
}

void TraceableShape::onBackgroundTouch(const Touch& touch) {
    // A touch that merely begins outside is no mistake yet; its first move or its lift is.
    if (!touch.began()) wrongTrace(touch.moved() ? Cause::MovedOutside : Cause::LiftedOutside);
}

void TraceableShape::activateNextPoint() {
    // Remembers how much was drawn up to this point, so that a restart knows which strokes to
    // keep.
    path().points[pCurrentPoint].strokesWhenPassed = path().strokes.size();
    deactivate();
    if (pCurrentPoint + 1 < path().points.size()) return activate(pCurrentPoint + 1);

    // Colours the path just finished, so it must run before pCurrentPath moves on.
    changeTraceColor(kFinishedColor);
    // The same touch goes on to the band, which would otherwise draw on the next path, or look for
    // one past the last.
    pTracing = false;
    ++pCurrentPath;
    // After the last path this only resets the counters, as activate returns early. The event
    // follows, so listeners find the new state.
    activate(0);
    onEvent.emit({finished() ? Type::Completed : Type::PathCompleted});
}

void TraceableShape::activate(std::size_t point) {
    pCurrentPoint = point;
    pDirectionSamples = 0;
    if (finished() || path().points.empty()) return;

    Image& image = *path().points[point].image;
    image.visible = true;
    image.toFront().onTouch([this](const Touch& touch) {
        onTouchPoint(touch);
        return false; // The band, or what lies outside it, judges the same touch.
    });
    fadePoint(image);
    // A restart that falls back to a later point than the first raises this event again.
    if (point > 0) onEvent.emit({Type::ActivateNextPoint});
}

void TraceableShape::deactivate() {
    Image& image = *path().points[pCurrentPoint].image;
    image.visible = false;
    // Cancelling ends the endless pulse, and without the clearing a point activated again would
    // have two listeners.
    image.cancelTweens().clearListeners();
}

void TraceableShape::fadePoint(Image& image) {
    // Each tween starts the next on completion, so the scale swings between 1 and 1.1 until
    // deactivate cancels it.
    image.tween({.scale = image.xScale >= kPulseScale ? 1 : kPulseScale, .time = 500ms, .onComplete = [this, &image] {
                     fadePoint(image);
                 }});
}

void TraceableShape::wrongTrace(Cause cause) {
    changeTraceColor(kWrongColor);
    // Keeps the box and the band from reporting the same slip again while the finger moves on.
    pTracing = false;
    pTimer.restart(kRestartDelay, [this] { restartShapeFromLastPoint(); });
    onEvent.emit({Type::Wrong, cause});
}

void TraceableShape::restartShapeFromLastPoint() {
    // The awaited point still answers during the delay, so the shape may have been completed by
    // now. This test comes first because path() has nothing to give after the last path.
    if (finished()) return engine().log.write("Error Tracing 2");
    if (path().points.empty()) return engine().log.write("Error Tracing 3");

    deactivate();
    const std::size_t target = pCurrentPoint > 0 ? pCurrentPoint - 1 : 0;
    std::vector<Stroke>& strokes = path().strokes;
    // With point 2 awaited, 20 strokes drawn and 12 of them there when point 1 was passed, the
    // target is 1 and the last 8 go. A first point not yet passed has no count, and all strokes
    // stay.
    const std::size_t kept = path().points[target].strokesWhenPassed.value_or(strokes.size());
    for (; strokes.size() > kept; strokes.pop_back()) {
        strokes.back().cap->remove();
        strokes.back().line->remove();
    }
    // The strokes that stay still have the colour of the mistake.
    changeTraceColor(kTracingColor);
    activate(target);
}

void TraceableShape::changeTraceColor(Color color) {
    for (const Stroke& stroke : path().strokes) stroke.line->stroke.color = stroke.cap->fill.color = color;
}

} // namespace pimbella
