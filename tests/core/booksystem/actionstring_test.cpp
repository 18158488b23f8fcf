/*
 * Checks parseActions in two ways: against a table of written cases with their exact records and
 * error counts, and against thousands of random strings for rules that must hold whatever the
 * input is.
 */
#include "core/booksystem/actionstring.hpp"
#include "engine/base/random.hpp"

#include <gmock/gmock.h>

namespace pimbella {
namespace {

using namespace std::string_literals;

TEST(ActionString, IsSplitIntoRecords) {
    // Where no targets are written, the name passed to parseActions stands in, while an empty []
    // means one empty name. Only lower-case true and false become bools; 1 and True stay strings.
    // A trailing semicolon leaves an empty piece, which counts as an error.
    const struct {
        const char* text;
        std::vector<ActionRecord> records;
        int syntaxErrors = 0;
    } cases[] = {
        {"tap:(show)", {{"tap", "show", {"me"}}}},
        {"tap:(show,[])", {{"tap", "show", {""}}}},
        {"a:(b,[c|d],[1|true|false|True],[ignored])", {{"a", "b", {"c", "d"}, {"1"s, true, false, "True"s}}}},
        {"a:(b);c:(d);", {{"a", "b", {"me"}}, {"c", "d", {"me"}}}, 1},
        {"oops;; a :( b, [c])", {{" a ", " b", {"[c"}}}, 2},
        {"a:x(b,<c(d)>)(e):(f)", {{"a", "b", {"c(d)"}}}},
        {"a:)((b)", {{"a", "b", {"me"}}}},
        {"a:(b,,x)", {{"a", "b", {""}, {""s}}}},
        {"a:b;a:(b:c)", {}},
    };
    for (const auto& [text, records, syntaxErrors] : cases) {
        const ParsedActions parsed = parseActions(text, "me");
        EXPECT_EQ(parsed.records, records) << text;
        EXPECT_EQ(parsed.syntaxErrors, syntaxErrors) << text;
    }
    EXPECT_THAT(parseActions("tap:(show)").records.at(0).affected, testing::IsEmpty());
}

TEST(ActionString, NoJumbleLeavesASeparatorInAField) {
    engine::Random random(1);
    const auto clean = testing::Not(testing::ContainsRegex("[;:,]"));
    int records = 0;
    for (int i = 0; i < 20'000; ++i) {
        std::string text(random.between(0, 24), ' ');
        for (char& letter : text) letter = random.pick(std::string_view(";:,,|(())[]a1"));
        const ParsedActions parsed = parseActions(text);
        // Two semicolons cut a text into three pieces, and each piece may yield one record or one
        // error, not both.
        ASSERT_LE(std::ssize(parsed.records) + parsed.syntaxErrors, std::ranges::count(text, ';') + 1) << text;
        for (const ActionRecord& record : parsed.records) {
            ++records;
            ASSERT_THAT(record.callback + record.text(0), clean) << text;
            ASSERT_THAT(record.affected, testing::Each(clean)) << text;
        }
    }
    // Without enough records the checks inside the loop would pass by having nothing to look at.
    EXPECT_GT(records, 1000);
}

} // namespace
} // namespace pimbella
