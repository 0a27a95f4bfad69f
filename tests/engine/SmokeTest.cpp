/*
 * Boots the engine harness and runs a scene; getting through is the whole check.
 */
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

TEST(HarnessTest, Boots) {
    slot::test::EngineHarness harness;
    harness.runScene();
}
