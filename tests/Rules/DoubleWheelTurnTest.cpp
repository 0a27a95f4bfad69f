/*
 * Checks the wheel gamble from draw to payout. A draw sets the start speed, the speed alone
 * decides how the spin plays out frame by frame, and the resting angle gives the segment, its kind
 * and so what a guess pays. The table covers the draws 5 to 25, so a change in the motion that
 * moves any stop shows up here.
 */
#include "Classes/Rules/DoubleWheelTurn.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// One draw and the stop it leads to. Segments are 30 degrees wide, so a rest at 249.5 lies in
// segment 8 (240 to 270), and segment 8 has kind 2.
struct StopRow {
    int draw;
    float speed;
    float restAngle;
    int segment;
    int kind;
    int frames;
};

// Where the wheel stops for every value of its draw.
constexpr std::array<StopRow, 21> kStops = {{
    {5, 5, 249.5f, 8, 2, 381},    {6, 35, 309.5f, 10, 0, 416},  {7, 7, 349.5f, 11, 3, 377},
    {8, 8, 39.5f, 1, 1, 377},     {9, 9, 89.5f, 2, 0, 378},     {10, 10, 139.5f, 4, 2, 379},
    {11, 11, 189.5f, 6, 0, 381},  {12, 12, 239.5f, 7, 3, 382},  {13, 13, 289.5f, 9, 1, 384},
    {14, 14, 339.5f, 11, 3, 386}, {15, 15, 29.5f, 0, 2, 388},   {16, 16, 79.5f, 2, 0, 389},
    {17, 17, 129.5f, 4, 2, 391},  {18, 18, 179.5f, 5, 1, 393},  {19, 22, 19.5f, 0, 2, 399},
    {20, 20, 279.5f, 9, 1, 396},  {21, 21, 329.5f, 10, 0, 397}, {22, 22, 19.5f, 0, 2, 399},
    {23, 23, 69.5f, 2, 0, 400},   {24, 24, 119.5f, 3, 3, 402},  {25, 25, 169.5f, 5, 1, 403},
}};

TEST(DoubleWheelTurnTest, EveryDrawStopsOnItsSegmentAfterItsFrames) {
    for (const StopRow& row : kStops) {
        SCOPED_TRACE(row.draw);
        // Most draws are their own speed, but 6 starts at 35 and 19 at 22. Draws 19 and 22
        // therefore end in the same stop, after the same 399 frames.
        EXPECT_EQ(DoubleWheelTurn::startSpeed(row.draw), row.speed);
        const DoubleWheelTurn::Spin spin = DoubleWheelTurn::playedOut(row.speed);
        // The tolerance allows for float rounding in the angle, yet is far smaller than the half
        // degree that separates the nearest stops from a segment's edge.
        EXPECT_NEAR(spin.restAngle(), row.restAngle, 0.05f);
        EXPECT_EQ(spin.segment(), row.segment);
        EXPECT_EQ(spin.kind(), row.kind);
        EXPECT_EQ(spin.frames(), row.frames);
    }
}

TEST(DoubleWheelTurnTest, TheFirstTurnRunsAtTheStartSpeedAndTheStopFrameIsTheLast) {
    DoubleWheelTurn::Spin spin(5);
    // At 5 degrees a frame, 72 frames make one full turn. The angle reads 360 there, not 0, so it
    // isn't wrapped while spinning.
    for (int frame = 1; frame <= 72; ++frame) {
        spin.advance();
        EXPECT_FLOAT_EQ(spin.angle(), 5.0f * frame);
    }
    while (spin.frames() < 380) {
        spin.advance();
    }
    EXPECT_FALSE(spin.stopped());
    spin.advance();
    EXPECT_TRUE(spin.stopped());
    const float angle = spin.angle();
    // Advancing after the stop must change neither the angle nor the frame count.
    spin.advance();
    EXPECT_EQ(spin.angle(), angle) << "a stopped wheel stays";
    EXPECT_EQ(spin.frames(), 381);
}

TEST(DoubleWheelTurnTest, SegmentsRepeatTheFourKindsAndEachGuessPaysOnItsKinds) {
    const std::array<int, 12> kinds = {2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3};
    for (int segment = 0; segment < 12; ++segment) {
        EXPECT_EQ(DoubleWheelTurn::kindOfSegment(segment), kinds[static_cast<unsigned>(segment)]);
    }
    // Rows: guesses 0 to 5; columns: kinds 0 to 3.
    const std::array<std::array<int, 4>, 6> pays = {{
        {0, 0, 4, 0},
        {0, 0, 0, 4},
        {0, 4, 0, 0},
        {4, 0, 0, 0},
        {2, 0, 2, 0},
        {0, 2, 0, 2},
    }};
    for (int guess = 0; guess < 6; ++guess) {
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(DoubleWheelTurn::multiplier(guess, kind),
                      pays[static_cast<unsigned>(guess)][static_cast<unsigned>(kind)])
                << "guess " << guess << ", kind " << kind;
        }
    }
    // A guess outside 0 to 5 pays nothing.
    EXPECT_EQ(DoubleWheelTurn::multiplier(6, 0), 0);
}

} // namespace
