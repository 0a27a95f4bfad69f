#pragma once
// Stand-ins for the machine screen's own assets, written into a test's scratch folder: the machine
// and background layouts, the two bars, the anticipation effect and the sheets of line art. They are
// made of generated images and fonts that every build has. A test writes them all, so what it checks
// does not depend on how the artwork looks; the scripted session writes only those the build lacks.

#include <string>

namespace slot::test {

// Writes every stand-in that `onlyMissing` does not find already (through the search paths).
void writeStandInAssets(const std::string& folder, const std::string& theme, bool onlyMissing);

// The names the stand-ins use.
inline constexpr char kStandInLineSheet1[] = "other/Lines_p1-hd.plist";
inline constexpr char kStandInLineSheet2[] = "other/Lines_p2-hd.plist";

} // namespace slot::test
