// The three programs run as a user runs them: a value after '=' works as after a space, a wrong
// command line prints one line and the hint to run --help (never the whole list), --help lists the
// options (and slot's keys), and `slot` on a machine without a display says so before it makes anything.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* name;
    const char* path;
};

// The paths are macros that the build defines. The name is also what the program is expected to
// put before its own messages, so the tests compare against it.
const Program kPrograms[] = {
    {"slot", SLOT_PROGRAM},
    {"slot-sim", SLOT_SIM_PROGRAM},
    {"slot-view", SLOT_VIEW_PROGRAM},
};

struct Finished {
    int status = -1; // the exit status, or -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `path` with `args` in `folder` with exactly the environment `env` (NAME=VALUE), for at most a
// minute; its output is kept beside the folder, not in it.
Finished run(const char* path, const std::vector<std::string>& args, const fs::path& folder,
             const std::vector<std::string>& env) {
    // For a folder ending in "command-line/X" these are "command-line/X.out" and
    // "command-line/X.err". Kept outside, they do not disturb a test that checks what the program
    // left in the folder. Each run truncates them, so they hold the latest run only.
    const fs::path out = folder.string() + ".out";
    const fs::path err = folder.string() + ".err";
    // The full path is needed because execve does not search PATH. When the minute runs out,
    // timeout ends the program and exits with 124 itself, so a hang shows up as a wrong status.
    std::vector<std::string> command = {"/usr/bin/timeout", "60", path};
    command.insert(command.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
        // The pointers refer to the strings in command, which must stay unchanged until execve has
        // taken over. The list ends with a null pointer, as execve requires; the same holds for
        // envp below.
        std::vector<char*> argv;
        for (std::string& word : command) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables = env;
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The output is redirected before the program starts, and the working folder is changed
        // last, so relative paths in the arguments are resolved against the test's folder.
        if (outFile < 0 || errFile < 0 || ::dup2(outFile, STDOUT_FILENO) < 0 ||
            ::dup2(errFile, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
            // _exit and not exit: the child is a copy of the test process and must not run its
            // exit handlers or flush its buffered output a second time. 127 is the shell's status
            // for a command that could not be run.
            _exit(127);
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve failed, as it does not return on success.
        _exit(127);
    }
    Finished finished;
    int status = 0;
    // If fork failed, child is -1 and the wait is skipped. In that case, as after death by a
    // signal, the status stays -1, which no test accepts.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        finished.status = WEXITSTATUS(status);
    }
    // Read after the wait, when the program has written all it will.
    finished.out = contentsOf(out);
    finished.err = contentsOf(err);
    return finished;
}

class ProgramCommandLineTest : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, emptied of what an earlier run left. At the
    // start it holds the home folder and nothing else, which the test without a display relies on.
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = fs::path(SLOT_BUILD_DIR) / "artefacts" / "command-line" / test;
        fs::remove_all(folder);
        fs::create_directories(folder);
        home = folder / "home";
        fs::create_directories(home);
    }
    // A user's environment on a machine without a display (and no sound device named), with the
    // sanitizers' settings of the test run.
    std::vector<std::string> withoutDisplay() const {
        // The program receives this list and nothing from the test's own environment, so a DISPLAY
        // set on the developer's machine does not reach it.
        std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + home.string(), "LANG=C.UTF-8",
                                        "LSAN_OPTIONS=suppressions=" SLOT_SOURCE_DIR
                                        "/tests/desktop/system-libraries.lsan.supp:print_suppressions=0"};
        // Passed on only when set, so that a sanitizer build keeps the options the test run was
        // given.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) {
                env.push_back(std::string(name) + "=" + value);
            }
        }
        return env;
    }

    fs::path folder;
    fs::path home;
};

TEST_F(ProgramCommandLineTest, AWrongCommandLineIsOneLineAndTheHintToRunHelp) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const Finished finished = run(program.path, {"--bogus=1"}, folder, withoutDisplay());
        // Status 2 stands for a wrong command line, apart from the 1 that the missing display
        // gives below. The message names '--bogus' without its "=1".
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.err, std::string(program.name) + ": unknown option '--bogus'\nTry '" +
                                    program.name + " --help' for the list of options.\n");
        EXPECT_EQ(finished.out, "");
    }
}

TEST_F(ProgramCommandLineTest, HelpListsEveryOptionAndSlotsKeys) {
    const struct {
        const char* name;
        std::vector<const char*> entries;
    } cases[] = {
        {"slot",
         {"--data-dir DIR", "--window WxH", "--content-url URL", "--ca-bundle FILE", "--headless", "--seed N",
          "--script FILE", "--help", "Space", "hold it a second for auto-spin", "Escape"}},
        {"slot-sim", {"--theme", "--spins N", "--bet-step K", "--threads T", "--seed S", "--json", "--help"}},
        {"slot-view",
         {"LAYOUT", "--assets DIR", "--window WxH", "--play NAME", "--list", "--screenshot PATH", "--wait S",
          "--script FILE", "--headless", "--help"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each name in the cases must also be in kPrograms, since the result is dereferenced
        // directly.
        const Program& program =
            *std::find_if(std::begin(kPrograms), std::end(kPrograms),
                          [&](const Program& p) { return std::string(p.name) == c.name; });
        const Finished finished = run(program.path, {"--help"}, folder, withoutDisplay());
        // Help that was asked for is a success: it goes to standard output and leaves standard
        // error empty.
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.err, "");
        for (const char* entry : c.entries) {
            EXPECT_NE(finished.out.find(entry), std::string::npos) << entry << " in\n" << finished.out;
        }
    }
}

TEST_F(ProgramCommandLineTest, ValuesAfterAnEqualsSignReachTheProgram) {
    const fs::path script = folder / "look.slot";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program reads it. Its quit line ends the session.
    std::ofstream(script) << "wait 0.1\nstate look.json\nquit\n";
    const Finished slot =
        run(SLOT_PROGRAM,
            {"--headless", "--script=" + script.string(), "--window=1024x768", "--data-dir=data", "--seed=3"},
            folder, withoutDisplay());
    ASSERT_EQ(slot.status, 0) << slot.err;
    // The script names look.json without a folder, and run() started the program in the test's
    // folder, so the file is found there. The same goes for "data" and wild.png.
    const std::string state = contentsOf(folder / "look.json");
    EXPECT_NE(state.find("\"screen\""), std::string::npos) << state;
    EXPECT_TRUE(fs::is_directory(folder / "data")) << "--data-dir=data";

    // The layout's name comes last, after the options, and must still be taken as the layout.
    const Finished view = run(SLOT_VIEW_PROGRAM,
                              {"--screenshot=wild.png", "--window=320x200", "--wait=0.1",
                               "--play=actionframe", "Socre_Circus_Wild"},
                              folder, withoutDisplay());
    ASSERT_EQ(view.status, 0) << view.err;
    EXPECT_GT(fs::file_size(folder / "wild.png"), 0u);

    const Finished sim = run(SLOT_SIM_PROGRAM, {"--theme=Circus", "--spins=2000", "--seed=5", "--json"},
                             folder, withoutDisplay());
    ASSERT_EQ(sim.status, 0) << sim.err;
    EXPECT_NE(sim.out.find("\"paid_spins\": 2000"), std::string::npos) << sim.out;
}

TEST_F(ProgramCommandLineTest, SlotWithoutADisplaySaysSoFirstAndMakesNothing) {
    // With no variable set, the reason closes the bracket itself. With a display that does not
    // answer, the text goes on with SDL's words, which vary, so the expected part stops at the
    // colon.
    const struct {
        const char* display; // what the environment points at
        const char* reason;
    } cases[] = {
        {nullptr, "no X11 or Wayland display is set)"},
        {"DISPLAY=:4242", "DISPLAY=:4242: "}, // no X server there; SDL's reason follows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> env = withoutDisplay();
        if (c.display) {
            env.push_back(c.display);
        }
        // Run once with the default data folder and once with a named one: the program must give
        // up before it creates either.
        for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--data-dir", "data"}}) {
            const Finished finished = run(SLOT_PROGRAM, args, folder, env);
            EXPECT_EQ(finished.status, 1);
            const std::string said = "slot: no display to open a window on (" + std::string(c.reason);
            const std::string hint =
                "\n      Without a display, play a scripted session: slot --headless --script FILE\n";
            // rfind from position 0 matches only at the very start, so any output before the
            // message fails the check.
            EXPECT_EQ(finished.err.rfind(said, 0), 0u) << "the message and nothing before it:\n"
                                                       << finished.err;
            ASSERT_GT(finished.err.size(), hint.size());
            // From the first line break to the end the text must be exactly the hint, so the
            // reason, SDL's words included, has to fit on one line.
            EXPECT_EQ(finished.err.substr(finished.err.find('\n')), hint) << finished.err;
            // A directory iterator equal to the default one is at its end, which means that the
            // folder is empty.
            EXPECT_EQ(fs::directory_iterator(home), fs::directory_iterator()) << "nothing under the home";
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                EXPECT_EQ(entry.path(), home) << "nothing in the working folder";
            }
        }
    }
}

} // namespace
