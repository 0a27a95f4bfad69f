#pragma once
// Slider: a track with a fill that grows from its left end to the value, and a thumb at the fill's end.
// The value stays within [minimum, maximum]; setting one bound past the other moves both. The slider
// shows values only: it does not react to touches. The content size is the track's; the anchor starts
// at the centre.

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/ProgressTimer.h"

#include <string>

namespace eng {

class Slider : public Node {
public:
    // Images are sprite-frame names or image files; null (and a log line) when one cannot be had.
    static Slider* create(const std::string& trackImage, const std::string& fillImage,
                          const std::string& thumbImage) {
        return createAutoreleased<Slider>(trackImage, fillImage, thumbImage);
    }
    bool init(const std::string& trackImage, const std::string& fillImage, const std::string& thumbImage);

    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);
    void setValue(float value);
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    float getValue() const { return value_; }

    Sprite* getTrack() const { return track_; }
    ProgressTimer* getFill() const { return fill_; }
    Sprite* getThumb() const { return thumb_; }

private:
    void refresh();

    // Children of the slider.
    Sprite* track_ = nullptr;
    ProgressTimer* fill_ = nullptr;
    Sprite* thumb_ = nullptr;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
};

} // namespace eng
