#include "saves/documents.hpp"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace pimbella {
namespace {

/// While it lives, every write fails after a few bytes, as when the disk has just filled up.
class FullDisk {
public:
    explicit FullDisk(const std::string& /*directory*/) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit few{.rlim_cur = 1, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};

/// While it lives, the directory cannot be changed, not even by root, who gives up the right to ignore that.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(std::string path) : directory(std::move(path)) {
        chmod(directory.c_str(), S_IRUSR | S_IXUSR);
        syscall(SYS_capget, &header, usual.data());
        Rights fewer = usual;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, fewer.data());
    }

    ~ReadOnlyDirectory() {
        syscall(SYS_capset, &header, usual.data());
        chmod(directory.c_str(), S_IRWXU);
    }

private:
    using Rights = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    std::string directory;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    Rights usual{};
};

template <class Trouble>
void expectPlayGoesOn(const Documents& before) {
    const TemporaryDirectory directory;
    replaceDocuments(directory.path(), before);
    std::optional<Driver> driver;
    {
        const Trouble trouble(directory.path());
        driver.emplace(LaunchOptions{.documents = directory.path()});
        playEverythingThatSaves(*driver);
    }
    EXPECT_THAT(driver->log().messages, testing::Contains(testing::HasSubstr("Cannot save")));
    EXPECT_THAT(driver->log().missing, testing::IsEmpty());
    EXPECT_TRUE(documentsIn(directory.path()) == before);

    // Once the trouble is over, the next save brings along what could not be saved before.
    driver->app().gProgressManager.completeGame("chile");
    driver->restart();
    EXPECT_TRUE(driver->app().gProgressManager.isGameCompleted("kenya"));
}

TEST(Saves, TheChildPlaysOnWithAFullDiskAndLosesNothingOld) {
    expectPlayGoesOn<FullDisk>({});
    expectPlayGoesOn<FullDisk>(documentsOfAChild());
}

TEST(Saves, TheChildPlaysOnWithReadOnlyDocuments) {
    expectPlayGoesOn<ReadOnlyDirectory>({});
    expectPlayGoesOn<ReadOnlyDirectory>(documentsOfAChild());
}

} // namespace
} // namespace pimbella
