#include "saves/documents.hpp"
#include "specialgames/animalreserve/savedgamesmanager.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace pimbella {
namespace {

using std::chrono::nanoseconds;
using RealClock = std::chrono::steady_clock;

constexpr int kKills = 200;

/// When the copy of the process is killed: at a moment of the save, or while it holds its nth draft unrenamed.
struct Moment {
    nanoseconds time{};
    int draft = 0;
};

/// The copy's side of the pipes: it tells of each draft, then waits to be let on (or killed).
int toParent = -1;
int fromParent = -1;
constexpr char kDraft = 'd';
constexpr char kDone = 'e';

void tell(char what) {
    if (write(toParent, &what, 1) != 1) _exit(1);
}

void holdTheDraft() {
    tell(kDraft);
    char ignored = 0;
    if (read(fromParent, &ignored, 1) != 1) _exit(1);
}

void armTimer(nanoseconds time) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec when{.it_value = {.tv_sec = time / 1s, .tv_nsec = (time % 1s).count() | 1}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) _exit(1);
}

/// Lets the copy go past its drafts until the one to be killed at. False when it finished the save first.
bool waitForDraft(int draft, int fromChild, int toChild) {
    for (int seen = 1;; ++seen) {
        char what = 0;
        if (read(fromChild, &what, 1) != 1 || what != kDraft) return false;
        if (seen == draft) return true;
        if (write(toChild, &what, 1) != 1) return false;
    }
}

/// Runs `work` in a copy of this process, which is killed at that moment, wherever it has got to.
void runUntilKilled(Moment moment, const std::function<void()>& work) {
    int up[2];
    int down[2];
    ASSERT_EQ(pipe2(up, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(down, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        toParent = up[1];
        fromParent = down[0];
        if (moment.draft > 0) {
            engine::Files::draftWritten = holdTheDraft;
        } else {
            armTimer(moment.time);
        }
        work();
        tell(kDone);
        for (;;) pause();
    }
    close(up[1]);
    close(down[0]);
    if (moment.draft > 0) {
        EXPECT_TRUE(waitForDraft(moment.draft, up[0], down[1])) << "the save wrote fewer drafts than it did before";
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(up[0]);
    close(down[1]);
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
    int drafts;
};

int draftsWritten = 0;

std::vector<Outcome> rehearse(const std::vector<Save>& saves) {
    const Driver driver({.startScene = scene::kCopyright});
    std::vector<Outcome> outcomes;
    engine::Files::draftWritten = [] { ++draftsWritten; };
    for (const Save& save : saves) {
        draftsWritten = 0;
        const auto start = RealClock::now();
        save.run(driver.app());
        const nanoseconds time = RealClock::now() - start;
        outcomes.push_back({documentsIn(driver.options().documents), time, draftsWritten});
    }
    engine::Files::draftWritten = nullptr;
    return outcomes;
}

// Every other kill lands at a random moment of the save. The rest land, in turn, on each of its drafts while it is
// written but not yet renamed, which a kill at a random moment seldom finds when the disk is quick.
TEST(Saves, AKillAtAnyMomentLeavesEveryFileOldOrNew) {
    const std::vector<Save> saves = everySave();
    const std::vector<Outcome> outcomes = rehearse(saves);
    const Driver driver({.startScene = scene::kCopyright});
    const std::string& directory = driver.options().documents;
    Random random(1);
    int kills = 0;
    int atRandom = 0;
    int inMidWrite = 0;
    int inMidWriteAtRandom = 0;

    for (std::size_t i = 0; i < saves.size(); ++i) {
        const Documents before = documentsIn(directory);
        ASSERT_NE(before, outcomes[i].documents) << saves[i].what << " saves nothing";
        ASSERT_GT(outcomes[i].drafts, 0) << saves[i].what << " writes no draft";
        for (int held = 0; kills * saves.size() < kKills * (i + 1); ++kills) {
            Moment moment;
            if (kills % 2 == 0) {
                moment.time = std::chrono::duration_cast<nanoseconds>(outcomes[i].time * random.real(0, 1.5F));
            } else {
                moment.draft = held++ % outcomes[i].drafts + 1;
            }
            SCOPED_TRACE(moment.draft > 0
                             ? fmt::format("killed at draft {} of saving {}", moment.draft, saves[i].what)
                             : fmt::format("killed {} us into saving {}", moment.time / 1us, saves[i].what));
            runUntilKilled(moment, [&] { saves[i].run(driver.app()); });

            const Documents found = documentsIn(directory);
            const bool midWrite = std::ranges::any_of(found, isDraft);
            inMidWrite += midWrite ? 1 : 0;
            if (moment.draft > 0) {
                EXPECT_TRUE(midWrite) << "no draft was left";
            } else {
                ++atRandom;
                inMidWriteAtRandom += midWrite ? 1 : 0;
            }
            expectOldOrNew(found, before, outcomes[i].documents);
            expectTheNextRunFindsAllWell(directory);
            replaceDocuments(directory, before);
        }
        saves[i].run(driver.app());
    }
    fmt::print("{} kills, {} of them mid-write, with a draft not yet renamed ({} of the {} at random moments)\n", kills,
               inMidWrite, inMidWriteAtRandom, atRandom);
}

} // namespace
} // namespace pimbella
