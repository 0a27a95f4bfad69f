// Mouse and finger events become the engine's touches: one id per finger, made-up mouse events ignored,
// everything down cancelled at once.

#include "engine/backends/sdl2/SdlTouchInput.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// Feeds hand-built SDL events to a SdlTouchInput and compares the touches it reports with an
// expected list. The helper functions fill in an SDL_Event, send() passes it on with a fixed
// window size, and the callback given to input_ appends what comes out to seen_. The comparisons
// cover order as well as content, so a missing, extra or swapped touch fails the test.
struct Seen {
    TouchPhase phase;
    int id;
    Vec2 pixel;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this overload by argument type and uses it to show a Seen readably when a
// comparison fails.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{phase " << static_cast<int>(s.phase) << ", id " << s.id << ", (" << s.pixel.x << ", "
        << s.pixel.y << ")}";
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, not pixels, so x and y run from 0 to 1
// here.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlTouchInputTest : public ::testing::Test {
protected:
    void send(const SDL_Event& event) { input_.handle(event, {800, 600}); }

    // Declared before input_, whose callback writes to it, so it is built first and destroyed
    // last.
    std::vector<Seen> seen_;
    SdlTouchInput input_{[this](TouchPhase phase, int id, Vec2 pixel) {
        seen_.push_back({phase, id, pixel});
    }};
};

TEST_F(SdlTouchInputTest, TheLeftButtonIsFingerZeroFromPressToRelease) {
    send(mouseMotion(5, 5)); // hovering is no touch
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    send(mouseMotion(30, 40));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT)); // other buttons are no touch
    send(mouseButton(SDL_MOUSEBUTTONUP, 50, 60));
    send(mouseMotion(70, 80));
    EXPECT_EQ(seen_, (std::vector<Seen>{{TouchPhase::Began, 0, {10, 20}},
                                        {TouchPhase::Moved, 0, {30, 40}},
                                        {TouchPhase::Ended, 0, {50, 60}}}));
}

TEST_F(SdlTouchInputTest, FingersGetTheirOwnIdsAndMouseEventsMadeFromThemAreIgnored) {
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    // This press lands on the very pixel of finger 77 (0.5 * 800, 0.25 * 600), so only its
    // SDL_TOUCH_MOUSEID source tells it from a real click.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f));
    send(finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f));
    send(finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    send(finger(SDL_FINGERUP, 78, 0.1f, 0.1f));
    EXPECT_EQ(seen_, (std::vector<Seen>{{TouchPhase::Began, 1, {400, 150}},
                                        {TouchPhase::Began, 2, {80, 60}},
                                        {TouchPhase::Moved, 1, {600, 300}},
                                        {TouchPhase::Ended, 1, {600, 300}},
                                        {TouchPhase::Ended, 2, {80, 60}}}));
}

TEST_F(SdlTouchInputTest, CancelAllEndsEveryTouchThatIsDownWhereItLastWas) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    send(mouseMotion(30, 40));
    send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // Drops the Began and Moved records, leaving only what the cancelling reports.
    seen_.clear();
    input_.cancelAll();
    input_.cancelAll();                           // nothing is down any more
    send(mouseButton(SDL_MOUSEBUTTONUP, 50, 60)); // the release of a cancelled press is no touch
    EXPECT_EQ(seen_, (std::vector<Seen>{{TouchPhase::Cancelled, 0, {30, 40}},
                                        {TouchPhase::Cancelled, 1, {400, 300}}}));
}

} // namespace
