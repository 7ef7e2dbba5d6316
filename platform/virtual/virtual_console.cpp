#include "platform/virtual/virtual_console.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

// The named keys of the script notation and the characters the keyboard gives for them.
const std::map<std::string, std::string, std::less<>>& named_keys() {
  static const std::map<std::string, std::string, std::less<>> keys = [] {
    std::map<std::string, std::string, std::less<>> table = {
        {"Enter", std::string(1, key_enter)},   {"Esc", std::string(1, key_escape)},
        {"BS", std::string(1, key_backspace)},  {"Tab", std::string(1, key_tab)},
        {"Up", std::string{'\0', scan_up}},     {"Down", std::string{'\0', scan_down}},
        {"Left", std::string{'\0', scan_left}}, {"Right", std::string{'\0', scan_right}},
        {"Home", std::string{'\0', scan_home}}, {"End", std::string{'\0', scan_end}},
        {"PgUp", std::string{'\0', scan_page_up}}, {"PgDn", std::string{'\0', scan_page_down}},
        {"Ins", std::string{'\0', scan_insert}}, {"Del", std::string{'\0', scan_delete}},
        {"idle", std::string()},
    };
    for (int f = 1; f <= 10; ++f) {
      table["F" + std::to_string(f)] = std::string{'\0', static_cast<char>(scan_f1 + f - 1)};
    }
    return table;
  }();
  return keys;
}

}  // namespace

std::vector<std::string> parse_key_script(std::string_view script) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      keys.emplace_back(1, script[i]);
      continue;
    }
    if (i + 1 < script.size() && script[i + 1] == '{') {
      keys.emplace_back("{");
      ++i;
      continue;
    }
    std::size_t close = script.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
    std::string_view name = script.substr(i + 1, close - i - 1);
    auto found = named_keys().find(name);
    if (found == named_keys().end()) {
      throw std::invalid_argument("unknown key {" + std::string(name) + "}");
    }
    keys.push_back(found->second);
    i = close;
  }
  return keys;
}

std::string key_name(std::string_view key) {
  for (const auto& [name, characters] : named_keys()) {
    if (characters == key) return "{" + name + "}";
  }
  if (key == "{") return "{{";
  if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) return std::string(key);
  std::string hex;
  for (unsigned char c : key) {
    static const char digits[] = "0123456789ABCDEF";
    hex += "\\x";
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

VirtualConsole::VirtualConsole(std::vector<std::string> keys, std::string date)
    : pixels_(graphics_width * graphics_height, 0), keys_(std::move(keys)), date_(std::move(date)) {}

int VirtualConsole::columns() const {
  return mode_ == ScreenMode::text ? text_columns : graphics_text_columns;
}

void VirtualConsole::cls() {
  Cell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  if (mode_ == ScreenMode::graphics) {
    blank = Cell{};
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  }
  for (auto& row : cells_) row.fill(blank);
  row_ = 1;
  column_ = 1;
}

void VirtualConsole::color(int foreground, int background) {
  foreground_ = foreground & 15;
  background_ = background & 15;
}

void VirtualConsole::locate(int row, int column) {
  row_ = std::clamp(row, 1, text_rows);
  column_ = std::clamp(column, 1, columns());
}

void VirtualConsole::show_cursor(bool visible) { cursor_visible_ = visible; }

void VirtualConsole::put_character(std::uint8_t character) {
  Cell& target = cells_[row_ - 1][column_ - 1];
  target.character = character;
  if (mode_ == ScreenMode::text) {
    target.foreground = static_cast<std::uint8_t>(foreground_);
    target.background = static_cast<std::uint8_t>(background_);
  }
  if (column_ < columns()) {
    ++column_;
  } else {
    column_ = 1;
    if (row_ < text_rows) ++row_;
  }
}

void VirtualConsole::print(std::string_view text) {
  for (char c : text) put_character(static_cast<std::uint8_t>(c));
}

void VirtualConsole::new_line() {
  column_ = 1;
  if (row_ < text_rows) {
    ++row_;
    return;
  }
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  Cell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  cells_.back().fill(blank);
}

void VirtualConsole::print_line(std::string_view text) {
  print(text);
  new_line();
}

void VirtualConsole::screen_text() {
  mode_ = ScreenMode::text;
  foreground_ = 7;
  background_ = 0;
  cls();
}

void VirtualConsole::screen_graphics() {
  mode_ = ScreenMode::graphics;
  cls();
}

void VirtualConsole::line(int x1, int y1, int x2, int y2, std::uint16_t style) {
  if (mode_ != ScreenMode::graphics) return;
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int steps = std::max(dx, dy);
  int bit = 15;
  for (int i = 0; i <= steps; ++i) {
    // Each step moves one pixel along the longer axis; the other axis follows by rounding.
    int x = steps == 0 ? x1 : x1 + ((x2 - x1) * i * 2 + (x2 >= x1 ? steps : -steps)) / (2 * steps);
    int y = steps == 0 ? y1 : y1 + ((y2 - y1) * i * 2 + (y2 >= y1 ? steps : -steps)) / (2 * steps);
    bool on = (style >> bit) & 1;
    bit = bit == 0 ? 15 : bit - 1;
    if (on && x >= 0 && x < graphics_width && y >= 0 && y < graphics_height) {
      pixels_[static_cast<std::size_t>(y) * graphics_width + x] = 1;
    }
  }
}

std::string VirtualConsole::next_key(bool wait) {
  while (true) {
    if (next_key_ >= keys_.size()) throw OutOfKeys();
    std::string key = keys_[next_key_++];
    events_.push_back("key " + (key.empty() ? std::string("{idle}") : key_name(key)));
    if (!key.empty() || !wait) return key;
  }
}

std::string VirtualConsole::inkey() { return next_key(false); }

std::string VirtualConsole::wait_key() { return next_key(true); }

void VirtualConsole::beep() { events_.push_back("beep"); }

void VirtualConsole::pause_seconds(int seconds) {
  clock_seconds_ += seconds;
  events_.push_back("pause " + std::to_string(seconds));
}

void VirtualConsole::start_program(std::string_view name) {
  started_program_ = std::string(name);
  events_.push_back("start " + started_program_);
}

void VirtualConsole::report_failure(std::string_view message) {
  failure_ = std::string(message);
  events_.push_back("failed " + failure_);
}

const Cell& VirtualConsole::cell(int row, int column) const {
  return cells_.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1));
}

std::string VirtualConsole::row_text(int row) const {
  std::string text;
  for (int column = 1; column <= columns(); ++column) {
    text += static_cast<char>(cell(row, column).character);
  }
  return text;
}

bool VirtualConsole::pixel(int x, int y) const {
  if (x < 0 || x >= graphics_width || y < 0 || y >= graphics_height) return false;
  return pixels_[static_cast<std::size_t>(y) * graphics_width + x] != 0;
}

int VirtualConsole::beep_count() const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), "beep"));
}

void VirtualConsole::add_keys(const std::vector<std::string>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

}  // namespace platform
