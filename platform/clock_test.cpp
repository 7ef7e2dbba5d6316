#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(LocalDateToday, MonthDayYearOfTheLocalClock) {
  std::string date = platform::local_date_today();
  ASSERT_EQ(date.size(), 10u) << date;
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
  int month = std::stoi(date.substr(0, 2));
  int day = std::stoi(date.substr(3, 2));
  int year = std::stoi(date.substr(6, 4));
  EXPECT_TRUE(month >= 1 && month <= 12) << date;
  EXPECT_TRUE(day >= 1 && day <= 31) << date;
  // The local date is at most a day away from the UTC date.
  auto utc = std::chrono::year_month_day(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  EXPECT_LE(std::abs(year - static_cast<int>(utc.year())), 1) << date;
}

}  // namespace
