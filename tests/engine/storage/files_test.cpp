/*
 * These tests drive Files against real directories made by Sandbox, and look at the disk itself as
 * well as at what the calls return. FileRef picks the root: inDocuments and inTemporary give
 * writable places, while a bare name means the resources. The two failure tests share
 * saveOnFullDisk, which squeezes the process's file size limit around one save. Tests about a
 * later or parallel run build a second Files on the same directories.
 */
#include "engine/storage/sandbox.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

struct Storage : testing::Test, Sandbox {
    std::vector<std::string> documentNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents)) names.push_back(entry.path().filename());
        return names;
    }

    /// Saves 100 bytes on a disk with room for 10. Unless the signal is ignored, that kills the process.
    bool saveOnFullDisk(const FileRef& file) const {
        // Only the soft limit drops to 10, because a process without privileges could not raise
        // the hard one again. The old limit returns before the method does, so later writes are
        // not cut short.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool saved = files.write(file, std::string(100, 'x'));
        setrlimit(RLIMIT_FSIZE, &usual);
        return saved;
    }
};

TEST_F(Storage, SavesReadsAndRemovesBytes) {
    for (const FileRef& file : {inDocuments("photos/a..b.jpg"), inTemporary("baked.png")}) {
        // The s suffix keeps all seven bytes; a plain literal would end at the embedded null.
        ASSERT_TRUE(files.write(file, "one\0two"s));
        EXPECT_EQ(files.read(file), "one\0two"s);
        // remove gives nothing on success and the error text on failure, so EXPECT_TRUE on its
        // result in the next test means that the removal was refused.
        EXPECT_EQ(files.remove(file), std::nullopt);
        EXPECT_EQ(files.remove(file), "No such file or directory");
        EXPECT_EQ(files.load(file), std::nullopt);
    }
    // One entry per file: load reports a file that is not there, and the failed second remove adds
    // nothing.
    EXPECT_THAT(missing, ElementsAre("photos/a..b.jpg", "baked.png"));
}

TEST_F(Storage, NamesCannotLeaveTheirRootAndResourcesCannotChange) {
    addResource("kept", "whole");
    // Ways out of the root: climbing, climbing after a step down, an absolute path (which replaces
    // the root when paths are joined), a null that would cut the name short in a C call, the
    // parent itself, and no name.
    for (const std::string& name :
         {"../resources/kept"s, "a/../../resources/kept"s, (resources / "kept").string(), "a\0b"s, ".."s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.read(inDocuments(name)));
        EXPECT_FALSE(files.write(inDocuments(name), "changed"));
        EXPECT_TRUE(files.remove(inDocuments(name)));
    }
    EXPECT_FALSE(files.write("kept", "changed"));
    EXPECT_TRUE(files.remove("kept"));
    EXPECT_FALSE(files.setAside("kept"));
    EXPECT_EQ(files.read("kept"), "whole");
}

TEST_F(Storage, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(files.write(inDocuments("save"), "old"));
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that
    // files.write can report.
    const auto usual = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_FALSE(saveOnFullDisk(inDocuments("save")));
    std::signal(SIGXFSZ, usual);
    EXPECT_EQ(files.read(inDocuments("save")), "old");
    // The half-written new version must be gone too, not just kept apart from the old one.
    EXPECT_THAT(documentNames(), ElementsAre("save"));
}

TEST_F(Storage, AKillWhileSavingLosesNothingAndTheNextRunTidiesUp) {
    ASSERT_TRUE(files.write(inDocuments("save"), "old"));
    const auto saveUntilKilled = [&] {
        // SIGKILL cannot be caught, so no destructor or handler gets to clean up, much as in a
        // sudden kill.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        saveOnFullDisk(inDocuments("save"));
    };
    // The statement runs in a child process, so the kill spares the test, but what the child left
    // on disk stays for the lines below.
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    // The old save and the unfinished new one.
    ASSERT_EQ(documentNames().size(), 2);

    const Files nextRun(log, resources, documents);
    EXPECT_EQ(nextRun.read(inDocuments("save")), "old");
    EXPECT_THAT(documentNames(), ElementsAre("save"));
}

TEST_F(Storage, DamagedFilesAreAllKept) {
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(files.write(inDocuments("save"), bytes));
        EXPECT_TRUE(files.setAside(inDocuments("save")));
    }
    // The second damaged file must not replace the first, so its name gets a number, which starts
    // at 2.
    EXPECT_EQ(files.read(inDocuments("save.damaged")), "first");
    EXPECT_EQ(files.read(inDocuments("save.damaged.2")), "second");

    // A name of 250 bytes fits the usual limit of 255, but with ".damaged" it would need 258, so
    // the rename fails.
    const FileRef tooLongToRename = inDocuments(std::string(250, 'n'));
    ASSERT_TRUE(files.write(tooLongToRename, "precious"));
    EXPECT_FALSE(files.setAside(tooLongToRename));
    // A file that could not be set aside refuses to be overwritten; otherwise writing defaults
    // after a failed load would destroy the only copy.
    EXPECT_FALSE(files.write(tooLongToRename, "defaults"));
    EXPECT_EQ(files.read(tooLongToRename), "precious");
}

TEST_F(Storage, TemporaryFilesArePrivateToARunAndGoWithIt) {
    std::string path;
    {
        const Files run(log, resources, documents);
        ASSERT_TRUE(run.write(inTemporary("baked.png"), "pixels"));
        EXPECT_FALSE(files.exists(inTemporary("baked.png")));
        // The path is copied out because run is gone when the directory is checked.
        path = run.pathOf(inTemporary("baked.png")).value();
    }
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
}

} // namespace
} // namespace engine
