/*
 * Builds the highlight by registering its own class as the loader for the layout's class name; the
 * cast gives null if the root read is of another type.
 */
#include "Classes/Bonus/BonusRouletteChooseAni.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"

BonusRouletteChooseAni* BonusRouletteChooseAni::create() {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(kLayoutClass, [] { return eng::createAutoreleased<BonusRouletteChooseAni>(); });
    return dynamic_cast<BonusRouletteChooseAni*>(eng::LayoutReader(std::move(loaders)).read(kLayout));
}

void BonusRouletteChooseAni::playDefaultTimeline() {
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->play("Default Timeline");
    }
}
