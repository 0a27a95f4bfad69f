#include "Classes/Game/ProgressBar.h"

bool ProgressBar::init() {
    return true;
}
void ProgressBar::updateProgress(std::int64_t) {}
bool ProgressBar::isFilling() const {
    return false;
}
void ProgressBar::tick(float) {}
void ProgressBar::setLevelRange(int) {}
