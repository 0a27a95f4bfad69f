/*
 * Builds a slider from three sprites and keeps its fill and thumb in step with the value. Every
 * change of a bound or the value ends in refresh, which needs the children that init creates.
 */
#include "engine/nodes/Slider.h"

#include <algorithm>

namespace eng {

bool Slider::init(const std::string& trackImage, const std::string& fillImage,
                  const std::string& thumbImage) {
    Sprite* track = Sprite::createWithFrameOrFile(trackImage);
    Sprite* fill = Sprite::createWithFrameOrFile(fillImage);
    Sprite* thumb = Sprite::createWithFrameOrFile(thumbImage);
    // Nothing is stored or added until all three images are there.
    if (!track || !fill || !thumb)
        return false;
    track_ = track;
    thumb_ = thumb;
    fill_ = ProgressTimer::create(fill);
    fill_->setType(ProgressTimer::Type::Bar);
    fill_->setMidpoint({0, 0.5f});
    fill_->setBarChangeRate({1, 0});

    const Size size = track_->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    const Vec2 centre(size.width / 2, size.height / 2);
    track_->setPosition(centre);
    fill_->setPosition(centre);
    addChild(track_, 0);
    addChild(fill_, 1);
    addChild(thumb_, 2);
    refresh();
    return true;
}

void Slider::setMinimumValue(float minimum) {
    minimum_ = minimum;
    // The other bound moves first because std::clamp needs low <= high. Setting a minimum of 5 on
    // the range 0 to 1 gives 5 to 5 and the value 5.
    maximum_ = std::max(maximum_, minimum);
    setValue(value_);
}

void Slider::setMaximumValue(float maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum);
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    refresh();
}

void Slider::refresh() {
    const float span = maximum_ - minimum_;
    // An empty range counts as fraction 0, which avoids dividing by zero.
    const float fraction = span > 0 ? (value_ - minimum_) / span : 0;
    fill_->setPercentage(fraction * 100);
    const Size fillSize = fill_->getContentSize();
    // Subtracting half the width relies on the fill's centred anchor. A fill 200 wide at x 100
    // with fraction 0.25 puts the thumb at x 50.
    const Vec2 fillLeft(fill_->getPositionX() - fillSize.width / 2, fill_->getPositionY());
    thumb_->setPosition(fillLeft.x + fillSize.width * fraction, fillLeft.y);
}

} // namespace eng
