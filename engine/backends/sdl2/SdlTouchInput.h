#pragma once
// SdlTouchInput: turns SDL's mouse and finger events into the engine's touches.
//
// The left mouse button is the finger with id 0; each finger of a touch screen gets its own id from 1
// on, for as long as it is down. Mouse events that SDL makes up from fingers are ignored, since the
// fingers arrive themselves. Positions are window pixels (origin top-left); the caller turns them into
// design points. cancelAll() ends every touch that is down as cancelled (the window being minimised
// mid-press), so no button is left half pressed.

#include "engine/core/Geometry.h"
#include "engine/touch/Touch.h"

#include <SDL.h>

#include <functional>
#include <map>

namespace eng {

class SdlTouchInput {
public:
    using Sink = std::function<void(TouchPhase phase, int id, Vec2 pixel)>;

    explicit SdlTouchInput(Sink sink) : sink_(std::move(sink)) {}

    // Handles the event when it is a touch; `windowPixels` scales the 0..1 positions of fingers.
    // Returns true when the event was a touch event.
    bool handle(const SDL_Event& event, Size windowPixels);
    void cancelAll();

private:
    struct Down {
        int id;
        Vec2 pixel;
    };
    void emit(TouchPhase phase, Down& down, Vec2 pixel);

    Sink sink_;
    bool mouseDown_ = false;
    Down mouse_{0, {}};
    std::map<SDL_FingerID, Down> fingers_;
    int nextFingerId_ = 1;
};

} // namespace eng
