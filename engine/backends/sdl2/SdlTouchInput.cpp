/*
 * handle() turns an SDL event into at most one call of the sink, through emit(), which also
 * records where the touch is. mouseDown_ and fingers_ hold what is down, so moves and releases
 * without a press are swallowed. cancelAll() ends what is still down at its last recorded
 * position.
 */
#include "engine/backends/sdl2/SdlTouchInput.h"

namespace eng {

void SdlTouchInput::emit(TouchPhase phase, Down& down, Vec2 pixel) {
    down.pixel = pixel;
    sink_(phase, down.id, pixel);
}

bool SdlTouchInput::handle(const SDL_Event& event, Size windowPixels) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = event.button;
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const Vec2 pixel(static_cast<float>(button.x), static_cast<float>(button.y));
        // A second press while down, or a release after cancelAll(), sends nothing but still
        // counts as a touch event.
        if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
            mouseDown_ = true;
            emit(TouchPhase::Began, mouse_, pixel);
        } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
            mouseDown_ = false;
            emit(TouchPhase::Ended, mouse_, pixel);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        if (mouseDown_) {
            emit(TouchPhase::Moved, mouse_,
                 {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // Finger positions are fractions of the window: x = 0.25 in a window 1136 wide is pixel
        // 284.
        const Vec2 pixel(finger.x * windowPixels.width, finger.y * windowPixels.height);
        auto found = fingers_.find(finger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            if (found == fingers_.end()) {
                // The counter is not set back, so a finger put down again gets a new id even if
                // SDL reuses its own.
                found = fingers_.emplace(finger.fingerId, Down{nextFingerId_++, pixel}).first;
                emit(TouchPhase::Began, found->second, pixel);
            }
        } else if (found != fingers_.end()) {
            if (event.type == SDL_FINGERMOTION) {
                emit(TouchPhase::Moved, found->second, pixel);
            } else {
                emit(TouchPhase::Ended, found->second, pixel);
                // Erased after the emit, which works on the map's element itself.
                fingers_.erase(found);
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlTouchInput::cancelAll() {
    if (mouseDown_) {
        mouseDown_ = false;
        emit(TouchPhase::Cancelled, mouse_, mouse_.pixel);
    }
    for (auto& [fingerId, down] : fingers_) {
        emit(TouchPhase::Cancelled, down, down.pixel);
    }
    fingers_.clear();
}

} // namespace eng
