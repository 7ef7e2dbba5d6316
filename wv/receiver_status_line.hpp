#pragma once
// The one line of WV's screens that tells the receiver's state, and the key wait that
// keeps it current: while no key is waiting the line is redrawn whenever its text changes.

#include <optional>
#include <string>

#include "platform/console.hpp"
#include "wv/receiver_monitor.hpp"

namespace wv {

// "Receiver: 9.65000 MHz  AM  6.0 kHz  S9+10 dB" (a mode without a code of the suite as
// "WFM (as FM)"), "Receiver: not answering (REASON)",
// "Receiver: connecting", or "Receiver: no link" for no snapshot.
std::string receiver_status_text(const std::optional<ReceiverSnapshot>& snapshot);

// The S-meter in S units: "S7" below S9, "S9+10 dB" above it (`strength_db` is dB over S9,
// an S unit being 6 dB).
std::string s_meter_text(int strength_db);

// Where a screen shows the line, and what it shows now.
class ReceiverStatusLine {
 public:
  ReceiverStatusLine(const ReceiverMonitor* monitor, int row, int column, int width)
      : monitor_(monitor), row_(row), column_(column), width_(width) {}

  // Draws the line anew (after the screen was cleared) or only when its text changed, in
  // WV's text colours; the cursor is left where it was.
  void draw(platform::Console& console);
  void refresh(platform::Console& console);
  // Blanks the line, before another program draws over the screen.
  void clear(platform::Console& console);

  // The next key. Without a receiver it simply waits; with one it looks for a key in short
  // waits and keeps the line current in between.
  std::string wait_key(platform::Console& console);
  // Between two looks for a key that found none: without a receiver a pause of a second
  // (which a key ends), with one a refresh of the line (the look itself waited a little).
  void idle(platform::Console& console);

 private:
  std::string text() const;

  const ReceiverMonitor* monitor_;
  int row_, column_, width_;
  std::string shown_;
};

}  // namespace wv
