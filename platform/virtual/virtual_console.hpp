#pragma once
// The test backend: a memory screen of cells, a 320 x 200 pixel surface with its 40 x 25
// text grid, a script of keys, a virtual clock and a log of what the program did.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/memory_console.hpp"
#include "platform/pasted_text.hpp"

namespace platform {

// Thrown when the program asks for a key and the script is used up: the run ends there.
struct OutOfKeys : std::runtime_error {
  OutOfKeys() : std::runtime_error("out of keys") {}
};

// Parses the key notation of tools/replay ("ab{Enter}{F1}{idle}{{") into keys; an empty
// string stands for {idle}, one read that finds no key; {paste} and {/paste} stand where
// a terminal marks the beginning and end of pasted text. Throws std::invalid_argument on
// an unknown name.
std::vector<std::string> parse_key_script(std::string_view script);
// The notation of one key, as the event log writes it.
std::string key_name(std::string_view key);

// The drawing is the memory console's; the keys come from a script.
class VirtualConsole : public MemoryConsole {
 public:
  explicit VirtualConsole(std::vector<std::string> keys = {}, std::string date = "06-15-1996");

  std::string inkey() override;
  std::string wait_key() override;
  void set_text_field(bool open) override { paste_gate_.set_field_open(open); }

  void beep() override;
  void pause_seconds(int seconds) override;
  std::string system_date() override { return date_; }
  // The date at 00:00 UTC, unless set_clock() set another time, moved on by the pauses
  // since (whole minutes of them).
  UtcTime utc_now() override;
  // Sets the virtual clock: utc_now() and the system date.
  void set_clock(const UtcTime& now);

  // What the tests look at (and screen()).
  const Cell& cell(int row, int column) const;
  // Row `row` of the text screen as code page 437 bytes (80, or 40 in graphics mode).
  std::string row_text(int row) const;
  bool pixel(int x, int y) const;
  bool cursor_visible() const { return screen_.cursor_visible; }
  int current_foreground() const { return screen_.foreground; }
  int current_background() const { return screen_.background; }
  const std::vector<std::string>& events() const { return events_; }
  int beep_count() const;
  // Adds a line to the log (the virtual program start writes its events here too).
  void log_event(std::string event) { events_.push_back(std::move(event)); }
  std::size_t keys_left() const { return keys_.size() - next_key_; }
  void add_keys(const std::vector<std::string>& keys);
  // Seconds of virtual time the pauses took.
  int clock_seconds() const { return clock_seconds_; }

 private:
  std::string next_key(bool wait);

  std::vector<std::string> keys_;
  std::size_t next_key_ = 0;
  std::string date_;
  std::optional<UtcTime> now_;
  std::vector<std::string> events_;
  int clock_seconds_ = 0;
  PasteGate paste_gate_;
  int clock_set_at_ = 0;  // clock_seconds_ when set_clock() was called
};

}  // namespace platform
