/*
 * Checks the tallying and formatting on hand-made hours and rows, without reading a table or
 * running the chart's model. hour_of and row_of build the input, make_card turns it into a card,
 * and the tests compare its counts or the text made from it; quantile is also tested directly. The
 * expected texts are exact, so a change to a label, a column width or a number format has to be
 * repeated here.
 */
#include "tools/accuracy_card.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tools::CheckedHour;
using tools::Place;

TEST(AccuracyCard, QuantileInterpolatesBetweenRanks) {
  struct Case {
    std::vector<float> sorted;
    float p;
    float expected;
  };
  // One value and p = 1 take the early return of the last value; {1, 2, 4} at 0.5 lands exactly on
  // a rank. For ten values at 0.9 the position is 0.9 * 9 = 8.1, a tenth of the way from 9 to 10.
  const Case cases[] = {
      {{1.5f}, 0.5f, 1.5f},
      {{1, 2}, 0.5f, 1.5f},
      {{1, 2, 4}, 0.5f, 2},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.9f, 9.1f},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.5f, 5.5f},
      {{1, 3}, 1, 3},
      {{1, 3}, 0, 1},
  };
  for (const Case& c : cases) {
    std::optional<float> value = tools::quantile(c.sorted, c.p);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, c.expected, 1e-5f) << c.sorted.size() << " values, p " << c.p;
  }
  EXPECT_FALSE(tools::quantile({}, 0.5f));
}

// Builds an hour whose places are simply stated, not worked out from the frequency, so a test may
// call 10 MHz "inside" although the MUF is 5. Fields not set here keep their defaults.
CheckedHour hour_of(float km, float sunspots, bool daylight, float mhz, float dbuv, Place muf,
                    Place upper = Place::inside) {
  CheckedHour hour;
  hour.path_length_km = km;
  hour.sunspot_number = sunspots;
  hour.daylight = daylight;
  hour.frequency_mhz = mhz;
  hour.field_dbuv = dbuv;
  // One MUF for all hours makes the expected ratios easy to follow: f / MUF is the frequency
  // divided by 5.
  hour.curves.muf_mhz = 5;
  hour.against_muf = muf;
  hour.against_upper = upper;
  return hour;
}

tools::MeasuredRow row_of(std::string id, bool long_path) {
  tools::MeasuredRow row;
  row.id = std::move(id);
  row.long_path = long_path;
  return row;
}

// The result refers into `card`, which must outlive it. An unknown title records a failure without
// ending the test, so some breakdown still has to be returned; the first serves.
const tools::Breakdown& breakdown_named(const tools::AccuracyCard& card, std::string_view title) {
  for (const tools::Breakdown& breakdown : card.breakdowns) {
    if (breakdown.title == title) return breakdown;
  }
  ADD_FAILURE() << "no breakdown " << title;
  return card.breakdowns.front();
}

// Each hour lies on the lower edge of a band (a limit belongs to the band above it, the
// sunspot number 100 to "50-100"); the hours inside the window are the first of each pair.
TEST(AccuracyCard, CountsEachHourInItsBands) {
  const std::vector<CheckedHour> hours = {
      hour_of(999, 49, true, 4.9f, -0.5f, Place::inside),
      hour_of(1000, 50, true, 5, 0, Place::above, Place::above),
      hour_of(3000, 100, false, 10, 19.9f, Place::inside),
      hour_of(7000, 101, false, 15, 20, Place::below, Place::below),
      hour_of(23000, 160, false, 30, 45, Place::above),
  };
  // Two rows share the id "4", which makes three rows but two paths.
  const std::vector<tools::MeasuredRow> rows = {row_of("4", false), row_of("4", false),
                                                row_of("170", true)};
  const tools::AccuracyCard card = tools::make_card(rows, hours);
  EXPECT_EQ(card.rows, 3u);
  EXPECT_EQ(card.paths, 2u);
  EXPECT_EQ(card.long_path_rows, 1u);
  EXPECT_EQ(card.muf_window.inside, 2u);
  EXPECT_EQ(card.muf_window.hours, 5u);
  // The first, third and fifth hours: the fifth lies above the MUF but keeps the default place
  // inside the upper curve.
  EXPECT_EQ(card.upper_window.inside, 3u);
  EXPECT_EQ(card.above_muf, 2u);
  EXPECT_EQ(card.below_lower, 1u);
  struct Expected {
    std::string_view title;
    std::vector<std::size_t> inside, hours;
  };
  // For distance, 999, 1000 and 3000 km fall into bands 0, 1 and 2, and 7000 and 23000 km both
  // into band 3, giving hours {1, 1, 1, 2}. Only the first and third hours are inside, giving {1,
  // 0, 1, 0}.
  const Expected expected[] = {
      {"distance", {1, 0, 1, 0}, {1, 1, 1, 2}},       {"sunspot number", {1, 1, 0}, {1, 2, 2}},
      {"sun at the path's midpoint", {1, 1}, {2, 3}}, {"frequency", {1, 0, 1, 0}, {1, 1, 1, 2}},
      {"field strength", {1, 1, 0}, {1, 2, 2}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.title);
    const tools::Breakdown& breakdown = breakdown_named(card, e.title);
    // Fatal on purpose, because the loop below indexes the shares by the expected bands.
    ASSERT_EQ(breakdown.shares.size(), e.hours.size());
    for (std::size_t band = 0; band < e.hours.size(); ++band) {
      EXPECT_EQ(breakdown.shares[band].inside, e.inside[band]) << breakdown.labels[band];
      EXPECT_EQ(breakdown.shares[band].hours, e.hours[band]) << breakdown.labels[band];
    }
  }
  // f / MUF of the two hours above: 5 / 5 and 30 / 5.
  EXPECT_FLOAT_EQ(*card.median_above_ratio, 3.5f);
  // The position is 0.9 between the ratios 1 and 6, so 1 + 0.9 * 5 = 5.5.
  EXPECT_FLOAT_EQ(*card.p90_above_ratio, 5.5f);
}

TEST(AccuracyCard, HeadlineStatesSharesOfAllHours) {
  const std::vector<CheckedHour> hours = {
      hour_of(500, 20, true, 3, 10, Place::inside),
      hour_of(500, 20, true, 6, 10, Place::above, Place::above),
      hour_of(500, 20, true, 1, 10, Place::below, Place::below),
  };
  // A single default row is enough for "1 rows of 1 paths"; the headline's shares come from the
  // hours alone.
  std::vector<tools::MeasuredRow> rows(1);
  // The only ratio is 6 / 5, so the median and the 90th percentile are both 1.20.
  EXPECT_EQ(tools::card_headline(tools::make_card(rows, hours)),
            "3 measured hours in 1 rows of 1 paths (0 on the long path)\n"
            "Inside the window (lower < f <= MUF)  33.3 %  (1 of 3 hours)\n"
            "Above the MUF                         33.3 %  (1)\n"
            "Below the lower limit                 33.3 %  (1)\n"
            "Inside lower < f <= upper curve       33.3 %  (1)\n"
            "Above the MUF, f / MUF: median 1.20, 90th percentile 1.20\n");
}

TEST(AccuracyCard, ABandWithoutHoursHasNoShare) {
  std::vector<tools::MeasuredRow> rows(1);
  const std::string text = tools::card_text(tools::make_card(rows, {}));
  EXPECT_NE(text.find("Above the MUF, f / MUF: median -, 90th percentile -\n"), std::string::npos);
  // The dash stands where the percentage's last digit would.
  std::string line = "  > 100";
  // 34 blanks: 29 pad the seven-character label to 36, one separates the columns and four lead the
  // dash.
  line += std::string(34, ' ');
  line += "-    (0 of 0 hours)\n";
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST(AccuracyCard, CsvHasOneLinePerHour) {
  std::vector<tools::MeasuredRow> rows = {row_of("1", false), row_of("170", true)};
  rows[1].transmitter_name = std::string("CANBERRA LP");
  rows[1].receiver_name = std::string("NORDDEICH");
  rows[1].year = 84;
  rows[1].month = 7;
  CheckedHour hour = hour_of(23583.4f, 44, false, 5.1f, -3, Place::above, Place::inside);
  // Points at the second row, so the line must carry id 170. The first row has no hour and gets no
  // line.
  hour.row = 1;
  hour.hour = 23;
  // Replaces hour_of's MUF of 5. The three values are exact in binary, so three decimals print
  // them unrounded.
  hour.curves = {4.125f, 6.125f, 1.5f};
  std::ostringstream out;
  tools::write_hours_csv(out, rows, {hour});
  EXPECT_EQ(out.str(),
            "id,tx_name,rx_name,year,month,hour,freq_mhz,field_dbuv,ssn,path_km,long_path,"
            "daylight,muf_mhz,upper_mhz,lower_mhz,against_muf,against_upper\n"
            "170,CANBERRA LP,NORDDEICH,84,7,23,5.1,-3,44,23583,1,0,4.125,6.125,1.500,above,"
            "inside\n");
}

}  // namespace
