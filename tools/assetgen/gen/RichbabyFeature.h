// What the machine screen's layout takes from Richbaby's feature atlas.
#pragma once

namespace ag {

// The collect box the votes fly into, in "richbaby_feature.plist".
inline constexpr const char* kCollectBoxFrame = "Richbaby_feature_collect_box.png";
inline constexpr const char* kRichbabyFeatureAtlas = "richbaby_feature.plist";

} // namespace ag
