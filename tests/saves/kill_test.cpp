#include "saves/documents.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace pimbella {
namespace {

using std::chrono::nanoseconds;
using RealClock = std::chrono::steady_clock;

constexpr int kKills = 200;

/// Runs `work` in a copy of this process, which the system kills after that time, wherever it has got to.
void runUntilKilled(nanoseconds time, const std::function<void()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec when{.it_value = {.tv_sec = time / 1s, .tv_nsec = (time % 1s).count() | 1}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
            _exit(1);
        work();
        for (;;) pause();
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

bool isDraft(const Documents::value_type& file) {
    return file.first.starts_with(".saving-");
}

void expectOldOrNew(Documents found, const Documents& before, const Documents& after) {
    std::erase_if(found, isDraft);
    const auto bytesOf = [](const Documents& documents, const std::string& name) {
        return documents.contains(name) ? std::optional(documents.at(name)) : std::nullopt;
    };
    for (const Documents& documents : {found, before}) {
        for (const auto& [name, ignored] : documents) {
            const auto bytes = bytesOf(found, name);
            EXPECT_TRUE(bytes == bytesOf(before, name) || bytes == bytesOf(after, name)) << name << " is neither";
        }
    }
    for (const std::string& name : listedFiles(found)) EXPECT_TRUE(found.contains(name)) << name << " is only listed";
}

void expectTheNextRunFindsAllWell(const std::string& directory) {
    const Driver next({.documents = directory, .startScene = scene::kReload});
    dressup::SavedPicturesManager(next.engine()).load();
    const reserve::SavedGamesManager reserves(next.engine().files);
    for (const auto& file : documentsIn(directory)) {
        EXPECT_FALSE(isDraft(file) || file.first.ends_with(".damaged")) << file.first;
    }
}

/// What one save makes of the documents when it is left in peace.
struct Outcome {
    Documents documents;
    nanoseconds time;
};

std::vector<Outcome> rehearse(const std::vector<Save>& saves) {
    const Driver driver({.startScene = scene::kCopyright});
    std::vector<Outcome> outcomes;
    for (const Save& save : saves) {
        const auto start = RealClock::now();
        save.run(driver.app());
        const nanoseconds time = RealClock::now() - start;
        outcomes.push_back({documentsIn(driver.options().documents), time});
    }
    return outcomes;
}

TEST(Saves, AKillAtAnyMomentLeavesEveryFileOldOrNew) {
    const std::vector<Save> saves = everySave();
    const std::vector<Outcome> outcomes = rehearse(saves);
    const Driver driver({.startScene = scene::kCopyright});
    const std::string& directory = driver.options().documents;
    Random random(1);
    int kills = 0;
    int inMidWrite = 0;

    for (std::size_t i = 0; i < saves.size(); ++i) {
        const Documents before = documentsIn(directory);
        ASSERT_NE(before, outcomes[i].documents) << saves[i].what << " saves nothing";
        for (; kills * saves.size() < kKills * (i + 1); ++kills) {
            const auto moment = std::chrono::duration_cast<nanoseconds>(outcomes[i].time * random.real(0, 1.5F));
            SCOPED_TRACE(fmt::format("killed {} us into saving {}", moment / 1us, saves[i].what));
            runUntilKilled(moment, [&] { saves[i].run(driver.app()); });

            const Documents found = documentsIn(directory);
            inMidWrite += std::ranges::any_of(found, isDraft) ? 1 : 0;
            expectOldOrNew(found, before, outcomes[i].documents);
            expectTheNextRunFindsAllWell(directory);
            replaceDocuments(directory, before);
        }
        saves[i].run(driver.app());
    }
    fmt::print("{} kills, {} of them with a file half written\n", kills, inMidWrite);
    EXPECT_GT(inMidWrite, 0);
}

} // namespace
} // namespace pimbella
