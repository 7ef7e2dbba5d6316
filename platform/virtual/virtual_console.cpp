/*
 * Plays a scripted keyboard and a virtual clock for a program and logs what it does.
 * parse_key_script turns the notation into key strings, which next_key hands out in order for both
 * inkey and wait_key, asking the paste gate about each real key. Keys, dropped keys, beeps and
 * pauses go into one event log in the order they happen. key_name turns keys back into the
 * notation, so the log reads like the script.
 */
#include "platform/virtual/virtual_console.hpp"

#include <algorithm>
#include <map>

namespace platform {
namespace {

// The marks of a paste as the script holds them: the sequences a terminal sends.
constexpr std::string_view paste_begins_mark = "\x1B[200~";
constexpr std::string_view paste_ends_mark = "\x1B[201~";

// The named keys of the script notation and the characters the keyboard gives for them.
const std::map<std::string, std::string, std::less<>>& named_keys() {
  // Built once, on the first call. The arrow, paging and function keys are two bytes, a zero and a
  // scan code, and need the brace form of std::string, since a literal starting with a zero byte
  // would end there.
  static const std::map<std::string, std::string, std::less<>> keys = [] {
    std::map<std::string, std::string, std::less<>> table = {
        {"Enter", std::string(1, key_enter)},
        {"Esc", std::string(1, key_escape)},
        {"BS", std::string(1, key_backspace)},
        {"Tab", std::string(1, key_tab)},
        {"Up", std::string{'\0', scan_up}},
        {"Down", std::string{'\0', scan_down}},
        {"Left", std::string{'\0', scan_left}},
        {"Right", std::string{'\0', scan_right}},
        {"Home", std::string{'\0', scan_home}},
        {"End", std::string{'\0', scan_end}},
        {"PgUp", std::string{'\0', scan_page_up}},
        {"PgDn", std::string{'\0', scan_page_down}},
        {"Ins", std::string{'\0', scan_insert}},
        {"Del", std::string{'\0', scan_delete}},
        {"idle", std::string()},
        {"paste", std::string(paste_begins_mark)},
        {"/paste", std::string(paste_ends_mark)},
    };
    // Relies on the scan codes of F1 to F10 being consecutive: F10 is scan_f1 + 9.
    for (int f = 1; f <= 10; ++f) {
      table['F' + std::to_string(f)] = std::string{'\0', static_cast<char>(scan_f1 + f - 1)};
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
    // Tested before the search for a closing brace, so "{{{Up}" gives a literal brace and then the
    // Up key.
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
    // Leaves i on the closing brace; the loop's own step moves past it.
    i = close;
  }
  return keys;
}

std::string key_name(std::string_view key) {
  // Searches the table by value, so an empty key comes out as {idle}.
  for (const auto& [name, characters] : named_keys()) {
    if (characters == key) return "{" + name + "}";
  }
  if (key == "{") return "{{";
  // Without the cast, bytes from 128 up would be negative where char is signed, and would be
  // written in hex.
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
    : keys_(std::move(keys)), date_(std::move(date)) {}

std::string VirtualConsole::next_key(bool wait) {
  while (true) {
    // Thrown before next_key_ moves, so reading can go on after add_keys.
    if (next_key_ >= keys_.size()) throw OutOfKeys();
    std::string key = keys_[next_key_++];
    // Paste marks only switch the gate and are logged; the loop goes on to the next entry, so the
    // program never receives one.
    if (key == paste_begins_mark || key == paste_ends_mark) {
      key == paste_begins_mark ? paste_gate_.paste_begins() : paste_gate_.paste_ends();
      events_.push_back(key_name(key));
      continue;
    }
    // An idle entry is empty and holds nothing to judge, so it bypasses the gate.
    PasteGate::Verdict verdict = key.empty() ? PasteGate::Verdict::pass : paste_gate_.take(key);
    if (verdict != PasteGate::Verdict::pass) {
      events_.push_back("pasted " + key_name(key) + " dropped");
      if (verdict == PasteGate::Verdict::drop_and_beep) beep();
      continue;
    }
    events_.push_back("key " + (key.empty() ? std::string("{idle}") : key_name(key)));
    // inkey returns an idle entry as the empty string; wait_key has it logged and reads on until a
    // real key comes.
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

UtcTime VirtualConsole::utc_now() {
  UtcTime start;
  // A time from set_clock wins over the date. Otherwise "06-15-1996" is rearranged to
  // "1996-06-15T00:00" for parse_utc_time.
  if (now_) {
    start = *now_;
  } else {
    // The date is "MM-DD-YYYY"; a date of another form gives the default day.
    std::string iso =
        date_.size() == 10 ? date_.substr(6, 4) + "-" + date_.substr(0, 5) + "T00:00" : "";
    start = parse_utc_time(iso).value_or(start);
  }
  // The pauses since the clock was set are the time that has passed.
  return minutes_later(start, (clock_seconds_ - clock_set_at_) / 60);
}

void VirtualConsole::set_clock(const UtcTime& now) {
  now_ = now;
  date_ = date_text(now);
  clock_set_at_ = clock_seconds_;
}

const Cell& VirtualConsole::cell(int row, int column) const { return screen_.cell(row, column); }

std::string VirtualConsole::row_text(int row) const {
  std::string text;
  for (int column = 1; column <= screen_.columns(); ++column) {
    text += static_cast<char>(cell(row, column).character);
  }
  return text;
}

bool VirtualConsole::pixel(int x, int y) const { return screen_.pixel(x, y); }

// Counts whole entries equal to "beep", not entries that contain the word.
int VirtualConsole::beep_count() const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), "beep"));
}

void VirtualConsole::add_keys(const std::vector<std::string>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

}  // namespace platform
