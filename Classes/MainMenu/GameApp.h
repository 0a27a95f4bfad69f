#pragma once
// GameApp: the application object. The main loop calls it at launch, when the window goes to the
// background and when it comes back; the advertising bridge calls it with ad events, which it turns
// into notifications.
//
// Launch configures the view (title "Slot", 1136 x 640 design points with a fixed-height fit, 60
// frames a second), the 18 resource search paths (eleven packaged folders, then one writable-path folder
// for each downloadable theme), the screen-scale factors, loads the player record and opens the loading
// screen, which opens the lobby. One GameApp runs per process; it is the ad bridge's listener from
// launch until it is destroyed.

#include "Classes/Comfort/PlayTimeReminder.h"
#include "Classes/MainMenu/GFXSet.h"
#include "Classes/MainMenu/GameSettings.h"
#include "Classes/Platform/ChartboostXDelegate.h"
#include "Classes/Rules/FastSource.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/Application.h"

#include <memory>
#include <vector>

class GameApp : public eng::Application, public ChartboostXDelegate {
public:
    explicit GameApp(GameSettings settings = {});
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The start-up sequence; always true.
    bool applicationDidFinishLaunching() override;
    // Stops the main loop and pauses the music and every sound effect.
    void applicationDidEnterBackground() override;
    // Restarts them and posts "show_interstitial".
    void applicationWillEnterForeground() override;

    // Ad events.
    void didInitialize(bool success) override;
    void didCacheRewardedVideo(const char* location) override;
    void didCompleteRewardedVideo(const char* location, int reward) override;
    void didFailToLoadRewardedVideo(const char* location, int error) override;
    void didFailToLoadInterstitial(const char* location, int error) override;
    void didDisplayInterstitial(const char* location) override;
    void didCacheInterstitial(const char* location) override;

    // The resource sets of the start-up sequence, in search order: the packaged folders, then the
    // writable-path folder of every theme from the second on (where machine packs unpack).
    static std::vector<GFXSet> resourceSets();

    // The settings of the GameApp alive now (empty settings when there is none).
    static const GameSettings& settings();

private:
    GameSettings settings_;
    std::unique_ptr<rnd::FastSource> seededSource_; // installed for the main thread when seeded
    eng::RefPtr<PlayTimeReminder> reminder_;        // the session clock, from launch
};
