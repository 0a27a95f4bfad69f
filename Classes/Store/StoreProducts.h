#pragma once
// What the store sells and what a purchase credits. Product codes go to the host (GameUI::buyFeature);
// the host answers a coin purchase with a unit count (pack coins / 100,000) and a gem purchase with its
// gem count.

#include <array>
#include <cstdint>

namespace shop {

inline constexpr int kPiggyBankCode = 9;
inline constexpr int kFirstCoinPackCode = 10; // + pack index
inline constexpr int kFirstGemPackCode = 20;  // + pack index
inline constexpr int kPackCount = 6;

// Answer kinds of the host.
inline constexpr int kCoinsAnswer = 10;
inline constexpr int kGemsAnswer = 30;

// Coins a unit of a coin answer credits, and while the first-purchase bonus is still open (three times).
inline constexpr std::int64_t kCoinsPerUnit = 100000;
inline constexpr std::int64_t kFirstPurchaseCoinsPerUnit = 300000;
// The piggy bank's balance after it has been bought (and on a first run).
inline constexpr std::int64_t kPiggyRestart = 10000000;

} // namespace shop

inline constexpr std::array<std::int64_t, shop::kPackCount> g_buyCoinArray{500000,    3000000,   20000000,
                                                                            120000000, 300000000, 650000000};
inline constexpr std::array<int, shop::kPackCount> g_buyGemArray{10, 20, 40, 100, 250, 500};
