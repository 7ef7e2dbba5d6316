/*
 * Compares record count texts with format_number for different digit counts, a negative number and
 * values beyond 2^24, where float no longer holds every integer.
 */
#include "dbimport/prompt_row.hpp"

#include <gtest/gtest.h>

#include "common/numbers.hpp"

namespace {

TEST(RecordCountText, IsTheNumberAsFormatNumberWritesIt) {
  for (int number : {0, 1, 9, 10, 99, 100, 12345, 999'999, 1'000'000, 9'999'999, 10'000'000,
                     16'777'217, 123'456'789, 2'147'483'647, -5}) {
    EXPECT_EQ(dbimport::RecordCountText(number).text(),
              common::format_number(static_cast<float>(number)))
        << number;
  }
}

}  // namespace
