#include "wv/on_now_screen.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/fixed_text.hpp"
#include "platform/cp437.hpp"
#include "wv/broadcast_transmitter.hpp"
#include "wv/on_now_list.hpp"
#include "wv/path_settings.hpp"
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
// The path column's place in a row, between the title and the notes.
constexpr int path_offset = 48;
constexpr std::size_t notes_width = 16;

constexpr std::string_view title = "WV  -  ON THE AIR NOW";
constexpr std::string_view headings =
    "MHz       Time       Title                      Path        Notes";
constexpr std::string_view paging_keys = "PgDn ] PgUp [ page  L long path  O open only  Esc/Q";
constexpr std::string_view menu_key = "L long path  O open only  Esc/Q menu";
constexpr std::string_view missing_database = "There is no broadcast database (SWDB.DAT) in use.";
constexpr std::string_view empty_database = "The broadcast database (SWDB.DAT) is empty.";
constexpr const char* day_names[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

struct OnNow {
  OnNowList list;
  platform::UtcTime now;
  bool long_path = false;
  bool only_open = false;
  std::vector<std::size_t> shown;  // the rows of `list` on the screen, in order
  std::string solar;               // the sunspot number and flux the paths were predicted with
  // The paths of the hour on the chosen path, kept while the screen lists again.
  std::optional<PathPredictor> predictor;
};

// The list's paths, predicted anew only for another hour or the other path.
void predict_list(platform::Machine& machine, OnNow& on_now) {
  float long_path = on_now.long_path ? 1.0f : 0.0f;
  bool same = on_now.predictor &&
              on_now.predictor->settings().utc_hour == static_cast<float>(on_now.now.hour) &&
              on_now.predictor->settings().long_path == long_path;
  if (!same) on_now.predictor.emplace(path_settings(machine, on_now.now, long_path));
  predict_paths(on_now.list, *on_now.predictor);
}

std::string time_text(const platform::UtcTime& now) {
  char text[40];
  std::snprintf(text, sizeof text, "%s %04d-%02d-%02d  %02d:%02d UTC",
                day_names[platform::day_of_week(now)], now.year, now.month, now.day, now.hour,
                now.minute);
  return text;
}

// Frequency, time, title, path and notes of a record, in the columns of the headings.
std::string list_row(const common::BroadcastRecord& record, const PathVerdict& path) {
  std::string time = record.start_time + (record.end_time == "    " ? "" : "-" + record.end_time);
  return record.freq_mhz + "  " + common::fixed_text(time, 9) + "  " + record.title + "  " +
         common::fixed_text(path_column_text(path), path_column_width) + "  " +
         common::fixed_text(record.notes, notes_width);
}

Colour path_foreground(PathState state) {
  switch (state) {
    case PathState::open:
      return Colour::light_green;
    case PathState::above_muf:
      return Colour::light_red;
    case PathState::absorbed:
      return Colour::white;
    case PathState::unknown:
      break;
  }
  return text_foreground;
}

int page_count(const OnNow& on_now) {
  int rows = static_cast<int>(on_now.shown.size());
  return rows == 0 ? 1 : (rows + rows_per_page - 1) / rows_per_page;
}

int page_of(std::size_t highlight) { return static_cast<int>(highlight) / rows_per_page; }

std::string message(const OnNow& on_now) {
  if (!on_now.list.database_found) return std::string(missing_database);
  if (on_now.list.database_records == 0) return std::string(empty_database);
  char text[80];
  const char* what = on_now.list.on_air.empty() ? "is on the air" : "is open on its path";
  std::snprintf(text, sizeof text, "Nothing in the broadcast database %s at %02d:%02d UTC.", what,
                on_now.now.hour, on_now.now.minute);
  return text;
}

// A row in white on blue with its path in the colour of its state, or all in the highlight.
void draw_list_row(platform::Console& console, const OnNow& on_now, std::size_t index,
                   std::size_t highlight) {
  int row = first_list_row + static_cast<int>(index) % rows_per_page;
  std::size_t shown = on_now.shown[index];
  const PathVerdict& path = on_now.list.paths[shown];
  std::string text = common::fixed_text(list_row(on_now.list.on_air[shown], path), list_width);
  if (index != highlight) {
    write_in_colour(console, row, list_column, text_foreground, text);
    write_in_colour(console, row, list_column + path_offset, path_foreground(path.state),
                    text.substr(path_offset, path_column_width));
    return;
  }
  console.color(highlight_foreground, highlight_background);
  platform::write_at(console, row, list_column, text);
  console.color(text_foreground, screen_background);
}

std::string path_heading(const OnNow& on_now) {
  std::string heading(headings);
  heading.replace(path_offset + 5, 2, on_now.long_path ? "LP" : "SP");
  return heading;
}

std::string counter_text(const OnNow& on_now, int page) {
  std::string count = on_now.only_open ? std::to_string(on_now.shown.size()) + " open of " +
                                             std::to_string(on_now.list.on_air.size())
                                       : std::to_string(on_now.shown.size()) + " on the air";
  return count + "   Page " + std::to_string(page + 1) + " of " +
         std::to_string(page_count(on_now));
}

void draw_head(platform::Console& console, const OnNow& on_now) {
  console.screen_text();
  console.color(text_foreground, screen_background);
  console.cls();
  write_in_colour(console, 2, 3, title_foreground, title);
  write_in_colour(console, 2, 27, text_foreground, on_now.solar);
  std::string now = time_text(on_now.now);
  write_in_colour(console, 2, 79 - static_cast<int>(now.size()), title_foreground, now);
  write_in_colour(console, 3, 3, title_foreground,
                  std::string(76, platform::cp437::double_horizontal));
}

void draw_page(platform::Console& console, const OnNow& on_now, std::size_t highlight) {
  int page = page_of(highlight);
  draw_head(console, on_now);
  if (on_now.shown.empty()) {
    write_in_colour(console, message_row, 3, text_foreground, message(on_now));
    write_in_colour(console, 25, 1, text_foreground, menu_key);
    return;
  }
  write_in_colour(console, 4, 3, heading_foreground, path_heading(on_now));
  std::size_t first = static_cast<std::size_t>(page * rows_per_page);
  std::size_t end = std::min(first + rows_per_page, on_now.shown.size());
  for (std::size_t index = first; index < end; ++index)
    draw_list_row(console, on_now, index, highlight);
  std::string counter = counter_text(on_now, page);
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

// Names the station in TEMP.DAT and tunes the receiver to it, then leaves its transmitter
// (where known) in TEMP.DAT for propchart's chart; a beep when one of them fails.
void listen_to(platform::Machine& machine, ReceiverMonitor* receiver,
               const common::BroadcastRecord& broadcast) {
  std::string error;
  bool named = write_station_name(machine.disk, broadcast.title, error);
  std::optional<TuneRequest> request = tune_request_of(broadcast);
  if (receiver != nullptr && request) receiver->tune(*request);
  bool placed = write_transmitter_position(machine.disk, broadcast, error);
  if (!named || !placed || (receiver != nullptr && !request)) machine.console.beep();
}

bool is_leave_key(const std::string& key) {
  return platform::is_key(key, platform::key_escape) || platform::is_letter_key(key, 'Q');
}

bool same_minute(const platform::UtcTime& a, const platform::UtcTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute;
}

void clamp_highlight(const OnNow& on_now, std::size_t& highlight) {
  highlight = on_now.shown.empty() ? 0 : std::min(highlight, on_now.shown.size() - 1);
}

// The broadcasts on the air at `now` with their paths; the highlight stays on its row
// while there are still that many.
void set_time(platform::Machine& machine, OnNow& on_now, const platform::UtcTime& now,
              std::size_t& highlight) {
  on_now.now = now;
  on_now.list = list_on_now(machine.disk, now);
  predict_list(machine, on_now);
  on_now.shown = shown_rows(on_now.list, on_now.only_open);
  on_now.solar = solar_summary(machine.disk);
  clamp_highlight(on_now, highlight);
}

// L predicts the other path, O shows only the open broadcasts or all again; the highlight
// goes to the first row. False for any other key.
bool changed_view(platform::Machine& machine, const std::string& key, OnNow& on_now,
                  std::size_t& highlight) {
  bool long_path_key = platform::is_letter_key(key, 'L');
  bool open_key = platform::is_letter_key(key, 'O');
  if (!long_path_key && !open_key) return false;
  if (long_path_key) {
    on_now.long_path = !on_now.long_path;
    predict_list(machine, on_now);
  }
  if (open_key) on_now.only_open = !on_now.only_open;
  on_now.shown = shown_rows(on_now.list, on_now.only_open);
  highlight = 0;
  return true;
}

// Waits for a key, keeping the receiver's line current and looking at the clock between
// looks for a key: a new minute redraws the screen with what is on the air then.
std::string next_key(platform::Machine& machine, ReceiverStatusLine& status, OnNow& on_now,
                     std::size_t& highlight) {
  platform::Console& console = machine.console;
  while (true) {
    std::string key = console.inkey();
    if (!key.empty()) return key;
    status.idle(console);
    platform::UtcTime now = console.utc_now();
    if (same_minute(now, on_now.now)) continue;
    set_time(machine, on_now, now, highlight);
    draw_page(console, on_now, highlight);
    status.draw(console);
  }
}

}  // namespace

void show_on_now(platform::Machine& machine, ReceiverMonitor* receiver) {
  OnNow on_now;
  std::size_t highlight = 0;
  set_time(machine, on_now, machine.console.utc_now(), highlight);
  ReceiverStatusLine status(receiver, receiver_row, list_column, list_width);
  draw_page(machine.console, on_now, highlight);
  status.draw(machine.console);
  while (true) {
    std::string key = next_key(machine, status, on_now, highlight);
    if (is_leave_key(key)) return;
    bool redraw = changed_view(machine, key, on_now, highlight);
    if (platform::is_key(key, platform::key_enter) && !on_now.shown.empty())
      listen_to(machine, receiver, on_now.list.on_air[on_now.shown[highlight]]);
    std::size_t next = moved_highlight(key, highlight, on_now.shown.size());
    if (next == highlight && !redraw) continue;
    highlight = next;
    draw_page(machine.console, on_now, highlight);
    status.draw(machine.console);
  }
}

}  // namespace wv
