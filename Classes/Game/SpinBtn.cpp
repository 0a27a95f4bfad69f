#include "Classes/Game/SpinBtn.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"

SpinBtn* SpinBtn::create(eng::MenuItem* item) {
    return eng::createAutoreleased<SpinBtn>(std::vector<eng::MenuItem*>{item});
}

bool SpinBtn::onTouchBegan(eng::Touch* touch) {
    holdFired_ = false;
    touch_ = touch;
    const bool claimed = Menu::onTouchBegan(touch);
    if (claimed) {
        scheduleOnce(&SpinBtn::Timing, kHoldSeconds);
    }
    return claimed;
}

void SpinBtn::onTouchMoved(eng::Touch* touch) {
    touch_ = touch;
    if (holdFired_) {
        return;
    }
    // Any reported move over the button ends the hold; off the button the press stays armed, so a
    // finger that slides away still spins when it lifts.
    if (eng::MenuItem* item = getItemForTouch(touch)) {
        if (eng::MenuItem* previous = getSelectedItem()) {
            previous->unselected();
        }
        setSelectedItem(item);
        unschedule(&SpinBtn::Timing);
    }
}

void SpinBtn::onTouchEnded(eng::Touch* touch) {
    if (holdFired_) {
        return; // the hold has already pressed the button
    }
    unschedule(&SpinBtn::Timing);
    const DataCenter& record = *DataCenter::shared();
    if (record.freeSpinCount <= 0 && record.rewardSpinCount <= 0) {
        notify::post(notify::kAutoSpinOver);
    }
    Menu::onTouchEnded(touch);
}

void SpinBtn::onTouchCancelled(eng::Touch* touch) {
    unschedule(&SpinBtn::Timing);
    Menu::onTouchCancelled(touch);
}

void SpinBtn::Timing(float) {
    holdFired_ = true;
    if (getItemForTouch(touch_.get()) != getSelectedItem()) {
        // The finger has left the button: no auto-spin, and the menu lets this touch go so that it
        // takes the next one.
        Menu::onTouchCancelled(touch_.get());
        return;
    }
    notify::post(notify::kAutoSpinStar);
    notify::post(notify::kStarAutoSpinGenerator);
    Menu::onTouchEnded(touch_.get());
}
