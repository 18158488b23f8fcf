#include "drive/answers.hpp"
#include "drive/explorer.hpp"
#include "engine/storage/json.hpp"

#include <gmock/gmock.h>

#include <future>

namespace pimbella {
namespace {

using testing::IsEmpty;

/// What a child sees and hears as each game of the book appears.
struct BookRun {
    std::vector<Json> stages;     ///< The time, and every node shown, as each game appears.
    std::vector<Bitmap> pictures; ///< The screen at those moments.
    drive::Journal journal;
};

enum class Threads { None, Usual, HeldBack };

BookRun playBook(const std::string& country, Threads threads) {
    Driver driver({.startScene = scene::kWorldMap, .preparationThreads = threads == Threads::None ? 0 : 1});
    // A worker stuck on other work: the book cannot count on anything being ready when it needs it.
    std::promise<void> release;
    if (threads == Threads::HeldBack) {
        driver.engine().textures.workers().post([held = release.get_future().share()] { held.wait(); });
    }
    driver.drawEvery(1);
    BookRun run;
    const auto record = [&] {
        Json nodes = Json::array();
        for (const drive::Node& node : driver.findAll()) nodes.push_back(drive::toJson(node));
        run.stages.push_back(Json::array({drive::stateOf(driver), nodes}));
        run.pictures.push_back(driver.engine().screen.screenshot());
    };

    Explorer child(driver);
    child.travelTo(country);
    for (const auto& [game, play] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"flaggame", [&] { child.traceOutline(); }},
             {"continentgame", [&] { child.paintFlag(); }},
             {"placegame", [&] { child.touchContinent(); }}}) {
        play();
        child.waitForGame(game);
        record();
    }
    child.placeCountry();
    driver.waitForScene(scene::kGameCompleted);
    record();
    release.set_value();
    run.journal = driver.takeLog();
    return run;
}

TEST(Preparation, HowSoonTheNextGameIsReadyChangesNothingThatTheChildSeesOrHears) {
    const BookRun alone = playBook("japan", Threads::None);
    EXPECT_THAT(alone.journal.missing, IsEmpty());
    ASSERT_EQ(alone.stages.size(), 4);
    for (const Threads threads : {Threads::Usual, Threads::HeldBack}) {
        const BookRun run = playBook("japan", threads);
        EXPECT_EQ(run.stages, alone.stages);
        EXPECT_EQ(run.journal, alone.journal);
        ASSERT_EQ(run.pictures.size(), alone.pictures.size());
        for (std::size_t i = 0; i < run.pictures.size(); ++i) EXPECT_TRUE(run.pictures[i] == alone.pictures[i]) << i;
    }
}

} // namespace
} // namespace pimbella
