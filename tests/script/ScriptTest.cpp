// The script language: what a line means, and every way a line can be refused (with its number).

#include "engine/script/Script.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace eng;
using Kind = ScriptCommand::Kind;

namespace {

TEST(ScriptTest, ReadsEveryCommandWithItsArgumentsAndLine) {
    slot::test::LogCapture log;
    const auto script = Script::parse("# a demo\n"
                                      "wait 3.5\n"
                                      "\n"
                                      "tap 568 120   # the spin button\n"
                                      "press 1 2\nmove -3 4e1\nrelease 5 6\n"
                                      "hold 10 20 2\n"
                                      "drag 0 0 100 50 0.25\n"
                                      "tap-node button\n"
                                      "tap-node bar 7\n"
                                      "screenshot out/lobby#1.png\n"
                                      "state out/lobby.json\n"
                                      "quit\n",
                                      "demo.txt");
    ASSERT_TRUE(script);
    const auto& c = script->getCommands();
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].numbers, std::vector<double>{3.5});
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].numbers, (std::vector<double>{568, 120}));
    // The line reads `move -3 4e1`, so signs and exponents are part of a number: 4e1 is 40.
    EXPECT_EQ(c[3].numbers, (std::vector<double>{-3, 40}));
    EXPECT_EQ(c[5].numbers, (std::vector<double>{10, 20, 2}));
    EXPECT_EQ(c[6].numbers, (std::vector<double>{0, 0, 100, 50, 0.25}));
    EXPECT_EQ(c[7].text, "button");
    // A missing tag is an empty optional, not zero, so it can be told from a tag that was given as
    // 0.
    EXPECT_FALSE(c[7].tag);
    EXPECT_EQ(c[8].text, "bar");
    EXPECT_EQ(c[8].tag, 7);
    EXPECT_EQ(c[9].text, "out/lobby#1.png"); // a '#' inside a word is no comment
    EXPECT_EQ(c[10].kind, Kind::State);
    EXPECT_EQ(c[11].kind, Kind::Quit);
    // A script that parses must log nothing at all.
    EXPECT_TRUE(log.lines().empty());
}

// Key names become key values while parsing, so a misspelt key is refused before any command runs.
// Only the hold also carries a number, its time in seconds.
TEST(ScriptTest, ReadsTheKeyCommandsWithTheKeysTheyName) {
    const auto script =
        Script::parse("key space\nkey-down escape\nkey-up escape\nhold-key space 1.2\n", "k.txt");
    ASSERT_TRUE(script);
    const auto& c = script->getCommands();
    ASSERT_EQ(c.size(), 4u);
    const Kind kinds[] = {Kind::Key, Kind::KeyDown, Kind::KeyUp, Kind::HoldKey};
    const Key keys[] = {Key::Space, Key::Escape, Key::Escape, Key::Space};
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, kinds[i]) << i;
        EXPECT_EQ(c[i].key, keys[i]) << i;
        EXPECT_EQ(c[i].line, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(c[3].numbers, std::vector<double>{1.2});
}

TEST(ScriptTest, RefusesABadLineNamingItsNumber) {
    // Each case pairs a whole script with the full text of the one error it must give. Some
    // arguments look numeric but are refused: `nan`, `1e999`, which is too large for a double, and
    // `1.5` as a tag. Key names must match in case, so `Space` is unknown, and the number of
    // arguments is checked before the names, as `key space escape` shows.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"wait 1\nspin 1 2\n", "s.txt:2: unknown command 'spin'"},
        {"tap 100\n", "s.txt:1: tap takes X Y"},
        {"tap 1 2 3\n", "s.txt:1: tap takes X Y"},
        {"\n\nwait soon\n", "s.txt:3: wait: 'soon' is not a number"},
        {"wait -1\n", "s.txt:1: wait: a time cannot be negative"},
        {"hold 1 2 nan\n", "s.txt:1: hold: 'nan' is not a number"},
        {"drag 1 2 3 4\n", "s.txt:1: drag takes X1 Y1 X2 Y2 S"},
        {"tap-node\n", "s.txt:1: tap-node takes NAME [TAG]"},
        {"tap-node bar 1.5\n", "s.txt:1: tap-node: '1.5' is not a whole number"},
        {"screenshot\n", "s.txt:1: screenshot takes PATH"},
        {"quit now\n", "s.txt:1: quit takes no arguments"},
        {"tap 1e999 2\n", "s.txt:1: tap: '1e999' is not a number"},
        {"key\n", "s.txt:1: key takes KEY"},
        {"key space escape\n", "s.txt:1: key takes KEY"},
        {"wait 1\nkey spcae\n",
         "s.txt:2: key: no key called 'spcae' (the keys: space, escape, enter, left, right, up, down, f2)"},
        {"key-down Space\n", "s.txt:1: key-down: no key called 'Space' (the keys: space, escape, enter, "
                             "left, right, up, down, f2)"},
        {"key-up 32\n",
         "s.txt:1: key-up: no key called '32' (the keys: space, escape, enter, left, right, up, down, f2)"},
        {"hold-key space\n", "s.txt:1: hold-key takes KEY S"},
        {"hold-key space -1\n", "s.txt:1: hold-key: a time cannot be negative"},
        {"hold-key tab 1\n", "s.txt:1: hold-key: no key called 'tab' (the keys: space, escape, enter, left, "
                             "right, up, down, f2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for every case keeps the count of lines below free of earlier messages.
        slot::test::LogCapture log;
        // Silenced messages are still recorded, which the checks on `lines()` depend on.
        log.silence("s.txt:");
        EXPECT_FALSE(Script::parse(c.text, "s.txt"));
        // Exactly one message is wanted, so a bad line may not be reported twice. This must be an
        // ASSERT, because the next lines read element 0.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].message, c.message);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    }
}

TEST(ScriptTest, LoadsAFileAndRefusesOneThatCannotBeRead) {
    slot::test::LogCapture log;
    log.silence("cannot read the script");
    const std::string path = testing::TempDir() + "script-test.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded. The lines end in CR LF: a carriage return left on would make `1` no number and
    // `quit` an unknown command.
    std::ofstream(path) << "wait 1\r\nquit\r\n";
    const auto script = Script::load(path);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->getCommands().size(), 2u);
    // The path serves as the source name, the part that stands before the line number in messages.
    EXPECT_EQ(script->getSource(), path);

    EXPECT_FALSE(Script::load(testing::TempDir() + "no-such-script.txt"));
    // On Linux a folder can be opened like a file and fail only when it is read, so this is
    // another way to fail than the missing file above.
    EXPECT_FALSE(Script::load(testing::TempDir())); // a folder
    // One error for each of the two refusals, and none from the file that loaded.
    EXPECT_EQ(log.count(LogLevel::Error, "cannot read the script"), 2);
}

} // namespace
