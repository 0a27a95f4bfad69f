// Placeholder bodies: the sizes are final, the pictures follow.
#include "tools/assetgen/art/ScreenArt.h"

namespace art {

Size loadingArtSize() {
    return {1370, 768};
}
void drawLoadingArt(cairo_t*) {}
void drawPopupPanel(cairo_t*, double, double) {}
Size lightBurstSize() {
    return {800, 800};
}
void drawLightBurst(cairo_t*, int) {}
Size titleWordsSize(std::string_view words) {
    // Empty words give a zero size, so a caller must be ready for a picture without area.
    return words.empty() ? Size{0, 0} : Size{1000, 200};
}
void drawTitleWords(cairo_t*, std::string_view) {}
Size cardTableSize() {
    return {1370, 768};
}
void drawCardTable(cairo_t*) {}
Size cardBoardSize() {
    return {620, 620};
}
void drawCardBoard(cairo_t*) {}
Size cardSize() {
    return {134, 118};
}
void drawCardBack(cairo_t*) {}
void drawCardFront(cairo_t*) {}
Size chestBackdropSize() {
    return {1136, 640};
}
void drawChestBackdrop(cairo_t*) {}
Size chestSize() {
    return {320, 300};
}
void drawChest(cairo_t*, Chest) {}
Size wheelDiscSize(int segments) {
    // Both limits count as valid: 2 and 36 give the full disc, 1 and 37 an empty size.
    return segments >= 2 && segments <= 36 ? Size{640, 640} : Size{0, 0};
}
WheelGeometry wheelGeometry(int) {
    // The same for each segment count, which is ignored. The radius is half the 640-point disc,
    // and a label of 150 centred at 200 reaches from 125 to 275, inside the rim.
    return {320, 200, 150, 260};
}
void drawWheelDisc(cairo_t*, int) {}
Size wheelPointerSize() {
    return {110, 140};
}
void drawWheelPointer(cairo_t*) {}
Size wheelHubSize() {
    return {180, 180};
}
void drawWheelHub(cairo_t*, std::string_view, bool) {}
Size prizeIconSize() {
    return {96, 96};
}
void drawPrizeCoin(cairo_t*) {}
void drawPrizeGem(cairo_t*) {}
Size daySlotSize() {
    return {160, 200};
}
void drawDaySlot(cairo_t*, DaySlot) {}

} // namespace art
