// The real `slot` program in a real window on a virtual X display (Xvfb), played with real X events
// (xdotool's XTEST keys, a window manager's resize and close): Space spins and, held, starts auto-spin;
// a resize keeps the whole frame in view (read back through the game's own screenshot command); Escape
// leaves the machine; closing the window ends the program cleanly with the record saved. A script in
// the program writes its states at fixed moments of the session and the test acts between them. Every
// wait is bounded. Skipped where Xvfb or xdotool is missing (tools/setup.sh installs both).

#include "Classes/Data/DataCenter.h"
#include "engine/storage/UserDefault.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

// Last: its macros (None, Bool, True...) would break the headers above.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSessionLimitSeconds = 300; // the whole program, however slow the machine
constexpr int kStepLimitSeconds = 120;    // one state of the script
constexpr int kToolLimitSeconds = 10;     // one xdotool call

// The session. Its waits are game time (real time in a window); each gap leaves room for what the
// test does in it.
constexpr const char* kScript = R"(# loading, the lobby; its sale offer, the piggy bank that closing it
# opens and the rewarded-video offer that closing that brings, each closed
wait 16
tap-node btn_close
wait 0.3
tap-node btn_close
wait 0.3
tap-node btn_close
wait 0.3
tap-node GoldenDragon_v2
wait 9
state 1-machine.json
# the test taps Space
wait 6
state 2-spun.json
# the test makes the window a 4:3 tablet's
wait 2
screenshot 3-resized.png
state 3-resized.json
# the test holds Space for 1.5 s
wait 6
state 4-auto.json
# the test taps Space: auto-spin stops
wait 8
state 5-stopped.json
# the test presses Escape
wait 10
state 6-left.json
# the test closes the window
)";

// The program's environment on the test's display (X11 only: never a window in memory instead). In the
// sanitizer build the game's own leaks are watched by the headless sessions; here mesa's software GL and
// D-Bus keep allocations past exit that LeakSanitizer would report as the game's.
std::vector<std::string> windowEnvironment(const std::string& display) {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    return {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
            "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"};
}

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts `argv` with the environment additions, its standard error into `log`, in `folder`.
pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& folder,
            const fs::path& log) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::dup2(out, STDERR_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        chdir(folder.c_str()) != 0) {
        _exit(127);
    }
    for (const std::string& setting : env) {
        putenv(const_cast<char*>(setting.c_str()));
    }
    std::vector<char*> args;
    for (const std::string& word : argv) {
        args.push_back(const_cast<char*>(word.c_str()));
    }
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// The exit status of `child` once it has ended within `seconds`, or nothing (it is then killed).
std::optional<int> waitForExit(pid_t child, int seconds) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (Clock::now() < end) {
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::optional<int>(-1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

// The state file once it has been written whole, or null after `seconds`.
nlohmann::json waitForState(const fs::path& file, int seconds) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        std::ifstream in(file);
        if (in) {
            nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
            if (!state.is_discarded()) {
                return state;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return nullptr;
}

// A screenshot's pixels as RGBA rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool blackAt(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return rgba[i] < 8 && rgba[i + 1] < 8 && rgba[i + 2] < 8;
    }
    // True when the row holds no picture at all.
    bool rowIsBlack(int y) const {
        for (int x = 0; x < width; ++x) {
            if (!blackAt(x, y)) {
                return false;
            }
        }
        return true;
    }
};

std::optional<Picture> readPng(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Picture picture{rgba->w, rgba->h, {}};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

class SlotWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool")) {
            GTEST_SKIP()
                << "Xvfb and xdotool are needed to play in a real window (tools/setup.sh installs them)";
        }
        folder_ = fs::path(SLOT_BUILD_DIR) / "artefacts" / "desktop" / "slot_window";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        startDisplay();
    }
    void TearDown() override {
        if (game_ > 0) {
            waitForExit(game_, 0);
        }
        if (display_ > 0) {
            kill(display_, SIGTERM);
            waitForExit(display_, 10);
        }
    }

    // A display of its own, at a random number far above the few other programs ask for by name. A
    // number another server holds, even one in another sandbox that shares only the abstract socket
    // (Xvfb says "already running" and may run on), is passed over.
    void startDisplay() {
        std::random_device random;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const int number = 1000 + static_cast<int>(random() % 30000);
            if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
                continue;
            }
            displayName_ = ":" + std::to_string(number);
            display_ = start({"Xvfb", displayName_, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"}, {},
                             folder_, folder_ / "xvfb.log");
            if (displayAnswers()) {
                return;
            }
            kill(display_, SIGTERM);
            waitForExit(display_, 10);
            display_ = -1;
        }
        FAIL() << "Xvfb did not start; see " << folder_ / "xvfb.log";
    }

    // True once the display started answers, and it is ours alone.
    bool displayAnswers() const {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (Clock::now() < end && waitpid(display_, &status, WNOHANG) == 0) {
            std::ifstream log(folder_ / "xvfb.log");
            const std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
            if (said.find("already running") != std::string::npos) {
                return false;
            }
            if (xdotool("getmouselocation")) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Runs xdotool on the test's display; its output, or nothing when it failed.
    std::optional<std::string> xdotool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + displayName_ + " timeout " +
                                    std::to_string(kToolLimitSeconds) + " xdotool " + arguments +
                                    " 2>/dev/null";
        std::FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            return std::nullopt;
        }
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        return pclose(pipe) == 0 ? std::optional<std::string>(output) : std::nullopt;
    }

    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void closeWindow() const {
        Display* display = XOpenDisplay(displayName_.c_str());
        ASSERT_NE(display, nullptr);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window_, False, NoEventMask, &event);
        XCloseDisplay(display);
    }

    // A fresh player who has collected today's daily bonus, so no pop-up waits on the lobby.
    void storeFreshPlayer() const {
        const fs::path data = folder_ / "data";
        fs::create_directories(data);
        eng::UserDefault::openShared((data / std::string(eng::UserDefault::kFileName)).string());
        DataCenter::purgeShared();
        DataCenter& record = *DataCenter::shared();
        record.setDailyTime(static_cast<std::int64_t>(std::time(nullptr)));
        record.saveValues();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
    }

    std::int64_t storedCoins() const {
        eng::UserDefault::openShared((folder_ / "data" / std::string(eng::UserDefault::kFileName)).string());
        DataCenter::purgeShared();
        const std::int64_t coins = DataCenter::shared()->getCoins();
        DataCenter::purgeShared();
        eng::UserDefault::closeShared();
        return coins;
    }

    // Starts the game on the display; false when it could not reach it. Under a heavy load the game has
    // been seen to find no X server on a display that answered xdotool a moment before ("x11 not
    // available"): it then starts once more, on a new display, and after that the test is skipped as the
    // machine's fault, not the game's.
    bool startGame() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            game_ = start({"timeout", std::to_string(kSessionLimitSeconds), SLOT_PROGRAM, "--window",
                           "1136x640", "--data-dir", "data", "--seed", "7", "--script", "session.slot"},
                          windowEnvironment(displayName_), folder_, folder_ / "slot.log");
            const Clock::time_point end = Clock::now() + std::chrono::seconds(kStepLimitSeconds);
            int status = 0;
            while (Clock::now() < end && !fs::exists(folder_ / "1-machine.json")) {
                if (waitpid(game_, &status, WNOHANG) == game_) {
                    game_ = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::ifstream log(folder_ / "slot.log");
            const std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
            if (game_ > 0 || said.find("display driver could not start") == std::string::npos) {
                return true;
            }
            kill(display_, SIGTERM);
            waitForExit(display_, 10);
            startDisplay();
        }
        return false;
    }

    nlohmann::json state(const char* name) const {
        nlohmann::json found = waitForState(folder_ / name, kStepLimitSeconds);
        EXPECT_FALSE(found.is_null()) << name << " never came; see " << folder_ / "slot.log";
        return found;
    }

    fs::path folder_;
    std::string displayName_;
    pid_t display_ = -1;
    pid_t game_ = -1;
    unsigned long window_ = 0;
};

TEST_F(SlotWindowTest, SpaceSpinsAndAutoSpinsAResizeKeepsTheFrameEscapeLeavesAndClosingSaves) {
    storeFreshPlayer();
    std::ofstream(folder_ / "session.slot") << kScript;
    if (!startGame()) {
        GTEST_SKIP()
            << "the game could not reach two Xvfb displays in a row (the machine is overloaded); see "
            << folder_ / "slot.log";
    }

    const nlohmann::json machine = state("1-machine.json");
    ASSERT_EQ(machine.value("screen", ""), "GameScene");
    const std::optional<std::string> found = xdotool("search --name Slot");
    ASSERT_TRUE(found && !found->empty()) << "no game window";
    window_ = std::stoul(*found);
    const std::string target = " " + std::to_string(window_);
    ASSERT_TRUE(xdotool("windowfocus --sync" + target));

    // Space taps the spin button: one paid spin.
    ASSERT_TRUE(xdotool("key space"));
    const nlohmann::json spun = state("2-spun.json");
    const std::int64_t before = machine["player"]["coins"];
    EXPECT_LT(spun["player"]["coins"].get<std::int64_t>() - spun["player"]["lastSpinWin"].get<std::int64_t>(),
              before);
    EXPECT_EQ(spun["player"]["autoSpin"], 0);

    // A 4:3 window under a screen built for 16:9: the whole frame, with bars above and below.
    ASSERT_TRUE(xdotool("windowsize" + target + " 960 720"));
    state("3-resized.json");
    const std::optional<Picture> resized = readPng(folder_ / "3-resized.png");
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width, 960);
    EXPECT_EQ(resized->height, 720);
    // 1136 x 640 points over 960 pixels are 541 pixels high: 89 or 90 rows of bar above and below.
    EXPECT_TRUE(resized->rowIsBlack(80));
    EXPECT_TRUE(resized->rowIsBlack(639));
    EXPECT_FALSE(resized->rowIsBlack(100)); // the top bar of the machine, not cropped away
    EXPECT_FALSE(resized->rowIsBlack(620)); // the bottom bar
    EXPECT_FALSE(resized->blackAt(480, 360));

    // Held Space starts auto-spin, as a finger held on the button does.
    ASSERT_TRUE(xdotool("keydown space"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(xdotool("keyup space"));
    const nlohmann::json autoSpin = state("4-auto.json");
    EXPECT_EQ(autoSpin["player"]["autoSpin"], 1);

    // A tap stops it; Escape then leaves the machine for the lobby.
    ASSERT_TRUE(xdotool("key space"));
    state("5-stopped.json");
    ASSERT_TRUE(xdotool("key Escape"));
    const nlohmann::json left = state("6-left.json");
    EXPECT_EQ(left.value("screen", ""), "MainMenuScene");

    // Closing the window ends the program with the record saved.
    closeWindow();
    EXPECT_EQ(waitForExit(game_, 30), 0) << "see " << folder_ / "slot.log";
    game_ = -1;
    EXPECT_EQ(storedCoins(), left["player"]["coins"].get<std::int64_t>());
}

} // namespace
