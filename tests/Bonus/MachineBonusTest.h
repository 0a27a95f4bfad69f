#pragma once
// MachineBonusTest: the ground of the bonus games over the reels. The real machine screen of
// GoldenDragon_v2 (MachineTest: GameScene with GameMainLayer, LevelBgLayer, its bars and pop-ups, over
// the generated art or stand-ins where the build has none), with planned grids, and the games' own
// draws (prize, shuffle, stop segment) queued in `draws`. A game is opened either as the machine opens
// it with a chosen bet (openOnMachine), or by a real bonus trigger: a spin that lands three Bonus
// symbols and the machine's own draw of the game (triggerBonus).

#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Rules/Random.h"
#include "tests/Bonus/FindNode.h"
#include "tests/Game/MachineTest.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace slot::test {

// Single draws queued by the test come first; everything else (grids, the machine's own draws) goes
// to the machine test's planned source.
class QueuedDraws final : public rnd::Source {
public:
    explicit QueuedDraws(rnd::Source& rest) : rest_(rest) {}
    void push(std::uint32_t value) { queue_.push_back(value); }
    bool empty() const { return queue_.empty(); }
    std::uint32_t next() override;
    void fill(std::uint32_t* out, std::size_t count) override { rest_.fill(out, count); }

private:
    rnd::Source& rest_;
    std::deque<std::uint32_t> queue_;
};

class MachineBonusTest : public MachineTest {
protected:
    static constexpr std::int64_t kStartCoins = 500000;
    // The machine's draw of the game (0 to 9) for each of the three games.
    static constexpr int kChestDraw = 2;
    static constexpr int kCardDraw = 6;
    static constexpr int kWheelDraw = 9;

    explicit MachineBonusTest(eng::Size window = {1136, 640});
    ~MachineBonusTest() override;

    // Adds a bonus game to LevelBgLayer as the machine does (depth 1000, tag 1001): anchored at its
    // middle in the middle of the screen (the card and chest games), or at its corner in the screen's
    // corner (the bonus wheel); then runs a frame.
    void openOnMachine(eng::Node* game, eng::Vec2 anchor = {0.5f, 0.5f});
    // The first spin lands three Bonus symbols: spins it and, once the result is in, queues `gameDraw`
    // as the machine's draw of the game, then `gameBuilds` for the game to draw as it is built (the card
    // game's shuffle), and runs until the game has opened. Returns it (null when none opened).
    eng::Node* triggerBonus(int gameDraw, const std::vector<std::uint32_t>& gameBuilds = {});
    // The bonus game on LevelBgLayer (tag 1001), or null.
    eng::Node* bonusGame() const;
    // The first pop-up or game of type T on LevelBgLayer.
    template <class T> T* onMachine() const { return findOf<T>(&levelBg()); }
    // The machine's bet value, what the games multiply.
    std::int64_t betValue() const;

    QueuedDraws draws{random};

private:
    rnd::ScopedSource drawsInstalled_{draws};
    std::array<int, 12> storedBonusTable_ = g_bonus12;
};

} // namespace slot::test
