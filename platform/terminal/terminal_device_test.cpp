#include "platform/terminal/terminal_device.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SizeMessage, GivesTheRealSize) {
  EXPECT_EQ(platform::size_message({20, 60}), "Terminal is 60x20; this program needs 80x25.");
  EXPECT_EQ(platform::size_message({25, 79}), "Terminal is 79x25; this program needs 80x25.");
}

}  // namespace
