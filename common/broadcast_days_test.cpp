#include "common/broadcast_days.hpp"

#include <gtest/gtest.h>

namespace {

// The days as digits, 1 for Monday; "-" for a text that names no days.
std::string days_of(std::string_view text) {
  std::optional<std::bitset<8>> days = common::named_days(text);
  return days ? common::day_digits(*days) : "-";
}

TEST(BroadcastDays, ReadsTheFormsOfTheDaysText) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "1234567"},
      {"       ", "1234567"},
      {"DAILY  ", "1234567"},
      {"daily", "1234567"},
      {"Mo-Fr", "12345"},
      {"MO-FR  ", "12345"},
      {"Sa,Su", "67"},
      {"SaSu", "67"},
      {"Mo", "1"},
      {"1245", "1245"},
      {"156", "156"},
      {"1-5", "12345"},
      {"Fr-Mo", "1567"},
      {"Sa-Mo", "167"},
      {"Mon", "1"},
      {"Sat", "6"},
      {"SUN", "7"},
      {"Thu", "4"},
      {"SATURDAY", "6"},
      {"MoWeFr", "135"},
      {"Tu,Th", "24"},
      {"We-Th", "34"},
      {"Su-Su", "7"},
      {"7", "7"},
      {"irr", "-"},
      {"alt", "-"},
      {"Ram", "-"},
      {"Test", "-"},
      {"15Sep", "-"},
      {"24Oct", "-"},
      {"XII", "-"},
      {"Mo-", "-"},
      {"-Fr", "-"},
      {"Mo--Fr", "-"},
      {"8", "-"},
      {"0", "-"},
  };
  for (auto [text, digits] : cases) EXPECT_EQ(days_of(text), digits) << '"' << text << '"';
}

// The part after midnight of a broadcast falls on the day after each of its days; the
// week wraps from Sunday to Monday.
TEST(BroadcastDays, NextDaysMoveEveryDayOnByOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"Mo", "2"},         {"Tu-Sa", "34567"},  {"Su", "1"},          {"Sa,Su", "17"},
      {"Mo,We,Fr", "246"}, {"Tu,Th,Sa", "357"}, {"daily", "1234567"},
  };
  for (auto [text, digits] : cases) {
    std::optional<std::bitset<8>> days = common::named_days(text);
    ASSERT_TRUE(days) << text;
    EXPECT_EQ(common::day_digits(common::next_days(*days)), digits) << text;
  }
}

}  // namespace
