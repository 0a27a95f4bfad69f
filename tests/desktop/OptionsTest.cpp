/*
 * Pins down how the command line of the game becomes an Options value, or a refusal with a
 * one-line reason. Each test hands a list of words to OptionParser::parse and looks at the
 * optional it returns: filled on success, empty on bad input, with the reason in the error string.
 * Between them the tests cover defaults, both ways of writing a value, repeated options, help and
 * the checks made on single values.
 */
#include "apps/desktop/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lets a test write the arguments as a brace list. They are the words after the program's name,
// which is not among them.
std::optional<Options> parse(std::vector<std::string> args, std::string* error) {
    return OptionParser::parse(args, error);
}

TEST(OptionParserTest, EveryOptionTakesItsValue) {
    std::string error;
    const std::optional<Options> options =
        parse({"--data-dir", "/tmp/p1", "--window", "1280x720", "--content-url", "https://packs.example/slot",
               "--seed", "42", "--script", "demo.slot", "--headless"},
              &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "/tmp/p1");
    EXPECT_EQ(options->window, eng::Size(1280, 720));
    EXPECT_EQ(options->contentUrl, "https://packs.example/slot/") << "the packs' folder, so it ends in '/'";
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->script, "demo.slot");
    EXPECT_TRUE(options->headless);

    // An empty command line is valid and yields the defaults.
    const std::optional<Options> plain = parse({}, &error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->window, eng::Size(1136, 640));
    EXPECT_TRUE(plain->dataDir.empty());
    EXPECT_TRUE(plain->contentUrl.empty());
    EXPECT_FALSE(plain->seed);
}

TEST(OptionParserTest, BadInputIsRefusedWithAReason) {
    // Each reason is a part of the expected message. An empty value counts as a missing one, a
    // following option is not swallowed as a value (--window --headless), and an unknown option is
    // named without its '=' part, so --speed=3 is reported as '--speed'.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--speed"}, "unknown option '--speed'"},
        {{"--window"}, "--window needs a value"},
        {{"--window", "1280"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "1280x-720"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "99999x720"}, "--window takes WIDTHxHEIGHT"},
        {{"--seed", "12abc"}, "--seed takes a whole number"},
        {{"--content-url", "http://packs.example/"}, "--content-url must be an https:// address"},
        {{"--content-url", "/srv/packs"}, "--content-url must be an https:// address"},
        {{"--content-url", "https://"}, "--content-url must be an https:// address"},
        {{"--ca-bundle", "/no/such/ca.pem"}, "--ca-bundle: cannot read '/no/such/ca.pem'"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--window="}, "--window needs a value"},
        {{"--window", "--headless", "--script", "s.slot"}, "--window needs a value"},
        {{"--speed=3"}, "unknown option '--speed'"},
        {{"-x"}, "unknown option '-x'"},
        {{"1280x720"}, "unexpected argument '1280x720'"},
        {{"--headless=no", "--script", "s.slot"}, "--headless takes no value"},
        {{"--seed=-1"}, "--seed takes a whole number"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by the case before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(parse(c.args, &error)) << c.args.front();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(OptionParserTest, AValueMayFollowAnEqualsSignAndTheLastOfARepeatedOptionCounts) {
    std::string error;
    // Both spellings are mixed on purpose: --seed=7 and then --seed 8 must give 8, so they set the
    // same option and the later one wins.
    const std::optional<Options> options =
        parse({"--data-dir=/tmp/p2", "--window=1920x1080", "--content-url=file:///srv/packs", "--seed=7",
               "--script=a=b.slot", "--seed", "8", "--headless"},
              &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "/tmp/p2");
    EXPECT_EQ(options->window, eng::Size(1920, 1080));
    // The closing slash is added to file addresses as well as to https ones.
    EXPECT_EQ(options->contentUrl, "file:///srv/packs/");
    EXPECT_EQ(options->script, "a=b.slot") << "the first '=' ends the name";
    EXPECT_EQ(options->seed, 8u);
    EXPECT_TRUE(options->headless);
}

TEST(OptionParserTest, HelpIsAnsweredWhateverElseIsWrongAndListsEveryOptionAndTheKeys) {
    std::string error;
    // In the last two lists something invalid comes before the help option: "big" is no window
    // size and --speed is unknown. Parsing must still succeed, so an earlier error may not hide
    // the request for help.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--window", "big", "--help"}, {"--speed", "-h"}}) {
        const std::optional<Options> options = parse(args, &error);
        ASSERT_TRUE(options) << error;
        EXPECT_TRUE(options->help);
    }
    const std::string help = OptionParser::usage();
    for (const char* entry : {"--data-dir DIR", "--window WxH", "--content-url URL", "--ca-bundle FILE",
                              "--headless", "--seed N", "--script FILE", "--help", "Space", "Escape"}) {
        EXPECT_NE(help.find(entry), std::string::npos) << entry << " in\n" << help;
    }
}

TEST(OptionParserTest, ALocalPackFolderIsAcceptedAsContent) {
    std::string error;
    const std::optional<Options> options = parse({"--content-url", "file:///srv/slot/packs/"}, &error);
    ASSERT_TRUE(options) << error;
    // An address that already ends in a slash gets no second one.
    EXPECT_EQ(options->contentUrl, "file:///srv/slot/packs/");
}

TEST(OptionParserTest, ACertificateBundleMustBeReadable) {
    std::string error;
    // The README is no certificate, yet it passes: the parser checks that the file can be read,
    // not what it holds.
    const std::string bundle = std::string(SLOT_SOURCE_DIR) + "/README.md"; // any readable file
    const std::optional<Options> options = parse({"--ca-bundle", bundle}, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->caBundle, bundle);
    EXPECT_TRUE(parse({}, &error)->caBundle.empty());
}

} // namespace
