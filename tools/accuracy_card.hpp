#pragma once
// The accuracy card: how often a measured frequency lay inside the chart's window in the
// hour it was received, overall and by distance, sunspot number, day or night, frequency
// and field strength, and how far above the MUF it lay when it lay above.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/measured_data.hpp"
#include "tools/window_check.hpp"

namespace tools {

struct Share {
  std::size_t inside = 0;
  std::size_t hours = 0;
};

// One way of grouping the hours: a title and, band by band, its label and share.
struct Breakdown {
  std::string_view title;
  std::vector<std::string_view> labels;
  std::vector<Share> shares;
};

struct AccuracyCard {
  std::size_t rows = 0;
  std::size_t paths = 0;  // distinct path ids
  std::size_t long_path_rows = 0;
  Share muf_window;    // lower limit < f <= MUF
  Share upper_window;  // lower limit < f <= upper curve
  std::size_t above_muf = 0;
  std::size_t below_lower = 0;
  std::vector<Breakdown> breakdowns;
  // f / MUF of the hours above the MUF; nullopt when there is none.
  std::optional<float> median_above_ratio;
  std::optional<float> p90_above_ratio;
};

// The p-quantile (0 to 1) of ascending `sorted` values, interpolated linearly between
// the two nearest ranks; nullopt for no values.
std::optional<float> quantile(const std::vector<float>& sorted, float p);

// The card of the checked hours of `rows`.
AccuracyCard make_card(const std::vector<MeasuredRow>& rows, const std::vector<CheckedHour>& hours);

// Every row of the table checked against the chart's model, in table order.
std::vector<CheckedHour> check_rows(const std::vector<MeasuredRow>& rows);

// The headline: the data, the share inside the window, where the others lay, the share
// inside the upper curve and f / MUF above the MUF. Lines end in '\n'.
std::string card_headline(const AccuracyCard& card);

// The whole card: the headline, then one block per breakdown.
std::string card_text(const AccuracyCard& card);

// One line per checked hour, after a header line, for plots.
void write_hours_csv(std::ostream& out, const std::vector<MeasuredRow>& rows,
                     const std::vector<CheckedHour>& hours);

}  // namespace tools
