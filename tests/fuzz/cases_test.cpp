#include "fuzz/targets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pimbella::fuzz {
namespace {

// A target's folder holds a sound example, and every input that once broke it.
TEST(Fuzz, TheKeptCasesBreakNoReader) {
    Harness harness;
    for (const Target& target : targets()) {
        for (const auto& file :
             std::filesystem::directory_iterator(std::filesystem::path(CASES_FOLDER) / target.name)) {
            fmt::print(stderr, "{}\n", file.path().string()); // a crash leaves no other trace of the case
            std::ostringstream bytes;
            bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
            EXPECT_NO_THROW(harness.run(target, bytes.str()));
        }
    }
}

} // namespace
} // namespace pimbella::fuzz
