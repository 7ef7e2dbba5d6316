#include "wv/on_now_screen.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/broadcast_database.hpp"
#include "common/fixed_text.hpp"
#include "platform/cp437.hpp"
#include "wv/on_air.hpp"
#include "wv/receiver_state_file.hpp"
#include "wv/receiver_status_line.hpp"
#include "wv/receiver_switches.hpp"
#include "wv/wv_screen.hpp"

namespace wv {
namespace {

constexpr Colour heading_foreground = Colour::light_cyan;
constexpr Colour highlight_foreground = Colour::black, highlight_background = Colour::cyan;
constexpr int first_list_row = 5;
constexpr int rows_per_page = 19;  // rows 5 to 23
constexpr int list_column = 3, list_width = 76;
constexpr int message_row = 12;
constexpr int receiver_row = 24;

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

int page_of(std::size_t highlight) { return static_cast<int>(highlight) / rows_per_page; }

std::string message(const OnNow& on_now) {
  if (!on_now.database_found) return std::string(missing_database);
  if (on_now.database_records == 0) return std::string(empty_database);
  char text[80];
  std::snprintf(text, sizeof text,
                "Nothing in the broadcast database is on the air at %02d:%02d UTC.",
                on_now.now.hour, on_now.now.minute);
  return text;
}

void draw_list_row(platform::Console& console, const OnNow& on_now, std::size_t index,
                   std::size_t highlight) {
  int row = first_list_row + static_cast<int>(index) % rows_per_page;
  std::string text = common::fixed_text(list_row(on_now.on_air[index]), list_width);
  if (index != highlight) {
    write_in_colour(console, row, list_column, text_foreground, text);
    return;
  }
  console.color(highlight_foreground, highlight_background);
  platform::write_at(console, row, list_column, text);
  console.color(text_foreground, screen_background);
}

void draw_page(platform::Console& console, const OnNow& on_now, std::size_t highlight) {
  int page = page_of(highlight);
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
  std::size_t end = std::min(first + rows_per_page, on_now.on_air.size());
  for (std::size_t index = first; index < end; ++index)
    draw_list_row(console, on_now, index, highlight);
  std::string counter = std::to_string(on_now.on_air.size()) + " on the air   Page " +
                        std::to_string(page + 1) + " of " + std::to_string(page_count(on_now));
  write_in_colour(console, 25, 1, text_foreground, paging_keys);
  write_in_colour(console, 25, 81 - static_cast<int>(counter.size()), text_foreground, counter);
}

bool is_scan_key(const std::string& key, char scan) { return key == std::string{'\0', scan}; }

// Where a key moves the highlight among `count` broadcasts; other keys leave it.
std::size_t moved_highlight(const std::string& key, std::size_t highlight, std::size_t count) {
  if (count == 0) return highlight;
  std::size_t last = count - 1;
  if (platform::is_key(key, ']') || is_scan_key(key, platform::scan_page_down))
    return std::min(highlight + rows_per_page, last);
  if (platform::is_key(key, '[') || is_scan_key(key, platform::scan_page_up))
    return highlight < rows_per_page ? 0 : highlight - rows_per_page;
  if (is_scan_key(key, platform::scan_down)) return std::min(highlight + 1, last);
  if (is_scan_key(key, platform::scan_up)) return highlight == 0 ? 0 : highlight - 1;
  if (is_scan_key(key, platform::scan_home)) return 0;
  if (is_scan_key(key, platform::scan_end)) return last;
  return highlight;
}

// Names the station in TEMP.DAT and tunes the receiver to it; a beep when either fails.
void listen_to(platform::Machine& machine, ReceiverMonitor* receiver,
               const common::BroadcastRecord& broadcast) {
  std::string error;
  bool named = write_station_name(machine.disk, broadcast.title, error);
  std::optional<TuneRequest> request = tune_request_of(broadcast);
  if (receiver != nullptr && request) receiver->tune(*request);
  if (!named || (receiver != nullptr && !request)) machine.console.beep();
}

bool is_leave_key(const std::string& key) {
  return platform::is_key(key, platform::key_escape) || platform::is_letter_key(key, 'Q');
}

bool same_minute(const platform::UtcTime& a, const platform::UtcTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute;
}

// The broadcasts on the air at `now`; the highlight stays on its row while there are still
// that many.
void set_time(OnNow& on_now, const std::vector<common::BroadcastRecord>& records,
              const platform::UtcTime& now, std::size_t& highlight) {
  on_now.now = now;
  on_now.on_air = on_air(records, now);
  highlight = on_now.on_air.empty() ? 0 : std::min(highlight, on_now.on_air.size() - 1);
}

// Waits for a key, keeping the receiver's line current and looking at the clock between
// looks for a key: a new minute redraws the screen with what is on the air then.
std::string next_key(platform::Console& console, ReceiverStatusLine& status, OnNow& on_now,
                     const std::vector<common::BroadcastRecord>& records,
                     std::size_t& highlight) {
  while (true) {
    std::string key = console.inkey();
    if (!key.empty()) return key;
    status.idle(console);
    platform::UtcTime now = console.utc_now();
    if (same_minute(now, on_now.now)) continue;
    set_time(on_now, records, now, highlight);
    draw_page(console, on_now, highlight);
    status.draw(console);
  }
}

}  // namespace

void show_on_now(platform::Machine& machine, ReceiverMonitor* receiver) {
  OnNow on_now;
  std::vector<common::BroadcastRecord> records;
  on_now.database_found = common::read_broadcast_database(machine.disk, records);
  on_now.database_records = records.size();
  std::size_t highlight = 0;
  set_time(on_now, records, machine.console.utc_now(), highlight);
  ReceiverStatusLine status(receiver, receiver_row, list_column, list_width);
  draw_page(machine.console, on_now, highlight);
  status.draw(machine.console);
  while (true) {
    std::string key = next_key(machine.console, status, on_now, records, highlight);
    if (is_leave_key(key)) return;
    if (platform::is_key(key, platform::key_enter) && !on_now.on_air.empty())
      listen_to(machine, receiver, on_now.on_air[highlight]);
    std::size_t next = moved_highlight(key, highlight, on_now.on_air.size());
    if (next == highlight) continue;
    highlight = next;
    draw_page(machine.console, on_now, highlight);
    status.draw(machine.console);
  }
}

}  // namespace wv
