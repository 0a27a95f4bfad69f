/*
 * Holds the one table that pairs each generator's name with its function, for a caller to run
 * through. A generate function that is declared and defined but has no entry here still compiles
 * and links; it is simply absent from the list callers get.
 */
#include "tools/assetgen/gen/Generators.h"

namespace ag {

// Built on the first call and kept until the program exits, so the returned reference stays valid.
// C++ makes that initialization happen once even when several threads call together.
const std::vector<Generator>& generators() {
    // Slowest first, so a parallel run finishes sooner.
    static const std::vector<Generator> list = {
        {"music", generateMusic},
        {"line-art", generateLineArt},
        {"machine-screens", generateMachineScreens},
        {"symbols", generateSymbols},
        {"fonts", generateFonts},
        {"sound-effects", generateSoundEffects},
        {"popups", generatePopups},
        {"richbaby-feature", generateRichbabyFeature},
        {"pay-tables", generatePayTables},
        {"bars", generateBars},
        {"reel-effect", generateReelEffect},
        {"panels", generatePanels},
        {"light-bursts", generateLightBursts},
        {"buttons", generateButtons},
        {"spin-button", generateSpinButton},
        {"coins-and-stars", generateCoinsAndStars},
        {"char-maps", generateCharMaps},
        {"experience-bar", generateExperienceBar},
        {"particles", generateParticles},
        {"lobby", generateLobby},
        {"lobby-bar", generateLobbyBar},
        {"loading-screen", generateLoadingScreen},
        {"prize-wheels", generatePrizeWheels},
        {"bonus-wheel-screen", generateBonusWheelScreen},
        {"daily-bonus", generateDailyBonus},
        {"card-game", generateCardGame},
        {"chest-game", generateChestGame},
        {"house-ad", generateHouseAd},
        {"store-pictures", generateStorePictures},
        {"store-screens", generateStoreScreens},
        {"lightcherry-stage", generateLightCherryStage},
        {"double-up-card", generateDoubleUpCard},
        {"double-up-wheel", generateDoubleUpWheel},
    };
    return list;
}

} // namespace ag
