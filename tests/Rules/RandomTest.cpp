/*
 * Checks the replaceable random source behind arc4random and arc4random_uniform: scripted
 * playback, rejection of biased values, scoping per thread and nesting, and the seeded fast
 * generator. A ScopedSource redirects the draws until it is destroyed, so each script is declared
 * before its scope.
 */
#include "Classes/Rules/Random.h"
#include "Classes/Rules/FastSource.h"
#include "Classes/Rules/ScriptedSource.h"

#include <gtest/gtest.h>

#include <thread>

TEST(RandomTest, ScriptedValuesArePlayedInOrder) {
    rnd::ScriptedSource script{7, 0, 0xffffffffu};
    rnd::ScopedSource scope(script);
    EXPECT_EQ(rnd::arc4random(), 7u);
    EXPECT_EQ(rnd::arc4random(), 0u);
    EXPECT_EQ(rnd::arc4random(), 0xffffffffu);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.played(), 3u);
}

TEST(RandomTest, UniformRedrawsTheBiasedLowValues) {
    // 2^32 mod 10 = 6: values 0 to 5 would favour the low results and are drawn again.
    rnd::ScriptedSource script{5, 0, 6, 19};
    // The first call skips 5 and 0 and takes 6; the second takes 19, and 19 mod 10 is 9.
    rnd::ScopedSource scope(script);
    EXPECT_EQ(rnd::arc4random_uniform(10), 6u);
    EXPECT_EQ(rnd::arc4random_uniform(10), 9u);
    EXPECT_EQ(script.remaining(), 0u);
}

// The script is empty, so a single draw would end the test run.
TEST(RandomTest, UniformBelowTwoDrawsNothing) {
    rnd::ScriptedSource script;
    rnd::ScopedSource scope(script);
    EXPECT_EQ(rnd::arc4random_uniform(0), 0u);
    EXPECT_EQ(rnd::arc4random_uniform(1), 0u);
}

// The death test runs its block in a separate process, so the abort does not stop the other tests.
TEST(RandomTest, RunningDryFailsLoudly) {
    EXPECT_DEATH(
        {
            rnd::ScriptedSource script{1};
            rnd::ScopedSource scope(script);
            rnd::arc4random();
            rnd::arc4random();
        },
        "ran dry after 1 scripted values");
}

TEST(RandomTest, SourcesBelongToTheirThread) {
    rnd::ScriptedSource script{42};
    rnd::ScopedSource scope(script);
    // Another thread draws from the system's generator and leaves the script alone.
    std::thread([] { rnd::arc4random(); }).join();
    EXPECT_EQ(script.remaining(), 1u);
    EXPECT_EQ(rnd::arc4random(), 42u);
}

TEST(RandomTest, ScopedSourceRestoresThePreviousOne) {
    rnd::ScriptedSource outer{1, 2};
    rnd::ScopedSource outerScope(outer);
    {
        rnd::ScriptedSource inner{9};
        rnd::ScopedSource innerScope(inner);
        EXPECT_EQ(rnd::arc4random(), 9u);
    }
    // The inner draw used up nothing here, so the outer script resumes at its first value.
    EXPECT_EQ(rnd::arc4random(), 1u);
}

TEST(RandomTest, FastSourceRepeatsPerSeedAndStream) {
    rnd::FastSource a(123, 0), b(123, 0), c(123, 1);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t va = a.next();
        EXPECT_EQ(va, b.next());
        differences += va != c.next();
    }
    // Separate streams may still agree by chance now and then, so a few matches are allowed.
    EXPECT_GT(differences, 95);
}
