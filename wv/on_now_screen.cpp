#include "wv/on_now_screen.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/broadcast_database.hpp"
#include "common/fixed_text.hpp"
#include "platform/cp437.hpp"
#include "wv/on_air.hpp"
#include "wv/wv_screen.hpp"

namespace wv {
namespace {

constexpr Colour heading_foreground = Colour::light_cyan;
constexpr int first_list_row = 5;
constexpr int rows_per_page = 19;  // rows 5 to 23
constexpr int message_row = 12;

constexpr std::string_view title = "WV  -  ON THE AIR NOW";
constexpr std::string_view headings = "MHz       Time       Title                      Notes";
constexpr std::string_view paging_keys = "PgDn ] next page   PgUp [ previous page   Esc/Q menu";
constexpr std::string_view menu_key = "Esc/Q menu";
constexpr std::string_view missing_database = "There is no broadcast database (SWDB.DAT) in use.";
constexpr std::string_view empty_database = "The broadcast database (SWDB.DAT) is empty.";
constexpr const char* day_names[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

struct OnNow {
  bool database_found = false;
  std::size_t database_records = 0;
  std::vector<common::BroadcastRecord> on_air;
  platform::UtcTime now;
};

std::string time_text(const platform::UtcTime& now) {
  char text[40];
  std::snprintf(text, sizeof text, "%s %04d-%02d-%02d  %02d:%02d UTC",
                day_names[platform::day_of_week(now)], now.year, now.month, now.day, now.hour,
                now.minute);
  return text;
}

// Frequency, time, title and notes of a record, in the columns of the headings.
std::string list_row(const common::BroadcastRecord& record) {
  std::string time = record.start_time + (record.end_time == "    " ? "" : "-" + record.end_time);
  return record.freq_mhz + "  " + common::fixed_text(time, 9) + "  " + record.title + "  " +
         record.notes;
}

int page_count(const OnNow& on_now) {
  int rows = static_cast<int>(on_now.on_air.size());
  return rows == 0 ? 1 : (rows + rows_per_page - 1) / rows_per_page;
}

std::string message(const OnNow& on_now) {
  if (!on_now.database_found) return std::string(missing_database);
  if (on_now.database_records == 0) return std::string(empty_database);
  char text[80];
  std::snprintf(text, sizeof text,
                "Nothing in the broadcast database is on the air at %02d:%02d UTC.",
                on_now.now.hour, on_now.now.minute);
  return text;
}

void draw_page(platform::Console& console, const OnNow& on_now, int page) {
  console.screen_text();
  console.color(text_foreground, screen_background);
  console.cls();
  write_in_colour(console, 2, 3, title_foreground, title);
  std::string now = time_text(on_now.now);
  write_in_colour(console, 2, 79 - static_cast<int>(now.size()), title_foreground, now);
  write_in_colour(console, 3, 3, title_foreground,
                  std::string(76, platform::cp437::double_horizontal));
  if (on_now.on_air.empty()) {
    write_in_colour(console, message_row, 3, text_foreground, message(on_now));
    write_in_colour(console, 25, 1, text_foreground, menu_key);
    return;
  }
  write_in_colour(console, 4, 3, heading_foreground, headings);
  std::size_t first = static_cast<std::size_t>(page * rows_per_page);
  for (int row = 0; row < rows_per_page && first + row < on_now.on_air.size(); ++row) {
    write_in_colour(console, first_list_row + row, 3, text_foreground,
                    list_row(on_now.on_air[first + static_cast<std::size_t>(row)]));
  }
  std::string counter = std::to_string(on_now.on_air.size()) + " on the air   Page " +
                        std::to_string(page + 1) + " of " + std::to_string(page_count(on_now));
  write_in_colour(console, 25, 1, text_foreground, paging_keys);
  write_in_colour(console, 25, 81 - static_cast<int>(counter.size()), text_foreground, counter);
}

bool is_next_page_key(const std::string& key) {
  return platform::is_key(key, ']') || key == std::string{'\0', platform::scan_page_down};
}

bool is_previous_page_key(const std::string& key) {
  return platform::is_key(key, '[') || key == std::string{'\0', platform::scan_page_up};
}

bool is_leave_key(const std::string& key) {
  return platform::is_key(key, platform::key_escape) || platform::is_letter_key(key, 'Q');
}

bool same_minute(const platform::UtcTime& a, const platform::UtcTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute;
}

// The broadcasts on the air at `now`; the page stays where it was when there are still
// that many pages.
void set_time(OnNow& on_now, const std::vector<common::BroadcastRecord>& records,
              const platform::UtcTime& now, int& page) {
  on_now.now = now;
  on_now.on_air = on_air(records, now);
  page = std::min(page, page_count(on_now) - 1);
}

// Waits for a key, looking at the clock once a second: a new minute redraws the screen
// with what is on the air then. Idle, the wait sleeps in the pause, not in a loop.
std::string next_key(platform::Console& console, OnNow& on_now,
                     const std::vector<common::BroadcastRecord>& records, int& page) {
  while (true) {
    std::string key = console.inkey();
    if (!key.empty()) return key;
    console.pause_seconds(1);
    platform::UtcTime now = console.utc_now();
    if (same_minute(now, on_now.now)) continue;
    set_time(on_now, records, now, page);
    draw_page(console, on_now, page);
  }
}

}  // namespace

void show_on_now(platform::Machine& machine) {
  OnNow on_now;
  std::vector<common::BroadcastRecord> records;
  on_now.database_found = common::read_broadcast_database(machine.disk, records);
  on_now.database_records = records.size();
  int page = 0;
  set_time(on_now, records, machine.console.utc_now(), page);
  draw_page(machine.console, on_now, page);
  while (true) {
    std::string key = next_key(machine.console, on_now, records, page);
    if (is_leave_key(key)) return;
    int next = page;
    if (is_next_page_key(key) && page + 1 < page_count(on_now)) next = page + 1;
    if (is_previous_page_key(key) && page > 0) next = page - 1;
    if (next == page) continue;
    page = next;
    draw_page(machine.console, on_now, page);
  }
}

}  // namespace wv
