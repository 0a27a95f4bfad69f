// The conventions every program's command line shares: words in order, `--` ending the options, each
// option's own check, and the two lines a wrong command line prints.

#include "apps/command-line/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    bool ok;
    std::string error;
    std::vector<std::string> words;
    std::string level;
    bool verbose = false;
};

// A small command line: --level VALUE (refuses "high"), --verbose, and words.
Parsed parse(const std::vector<std::string>& args) {
    Parsed parsed;
    CommandLine line("demo", "A demo.");
    line.option("--level", "L", "a level", [&parsed](const std::string& value) -> std::string {
        if (value == "high") {
            return "--level cannot be high";
        }
        parsed.level = value;
        return "";
    });
    line.flag("--verbose", "say more", parsed.verbose);
    line.words("WORD", "words", parsed.words);
    parsed.ok = line.parse(args, parsed.error);
    return parsed;
}

TEST(CommandLineTest, WordsComeInOrderAndEverythingAfterTwoDashesIsAWord) {
    const Parsed parsed = parse({"a", "--level", "2", "b", "--", "--verbose", "-c", "--"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.words, (std::vector<std::string>{"a", "b", "--verbose", "-c", "--"}));
    EXPECT_EQ(parsed.level, "2");
    EXPECT_FALSE(parsed.verbose);
}

TEST(CommandLineTest, AnOptionsOwnCheckIsTheErrorAndOnlyTheValueThatCountsIsChecked) {
    EXPECT_EQ(parse({"--level=high"}).error, "--level cannot be high");
    const Parsed later = parse({"--level", "high", "--level=low"});
    EXPECT_TRUE(later.ok) << later.error;
    EXPECT_EQ(later.level, "low");
}

TEST(CommandLineTest, AWrongCommandLineIsReportedInOneLineAndAHint) {
    EXPECT_EQ(CommandLine::errorReport("demo", "unknown option '--x'"),
              "demo: unknown option '--x'\nTry 'demo --help' for the list of options.\n");
}

} // namespace
