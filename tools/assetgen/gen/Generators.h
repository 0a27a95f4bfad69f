// Every generator of the pipeline: one per screen or family of assets, each
// writing its own files through the AssetWriter. They share nothing at run
// time, so they may run in parallel. To add one, write gen/<Name>.cpp with a
// function below and list it in Generators.cpp.
#pragma once

#include "tools/assetgen/core/AssetWriter.h"

#include <vector>

namespace ag {

struct Generator {
    const char* name;
    void (*run)(AssetWriter& out);
};

const std::vector<Generator>& generators();

void generateFonts(AssetWriter& out);
void generateCharMaps(AssetWriter& out);
void generateCoinsAndStars(AssetWriter& out);
void generateSpinButton(AssetWriter& out);
void generateButtons(AssetWriter& out);
void generatePanels(AssetWriter& out);
void generateLightBursts(AssetWriter& out);
void generateExperienceBar(AssetWriter& out);
void generateParticles(AssetWriter& out);
void generateSymbols(AssetWriter& out);
void generateSoundEffects(AssetWriter& out);
void generateMusic(AssetWriter& out);
void generateLobby(AssetWriter& out);
void generateLobbyBar(AssetWriter& out);
void generateLoadingScreen(AssetWriter& out);
void generateCardGame(AssetWriter& out);
void generateChestGame(AssetWriter& out);
void generatePrizeWheels(AssetWriter& out);
void generateBonusWheelScreen(AssetWriter& out);
void generateDailyBonus(AssetWriter& out);
void generateMachineScreens(AssetWriter& out);
void generateBars(AssetWriter& out);
void generateLineArt(AssetWriter& out);
void generateReelEffect(AssetWriter& out);
void generatePopups(AssetWriter& out);
void generateRichbabyFeature(AssetWriter& out);
void generateHouseAd(AssetWriter& out);
void generateStorePictures(AssetWriter& out);
void generateStoreScreens(AssetWriter& out);
void generateLightCherryStage(AssetWriter& out);
void generatePayTables(AssetWriter& out);
void generateDoubleUpCard(AssetWriter& out);
void generateDoubleUpWheel(AssetWriter& out);

} // namespace ag
