/*
 * Launches the whole game and checks that it reaches the port without logging an exception.
 */
#include <gtest/gtest.h>

#include "support/WholeGame.h"

namespace Quorvane {
namespace {

class Startup : public testing::Test, protected WholeGame {};

TEST_F(Startup, ReachesThePort) {
    Launch();
    Play(0.1);
    ASSERT_TRUE(ReachPort());
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace Quorvane
