/*
 * Turns measured rows into checked hours, the hours into counts, and the counts into text.
 * check_rows strings together what check_row yields for each row; make_card tallies those hours
 * into an AccuracyCard, overall and per breakdown; card_headline and card_text only format that
 * card, while write_hours_csv goes back to the single hours. Rows and hours travel separately and
 * an hour names its row by index, so write_hours_csv needs the row vector, in the order, that
 * check_rows was given.
 */
#include "tools/accuracy_card.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>

namespace tools {
namespace {

// A breakdown's bands and the band of an hour. A limit belongs to the band above it,
// except the sunspot number 100, which "50-100" includes.
struct BreakdownRule {
  // Title and labels are views that tally_breakdowns copies into the card, so their text must
  // outlive every card; string literals do.
  std::string_view title;
  std::vector<std::string_view> labels;
  // Must return an index below labels.size(): tally_breakdowns uses it on the shares without a
  // check.
  std::size_t (*band_of)(const CheckedHour&);
};

// The number of leading limits that `value` has reached, so n ascending limits give n + 1 bands.
// With {1000, 3000, 7000}, 3000 is not below the first two but is below 7000: band 2, "3000-7000
// km".
std::size_t band_below(float value, std::initializer_list<float> limits) {
  std::size_t band = 0;
  for (float limit : limits) {
    if (value < limit) return band;
    ++band;
  }
  return band;
}

// The order here is the order of the blocks in the printed card. Keep the array's size equal to
// the number of rules: a spare entry would have a null band_of.
const std::array<BreakdownRule, 5> breakdown_rules = {{
    {"distance",
     {"< 1000 km", "1000-3000 km", "3000-7000 km", ">= 7000 km"},
     [](const CheckedHour& h) {
       return band_below(h.path_length_km, {1000, 3000, 7000});
     }},
    {"sunspot number",
     {"< 50", "50-100", "> 100"},
     [](const CheckedHour& h) -> std::size_t {
       // Written out because band_below would put exactly 100 into the last band; here 100 gives
       // band 1 and 100.5 gives band 2.
       return h.sunspot_number < 50 ? 0 : h.sunspot_number <= 100 ? 1 : 2;
     }},
    {"sun at the path's midpoint",
     {"day", "night"},
     [](const CheckedHour& h) -> std::size_t { return h.daylight ? 0 : 1; }},
    {"frequency",
     {"< 5 MHz", "5-10 MHz", "10-15 MHz", ">= 15 MHz"},
     [](const CheckedHour& h) {
       return band_below(h.frequency_mhz, {5, 10, 15});
     }},
    {"field strength",
     {"< 0 dBuV/m", "0-20 dBuV/m", ">= 20 dBuV/m"},
     [](const CheckedHour& h) {
       return band_below(h.field_dbuv, {0, 20});
     }},
}};

void count(Share& share, bool inside) {
  ++share.hours;
  if (inside) ++share.inside;
}

std::vector<Breakdown> tally_breakdowns(const std::vector<CheckedHour>& hours) {
  std::vector<Breakdown> breakdowns;
  // Each rule puts an hour into exactly one band, so the hours of every breakdown add up to the
  // card's total.
  for (const BreakdownRule& rule : breakdown_rules) {
    // One zeroed share per label, so a band that gets no hour still has its line in the card.
    Breakdown breakdown{rule.title, rule.labels, std::vector<Share>(rule.labels.size())};
    for (const CheckedHour& hour : hours) {
      // Breakdowns judge an hour by the MUF window alone; its place against the upper curve plays
      // no part.
      count(breakdown.shares[rule.band_of(hour)], hour.against_muf == Place::inside);
    }
    breakdowns.push_back(std::move(breakdown));
  }
  return breakdowns;
}

void tally_ratios(const std::vector<CheckedHour>& hours, AccuracyCard& card) {
  std::vector<float> ratios;
  for (const CheckedHour& hour : hours) {
    if (hour.against_muf == Place::above) {
      ratios.push_back(hour.frequency_mhz / hour.curves.muf_mhz);
    }
  }
  // quantile relies on ascending values. With no hour above the MUF the list is empty and both
  // figures become nullopt.
  std::sort(ratios.begin(), ratios.end());
  card.median_above_ratio = quantile(ratios, 0.5f);
  card.p90_above_ratio = quantile(ratios, 0.9f);
}

// Both forms are seven characters wide, which keeps the details after them aligned: 1 of 3 gives "
// 33.3 %", and an empty whole gives a dash instead of dividing by zero.
std::string percent(std::size_t part, std::size_t whole) {
  if (whole == 0) return "    -  ";
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f %%",
                100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

std::string ratio_text(const std::optional<float>& ratio) {
  if (!ratio) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(*ratio));
  return text;
}

// "LABEL ....  PERCENT  (DETAIL)": the label padded to a common column.
std::string figure_line(std::string_view label, std::size_t part, std::size_t whole,
                        const std::string& detail) {
  char text[160];
  // The precision passes the label's length, since a string_view need not end in a null character.
  // The width 36 is exactly that of "Inside the window (lower < f <= MUF)"; a longer label is not
  // cut but pushes its percentage to the right.
  std::snprintf(text, sizeof text, "%-36.*s %s  (%s)\n", static_cast<int>(label.size()),
                label.data(), percent(part, whole).c_str(), detail.c_str());
  return text;
}

std::string of_hours(std::size_t part, std::size_t whole) {
  return std::to_string(part) + " of " + std::to_string(whole) + " hours";
}

std::string breakdown_text(const Breakdown& breakdown) {
  std::string text = "Inside the window by ";
  text += breakdown.title;
  text += ":\n";
  for (std::size_t band = 0; band < breakdown.labels.size(); ++band) {
    const Share& share = breakdown.shares[band];
    // The indent is part of the label, so it counts towards the padding and the percentages stay
    // in the headline's column.
    std::string label(2, ' ');
    label += breakdown.labels[band];
    text += figure_line(label, share.inside, share.hours, of_hours(share.inside, share.hours));
  }
  return text;
}

const char* place_name(Place place) {
  switch (place) {
    case Place::inside:
      return "inside";
    case Place::above:
      return "above";
    case Place::below:
      return "below";
  }
  return "";
}

}  // namespace

std::optional<float> quantile(const std::vector<float>& sorted, float p) {
  // Has to come first: size() - 1 is unsigned and would wrap around for no values.
  if (sorted.empty()) return std::nullopt;
  const float position = p * static_cast<float>(sorted.size() - 1);
  const std::size_t lower = static_cast<std::size_t>(std::floor(position));
  // At p = 1, or with a single value, there is no upper neighbour to interpolate towards.
  if (lower + 1 >= sorted.size()) return sorted.back();
  // For {10, 20, 40} and p = 0.75 the position is 1.5, so lower is 1, the weight 0.5 and the
  // result 20 + 0.5 * 20 = 30.
  const float weight = position - static_cast<float>(lower);
  return sorted[lower] + weight * (sorted[lower + 1] - sorted[lower]);
}

AccuracyCard make_card(const std::vector<MeasuredRow>& rows,
                       const std::vector<CheckedHour>& hours) {
  AccuracyCard card;
  card.rows = rows.size();
  // Several rows may share a path id; the set counts each id once. Rows count here even if they
  // yielded no hour.
  std::set<std::string> path_ids;
  for (const MeasuredRow& row : rows) {
    path_ids.insert(row.id);
    if (row.long_path) ++card.long_path_rows;
  }
  card.paths = path_ids.size();
  for (const CheckedHour& hour : hours) {
    // Every hour enters both windows, so their totals are equal. Above and below are taken from
    // the MUF window only, and an hour adds to just one of inside, above_muf and below_lower.
    count(card.muf_window, hour.against_muf == Place::inside);
    count(card.upper_window, hour.against_upper == Place::inside);
    if (hour.against_muf == Place::above) ++card.above_muf;
    if (hour.against_muf == Place::below) ++card.below_lower;
  }
  card.breakdowns = tally_breakdowns(hours);
  tally_ratios(hours, card);
  return card;
}

std::vector<CheckedHour> check_rows(const std::vector<MeasuredRow>& rows) {
  std::vector<CheckedHour> hours;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    // The index is the row's position in the table, the number by which write_hours_csv looks rows
    // up.
    std::vector<CheckedHour> row_hours = check_row(rows[index], index);
    hours.insert(hours.end(), row_hours.begin(), row_hours.end());
  }
  return hours;
}

std::string card_headline(const AccuracyCard& card) {
  // The denominator of every headline share, the upper window's included, because make_card counts
  // the same hours for both.
  const std::size_t hours = card.muf_window.hours;
  std::string text = std::to_string(hours) + " measured hours in " + std::to_string(card.rows) +
                     " rows of " + std::to_string(card.paths) + " paths (" +
                     std::to_string(card.long_path_rows) + " on the long path)\n";
  text += figure_line("Inside the window (lower < f <= MUF)", card.muf_window.inside, hours,
                      of_hours(card.muf_window.inside, hours));
  text += figure_line("Above the MUF", card.above_muf, hours, std::to_string(card.above_muf));
  text += figure_line("Below the lower limit", card.below_lower, hours,
                      std::to_string(card.below_lower));
  text += figure_line("Inside lower < f <= upper curve", card.upper_window.inside, hours,
                      std::to_string(card.upper_window.inside));
  text += "Above the MUF, f / MUF: median " + ratio_text(card.median_above_ratio) +
          ", 90th percentile " + ratio_text(card.p90_above_ratio) + "\n";
  return text;
}

std::string card_text(const AccuracyCard& card) {
  std::string text = card_headline(card);
  for (const Breakdown& breakdown : card.breakdowns) {
    text += '\n';
    text += breakdown_text(breakdown);
  }
  return text;
}

void write_hours_csv(std::ostream& out, const std::vector<MeasuredRow>& rows,
                     const std::vector<CheckedHour>& hours) {
  out << "id,tx_name,rx_name,year,month,hour,freq_mhz,field_dbuv,ssn,path_km,long_path,"
         "daylight,muf_mhz,upper_mhz,lower_mhz,against_muf,against_upper\n";
  for (const CheckedHour& hour : hours) {
    // Not range-checked: each hour's row must be an index into `rows`.
    const MeasuredRow& row = rows[hour.row];
    char numbers[160];
    // Twelve values that must keep the order of the header's columns from year to lower_mhz. The
    // path is rounded to whole kilometres, and %g drops trailing zeros, so 5.0 MHz appears as 5.
    std::snprintf(
        numbers, sizeof numbers, "%d,%d,%d,%g,%g,%g,%.0f,%d,%d,%.3f,%.3f,%.3f", row.year, row.month,
        hour.hour, static_cast<double>(hour.frequency_mhz), static_cast<double>(hour.field_dbuv),
        static_cast<double>(hour.sunspot_number), static_cast<double>(hour.path_length_km),
        row.long_path ? 1 : 0, hour.daylight ? 1 : 0, static_cast<double>(hour.curves.muf_mhz),
        static_cast<double>(hour.curves.upper_mhz), static_cast<double>(hour.curves.lower_mhz));
    out << row.id << ',' << row.transmitter_name << ',' << row.receiver_name << ',' << numbers
        << ',' << place_name(hour.against_muf) << ',' << place_name(hour.against_upper) << '\n';
  }
}

}  // namespace tools
