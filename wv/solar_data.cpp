/*
 * Finds a daily solar data file, checks it, picks the newest usable day and stores its flux and
 * sunspot number in the receiver state. take_solar_data runs the chain: solar_data_file gives the
 * path, read_solar_file checks and loads the file, read_solar_data parses the text, and
 * store_solar_reading runs only after all of that succeeded. Errors travel up as a text that
 * begins with a verb, so that the caller can put the file name or a heading before it.
 */
#include "wv/solar_data.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "propagation/solar_flux.hpp"
#include "wv/receiver_state_file.hpp"

namespace wv {
namespace {

// The file is a month of lines; anything much larger is no such file.
constexpr std::uintmax_t largest_file = 1 << 20;
constexpr int largest_flux = 999;  // the three digits of solar_flux_text
constexpr int stale_after_days = 3;

// Runs of blanks and tabs count as one gap, so no word is empty and a blank line gives no words.
// The words are views into the line and must not outlive its text.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return words;
    std::size_t end = line.find_first_of(" \t", at);
    // For the last word end is npos; substr cuts the oversized count at the line's end.
    words.push_back(line.substr(at, end - at));
    if (end == std::string_view::npos) return words;
    at = end;
  }
}

// The whole word must be the number: for "15O" from_chars stops at the letter O, end is short of
// the word's end, and the result is empty. A value too large for int is refused as well.
std::optional<int> whole_number(std::string_view word) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

struct DayLine {
  std::chrono::year_month_day date;
  int flux = 0;  // negative: missing
};

// A line of a day: a date that exists, then the flux and the sunspot number as whole
// numbers (further columns are not read).
std::optional<DayLine> day_line(std::string_view line) {
  std::vector<std::string_view> words = words_of(line);
  if (words.size() < 5 || words[0].size() != 4) return std::nullopt;
  std::optional<int> year = whole_number(words[0]), month = whole_number(words[1]),
                     day = whole_number(words[2]), flux = whole_number(words[3]);
  if (!year || !month || !day || !flux || !whole_number(words[4])) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year(*year),
                                   std::chrono::month(static_cast<unsigned>(*month)),
                                   std::chrono::day(static_cast<unsigned>(*day))};
  // The signed month and day are tested because the casts above turn a negative into a large
  // unsigned value. date.ok() refuses days such as 30 February. A negative flux passes, as it
  // marks a missing value and not a broken line.
  if (*month < 1 || *day < 1 || !date.ok() || *flux > largest_flux) return std::nullopt;
  return DayLine{date, *flux};
}

// Only the first character counts; a line with a blank before its "#" is parsed as a day and
// refused.
bool is_header(std::string_view line) { return line.starts_with(':') || line.starts_with('#'); }

// Takes off the CR of a CR LF line end, which words_of would otherwise keep as part of a word.
std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  return line;
}

std::chrono::year_month_day date_of(const platform::UtcTime& time) {
  return {std::chrono::year(time.year), std::chrono::month(static_cast<unsigned>(time.month)),
          std::chrono::day(static_cast<unsigned>(time.day))};
}

SolarReading reading_of(const DayLine& line, const platform::UtcTime& today) {
  SolarReading reading;
  reading.year = static_cast<int>(line.date.year());
  reading.month = static_cast<int>(static_cast<unsigned>(line.date.month()));
  reading.day = static_cast<int>(static_cast<unsigned>(line.date.day()));
  reading.flux = line.flux;
  // Subtracting day counts carries the age across months and years: 2025-12-31 seen from
  // 2026-12-30 is 364 days old.
  reading.age_days = static_cast<int>(
      (std::chrono::sys_days(date_of(today)) - std::chrono::sys_days(line.date)).count());
  reading.flux_text = std::to_string(line.flux);
  reading.sunspot_number = propagation::sunspot_number_for_flux(static_cast<float>(line.flux));
  return reading;
}

}  // namespace

bool read_solar_data(std::string_view text, const platform::UtcTime& today, SolarReading& reading,
                     std::string& error) {
  std::optional<DayLine> newest;
  bool any_day = false;
  std::size_t line_number = 0;
  for (std::size_t at = 0; at < text.size();) {
    // A last line without a newline ends at the text's end; at then moves past it and the loop
    // stops.
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = without_line_end(text.substr(at, end - at));
    at = end + 1;
    ++line_number;
    if (words_of(line).empty() || is_header(line)) continue;
    // One malformed line refuses the whole text, even when a good day came before it.
    std::optional<DayLine> day = day_line(line);
    if (!day) {
      error = "is no daily solar data (line " + std::to_string(line_number) + ")";
      return false;
    }
    any_day = true;
    // A flux of 0 is passed over like a negative one, and so is a day after today.
    bool usable =
        day->flux > 0 && std::chrono::sys_days(day->date) <= std::chrono::sys_days(date_of(today));
    // Lines may stand in any order; of two usable lines for the same date the first is kept.
    if (usable && (!newest || day->date > newest->date)) newest = day;
  }
  if (!any_day) {
    error = "is no daily solar data (no day)";
    return false;
  }
  if (!newest) {
    error = "has no flux up to today";
    return false;
  }
  // Written only here, so a refused text leaves the caller's reading as it was.
  reading = reading_of(*newest, today);
  return true;
}

std::optional<std::filesystem::path> solar_data_file(
    const platform::Disk& disk, const std::optional<std::filesystem::path>& named) {
  // A named path is returned unchecked; read_solar_file finds out whether it can be used.
  if (named) return named;
  std::optional<std::string> found = disk.find(solar_data_file_name);
  if (!found) return std::nullopt;
  return disk.root() / *found;
}

bool read_solar_file(const std::filesystem::path& file, const platform::UtcTime& today,
                     SolarReading& reading, std::string& error) {
  std::error_code failure;
  std::string name = file.filename().string();
  // A link is not followed, as no file of the data directory is.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, failure))) {
    error = name + " is no regular file";
    return false;
  }
  // If the size cannot be read, file_size returns the largest uintmax_t value, which is refused
  // here too.
  if (std::filesystem::file_size(file, failure) > largest_file) {
    error = name + " is too large for daily solar data";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (!in.good() && !in.eof()) {
    error = "cannot read " + name;
    return false;
  }
  if (read_solar_data(text, today, reading, error)) return true;
  error = name + " " + error;
  return false;
}

bool store_solar_reading(platform::Disk& disk, const SolarReading& reading, std::string& error) {
  return change_receiver_state(
      disk,
      [&reading](common::ReceiverStateRecord& record) {
        record.solar_flux_text = reading.flux_text;
        record.sunspot_number = reading.sunspot_number;
      },
      error);
}

std::string solar_reading_note(const SolarReading& reading) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", reading.year, reading.month, reading.day);
  std::string note = text;
  // 3 days old gives the date alone, 4 days adds " (4 days old)".
  if (reading.age_days > stale_after_days) {
    note += " (" + std::to_string(reading.age_days) + " days old)";
  }
  return note;
}

}  // namespace wv

namespace wv {

SolarNote take_solar_data(platform::Machine& machine,
                          const std::optional<std::filesystem::path>& named) {
  std::optional<std::filesystem::path> file = solar_data_file(machine.disk, named);
  if (!file) return {};
  SolarReading reading;
  std::string error;
  if (!read_solar_file(*file, machine.console.utc_now(), reading, error)) {
    return {true, "Solar data refused: " + error};
  }
  if (!store_solar_reading(machine.disk, reading, error)) {
    return {true, "Solar flux not stored: " + error};
  }
  return {false, "Solar flux " + reading.flux_text + " of " + solar_reading_note(reading) +
                     " from " + file->filename().string()};
}

}  // namespace wv
