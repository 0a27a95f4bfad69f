#pragma once
// AmountCountUp: a pop-up's amount rolling up from 0 to its value, quickly at first and slowing as it
// nears the end, so the player watches it grow. The label shows format(0) at once and exactly
// format(amount) once `seconds` have passed; the count runs on the label's own timer, so it ends with
// the label.

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Label;
}

class AmountCountUp {
public:
    using Format = std::function<std::string(std::int64_t)>;
    static constexpr float kTickSeconds = 1.0f / 30;

    // Nothing when `label` is null. `format` defaults to the three-digit grouping.
    static void start(eng::Label* label, std::int64_t amount, float seconds, Format format = {});
};
