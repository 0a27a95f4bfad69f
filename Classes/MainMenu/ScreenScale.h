#pragma once
// The design size every screen is laid out for, and the four screen-scale factors GameApp sets once at
// launch from the window size in design points. With the fixed-height fit the window is always 640
// points high, so g_rSY is 1 and g_rSX is the screen's aspect ratio over 1136 / 640: below 1 on a 4:3
// tablet, above 1 on a 19.5:9 phone.

#include "engine/core/Geometry.h"

inline constexpr eng::Size kDesignSize{1136, 640};

inline float g_rSX = 1; // window width / 1136
inline float g_rSY = 1; // window height / 640
inline float g_rSO = 1; // the smaller of the two
inline float g_rSM = 1; // the larger of the two
