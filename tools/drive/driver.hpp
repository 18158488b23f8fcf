#pragma once

#include "app/launch.hpp"
#include "drive/journal.hpp"
#include "drive/nodes.hpp"
#include "engine/storage/temporarydirectory.hpp"

namespace pimbella::drive {

/// The whole app, off screen, played by hand on the engine's clock as fast as the machine allows. Positions are in
/// content units. Whatever cannot do as it is told throws, saying why, which fails a test on the spot.
///
///     Driver driver({.startScene = scene::kMainMenu});
///     driver.tap({.item = "stickers"});
///     driver.waitForScene(scene::kAlbum);
///     EXPECT_THAT(driver.log().missing, IsEmpty());
class Driver {
public:
    explicit Driver(LaunchOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Closes the app as closing its window does, and starts it again on the same documents directory.
    void restart();

    /// As `restart`, but the app is killed without warning.
    void restartAfterKill();

    App& app() const { return *app_; }
    Engine& engine() const { return app_->engine; }
    const LaunchOptions& options() const { return options_; }

    // Time. Only these, `tap`, `drag` and `stroke` move the clock.
    void step();
    void wait(Millis time); ///< Rounded up to whole steps.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, Millis limit = 10s);
    void waitForScene(std::string_view name, Millis limit = 10s); ///< A scene or an overlay, and the end of its fade.
    Node waitFor(const Query& query, Millis limit = 10s);
    Millis now() const;

    // Drawing. Unless asked, the driver draws nothing.
    FrameCost draw();          ///< Waits for the pixels.
    void drawEvery(int steps); ///< Takes the place of `afterStep`.
    std::function<void()> afterStep;

    // Input.
    void down(Vec2 at, int finger = 1);
    void move(Vec2 to, int finger = 1);
    void up(Vec2 at, int finger = 1);
    void cancel(Vec2 at, int finger = 1);
    void tap(Vec2 at);
    void tap(const Query& query) { tap(centreOf(query)); }
    void drag(Vec2 from, Vec2 to, Millis time = 300ms);
    void stroke(std::span<const Vec2> points); ///< Down on the first, one more each step, up on the last.
    void tilt(float x, float y);
    void shake();
    void back();
    void suspend();

    /// Changes scene at once, as the app itself would.
    void gotoScene(const std::string& name, const SceneParams& params = {});

    // What is on screen.
    std::string scene() const;
    std::optional<std::string> overlay() const;
    bool exited() const;
    std::vector<Node> findAll(const Query& query = {}) const;
    bool sees(const Query& query) const { return !findAll(query).empty(); }
    Node find(const Query& query) const;     ///< The one in front.
    Vec2 centreOf(const Query& query) const; ///< Of the node in front, or of the whole item when only that is named.
    void shot(const std::string& path) const;

    /// Everything since the start, or since the last `takeLog`.
    const Journal& log() const { return journal_; }
    Journal takeLog();

    /// How long the last change of scene or overlay, and the last step, took in real time, in milliseconds.
    double lastBuildMs() const { return lastBuildMs_; }
    double lastStepMs() const { return lastStepMs_; }

private:
    void start();

    TemporaryDirectory freshDocuments_;
    LaunchOptions options_;
    Journal journal_;
    Duration sinceFirstStart_{};
    std::chrono::steady_clock::time_point buildStart_;
    double lastBuildMs_ = 0;
    double lastStepMs_ = 0;
    Owner listeners_;
    std::unique_ptr<App> app_;
};

} // namespace pimbella::drive

namespace pimbella {
using drive::Driver;
}
