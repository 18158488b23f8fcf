#include "engine/display/screen.hpp"

#include "engine/display/group.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/damage.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {

/// Scattered changes are drawn in at most this many passes. Each pass runs through all the vertices of the batches it
/// meets, so a frame of many vertices is drawn in fewer: about this many vertices in all.
constexpr std::size_t kMostRects = 8;
constexpr std::size_t kVerticesOfAllPasses = 60'000;

/// How many frames are drawn whole, uncompared, after one that changed everywhere.
constexpr int kUncomparedAfterWhole = 3;

DrawList record(const DisplayObject& object, const Box& region, float pixelsPerUnit, Color background) {
    const auto pixels = [&](float units) {
        return static_cast<int>(std::lround(std::clamp(units * pixelsPerUnit, 1.0F, float{kLargestPicture})));
    };
    const int width = pixels(region.width());
    const int height = pixels(region.height());
    Canvas canvas(width, height, background, pixelsPerUnit);
    if (region.width() > 0 && region.height() > 0) {
        const Transform fit = Transform::scaling(static_cast<float>(width) / region.width(),
                                                 static_cast<float>(height) / region.height());
        object.renderInPlace(canvas, canvas.begin(fit * Transform::translation({-region.xMin, -region.yMin})));
    }
    return canvas.finish();
}

} // namespace

Screen::Screen(const Group& stage, Size content, Size window, std::string title, bool offScreen)
    : stage_(stage), content_(content), initialSize_(window), title_(std::move(title)), offScreen_(offScreen) {
    if (!offScreen_) renderer();
}

Screen::~Screen() = default;

Window& Screen::window() {
    if (!window_) window_ = std::make_unique<Window>(title_, initialSize_, offScreen_);
    return *window_;
}

Renderer& Screen::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(window());
    return *renderer_;
}

Size Screen::pixelSize() const {
    return offScreen_ ? initialSize_ : window_->pixelSize();
}

float Screen::pixelsPerUnit() const {
    const Size pixels = pixelSize();
    return std::min(pixels.width / content_.width, pixels.height / content_.height);
}

Transform Screen::toPixels() const {
    const Size pixels = pixelSize();
    const float scale = pixelsPerUnit();
    const Vec2 bars = Vec2{pixels.width, pixels.height} / 2 - centre() * scale;
    return {scale, 0, 0, scale, std::round(bars.x), std::round(bars.y)};
}

Vec2 Screen::pixelToContent(Vec2 pixel) const {
    return toPixels().inverse().value_or(Transform{}).apply(pixel);
}

DrawList Screen::recordFrame() const {
    const Size pixels = pixelSize();
    Canvas canvas(static_cast<int>(pixels.width), static_cast<int>(pixels.height), kBlack, pixelsPerUnit());
    DrawState state = canvas.begin(toPixels());
    state.clip = state.transform.apply(bounds());
    stage_.render(canvas, state);
    return canvas.finish();
}

void Screen::prepareWhole(DisplayObject& object) {
    toPrepare_.emplace_back(&object, object.lifeToken());
}

void Screen::prepareWaiting() {
    for (const auto& [object, alive] : std::exchange(toPrepare_, {})) {
        if (alive.expired()) continue;
        const Size pixels = pixelSize();
        Canvas canvas(static_cast<int>(pixels.width), static_cast<int>(pixels.height), kBlack, pixelsPerUnit());
        DrawState state = canvas.begin(toPixels() * object->toContent());
        state.clip = toPixels().apply(bounds());
        object->renderInPlace(canvas, state);
        renderer().prepare(canvas.finish());
    }
}

FrameCost Screen::draw() {
    // First what is about to be shown, as drawing it will: with mipmaps made from the pictures' own pixels, where
    // they are drawn small.
    renderer().trimHeapOnceSettled();
    prepareWaiting();
    if (beforeDrawing) beforeDrawing(renderer());
    DrawList frame = recordFrame();
    Renderer& gpu = renderer();
    if (fullRedraw) {
        gpu.draw(frame);
        last_.reset();
        return {.drawCalls = frame.batches.size(), .damaged = 1, .shown = true};
    }

    using Keeping = Renderer::Keeping;
    const Keeping keeping = keepingNow();
    SeenFrame seen(std::move(frame));
    const DrawList& now = seen.list();
    const bool newSize = !last_ || last_->list().width != now.width || last_->list().height != now.height;
    const bool kept = !newSize && gpu.keepsFrameOf(now, keeping);
    const std::size_t passes = std::clamp<std::size_t>(kVerticesOfAllPasses / (now.vertices.size() + 1), 1, kMostRects);
    // Where everything moves, as when the reserve is dragged, the comparison takes half a millisecond a frame to
    // find it all changed. So after it finds that, the next few frames are drawn whole without one.
    const bool compared = kept && uncompared_ == 0;
    uncompared_ = compared ? 0 : std::max(uncompared_ - 1, 0);
    const std::vector<PixelRect> damage = compared ? findDamage(*last_, seen, passes) : std::vector{now.whole()};
    if (compared && damage.size() == 1 && damage.front() == now.whole()) uncompared_ = kUncomparedAfterWhole;
    FrameCost cost{.damaged = damagedShare(damage, now)};
    if (!damage.empty()) cost.drawCalls = gpu.drawDamaged(now, damage, keeping);

    // A new size is swapped in whole, which lets the window take it; so is every changed frame where the window can
    // show nothing less.
    const bool again = std::exchange(showAgain_, false);
    swap_ = newSize || (keeping == Keeping::InCopy && (again || !damage.empty()));
    if (swap_ && keeping == Keeping::InCopy && !offScreen_) gpu.showKept();
    toShow_ = swap_ || again ? std::vector{now.whole()} : damage;
    cost.shown = !toShow_.empty();
    last_.emplace(std::move(seen));
    return cost;
}

void Screen::present() {
    if (fullRedraw) return window().present();
    if (!swap_) return window().present(toShow_);
    window().present();
    renderer().forgetBackBuffer();
}

Renderer::Keeping Screen::keepingNow() {
    if (keeping) return *keeping;
    return window().presentsParts() ? Renderer::Keeping::InBackBuffer : Renderer::Keeping::InCopy;
}

Bitmap Screen::keptFrame() {
    return renderer().readKept(keepingNow());
}

Bitmap Screen::screenshot() {
    return renderer().readBack(recordFrame());
}

Bitmap Screen::capture(const Box& region, std::optional<float> pixelsPerUnit) {
    return renderer().readBack(record(stage_, region, pixelsPerUnit.value_or(this->pixelsPerUnit()), kBlack));
}

Bitmap Screen::capture(const DisplayObject& object, const Box& region, std::optional<float> pixelsPerUnit) {
    return renderer().readBack(record(object, region, pixelsPerUnit.value_or(this->pixelsPerUnit()), kClear));
}

TextureRef Screen::snapshot(const DisplayObject& object, const Box& region, Color background) const {
    return Texture::fromDrawList(record(object, region, pixelsPerUnit(), background));
}

} // namespace engine
