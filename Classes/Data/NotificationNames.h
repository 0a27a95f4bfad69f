#pragma once
// The names of every broadcast notification of the game, in one table. Screens that show or change
// shared state post these on eng::NotificationCenter instead of calling each other; each observer
// registers its names when its screen is entered and removes them when it is left.
//
// A post carries no payload unless its line says so; a payload is one boxed integer
// (NotificationPayload.h).

namespace notify {

// Coins or gems changed outside the counters' own screen: the lobby bar and the top bar recount.
inline constexpr char kUpdateCoinDiamondEffect[] = "update_coin_diamond_effect";
// A pop-up over the machine closed (double-up games, piggy bank).
inline constexpr char kClosePopup[] = "close_popup";
// A rewarded video may be offered. Payload 1 from pop-ups that have just closed; none from the ad
// bridge when a video has been cached.
inline constexpr char kShowRewardVideo[] = "show_reward_video";
// A rewarded video was watched to its end: the current screen pays the reward.
inline constexpr char kFinishRewardVideo[] = "finish_reward_video";
// The app came back to the foreground: the machine screen shows an interstitial.
inline constexpr char kShowInterstitial[] = "show_interstitial";
// Spin requested. Payload from the double-up wheel: its stop segment, 0 to 11.
inline constexpr char kTouchSpinBtn[] = "touch_spin_btn";
// Payload 1: a spin started by hand is running (the button shows its stop face). No payload: the spin
// is over.
inline constexpr char kStopSpin[] = "stop_spin";
inline constexpr char kAutoSpinStar[] = "auto_spin_star";
inline constexpr char kStarAutoSpinGenerator[] = "star_auto_spin_generator";
inline constexpr char kAutoSpinOver[] = "auto_spin_over";
inline constexpr char kOverAutoSpinGenerator[] = "over_auto_spin_generator";
// Payload: the automatic spins left, shown on the spin button's auto face; no payload while auto-spin
// runs until stopped.
inline constexpr char kAutoSpinLeft[] = "auto_spin_left";
// The player changed a comfort setting (ComfortSettings): screens apply it at once.
inline constexpr char kComfortChanged[] = "comfort_changed";
inline constexpr char kShowFreeSpinNum[] = "show_free_spin_num";
inline constexpr char kShowRewardSpin[] = "show_reward_spin";
inline constexpr char kShowLevelupTip[] = "show_levelup_tip";
// Payload: the Richbaby pick, 0 the girl, 1 the boy.
inline constexpr char kSelectBaby[] = "select_baby";
inline constexpr char kShowResult[] = "show_result";
inline constexpr char kUpdateDailyScene[] = "update_daily_scene";
inline constexpr char kUnlockNewLevel[] = "unlock_new_level";
inline constexpr char kStartLevelDownload[] = "start_level_download";
inline constexpr char kOneLevelDownloadOver[] = "one_level_download_over";
// Posted after a failed download; nobody observes it (the failure shows in a message box).
inline constexpr char kCleanLevelDownload[] = "clean_level_download";
inline constexpr char kShowPiggy[] = "show_piggy";
inline constexpr char kUpdateFb[] = "update_fb";
inline constexpr char kPurchaseSuccess[] = "purchase_success";
inline constexpr char kPurchaseFailure[] = "purchase_failure";

} // namespace notify
