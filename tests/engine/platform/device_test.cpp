/*
 * Checks which addresses the device agrees to open and how analytics events become lines of JSON
 * in a file. The device's clock is fixed at 1234, so the written text can be compared exactly.
 */
#include "engine/platform/analytics.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/json.hpp"
#include "engine/storage/sandbox.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct DeviceServices : testing::Test, Sandbox {
    Device device{log, {.wallClock = [] { return 1234; }}};
    Analytics analytics{files, device};
    FileRef record = inDocuments(Analytics::kFileName);
};

TEST_F(DeviceServices, OnlyAddressesOfPagesAreOpened) {
    std::vector<std::string> opened;
    device.onOpen.connect(owner, [&](std::string_view address) { opened.emplace_back(address); });
    for (const char* address : {"", "--help", "/bin/sh", "javascript:1"}) EXPECT_FALSE(device.openAddress(address));
    EXPECT_TRUE(device.openAddress("https://example.org/?a=1&b=2"));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b=2"));
}

TEST_F(DeviceServices, AnalyticsAppendsALineAnEventOnceStarted) {
    analytics.logEvent("early", {});
    analytics.start();
    analytics.logEvent("a", {{"id", "x\ny"}});
    analytics.logEvent("b", Json::object());
    // The event logged before start() leaves no line, and the newline inside the id stays escaped,
    // so an event keeps to one line.
    EXPECT_EQ(files.read(record), R"({"time":1234,"name":"a","params":{"id":"x\ny"}}
{"time":1234,"name":"b","params":{}}
)");
}

TEST_F(DeviceServices, AnalyticsDropsItsOldestWholeLinesWhenFull) {
    analytics.start();
    // Each event takes slightly over a third of the limit, so the third does not fit until the
    // first is dropped.
    const Json bulky = {{"text", std::string(Analytics::kMaxBytes / 3, 'x')}};
    for (const char* name : {"first", "second", "third"}) analytics.logEvent(name, bulky);
    const std::string lines = files.read(record).value();
    EXPECT_LE(lines.size(), Analytics::kMaxBytes);
    EXPECT_TRUE(lines.starts_with(R"({"time":1234,"name":"second")"));
    EXPECT_NE(lines.find("third"), std::string::npos);
}

} // namespace
} // namespace engine
