/*
 * Formats a receiver snapshot as one line of text and keeps that line current on the screen.
 * ReceiverStatusLine asks the monitor for a new snapshot whenever it needs the text, and shown_
 * remembers what was last put on the screen, so refresh can skip drawing when nothing changed.
 * wait_key and idle call refresh between looks at the keyboard; draw and clear write regardless of
 * shown_ and update it.
 */
#include "wv/receiver_status_line.hpp"

#include <cstdio>

#include "common/fixed_text.hpp"
#include "wv/receiver_switches.hpp"
#include "wv/wv_screen.hpp"

namespace wv {
namespace {

constexpr std::string_view prefix = "Receiver: ";
constexpr int decibels_per_s_unit = 6;

std::string answering_text(const ReceiverSnapshot& snapshot) {
  const ReceiverReading& reading = snapshot.reading;
  char text[80];
  // Outside the range the frequency alone is reported: mode, strength and a tuning error are left
  // out.
  if (!frequency_in_status_range(reading.frequency_hz)) {
    std::snprintf(text, sizeof text, "frequency %.6f MHz is outside 0.01 to 999.99999 MHz",
                  static_cast<double>(reading.frequency_hz) / 1e6);
    return text;
  }
  // A mode the suite has no code for is named with the mode it is coded as.
  SuiteMode mode = suite_mode_of(reading.mode, reading.passband_hz);
  std::string mode_text = reading.mode;
  if (!mode.exact) mode_text += " (as " + std::string(mode.mode) + ")";
  std::snprintf(text, sizeof text, "%.5f MHz  %s  %.1f kHz",
                static_cast<double>(reading.frequency_hz) / 1e6, mode_text.c_str(),
                static_cast<double>(reading.passband_hz) / 1e3);
  // The optional parts are appended to a string, so the 80 characters of the buffer do not cut off
  // a long error.
  std::string line = text;
  if (reading.strength_db) line += "  " + s_meter_text(*reading.strength_db);
  if (!snapshot.tune_error.empty()) line += "  tuning failed: " + snapshot.tune_error;
  return line;
}

}  // namespace

std::string s_meter_text(int strength_db) {
  char text[24];
  if (strength_db > 0) {
    std::snprintf(text, sizeof text, "S9+%d dB", strength_db);
  } else {
    // Subtracting half a unit makes the division, which truncates towards zero, round to the
    // nearest S unit. For -10 dB, (-10 - 3) / 6 is -2, giving S7; -3 dB, halfway, gives S8. Very
    // weak signals would fall below zero and are held at S0.
    int units = 9 + (strength_db - decibels_per_s_unit / 2) / decibels_per_s_unit;
    std::snprintf(text, sizeof text, "S%d", units < 0 ? 0 : units);
  }
  return text;
}

std::string receiver_status_text(const std::optional<ReceiverSnapshot>& snapshot) {
  std::string text(prefix);
  if (!snapshot) return text + "no link";
  switch (snapshot->link) {
    case ReceiverSnapshot::Link::connecting:
      return text + "connecting";
    case ReceiverSnapshot::Link::not_answering:
      return text + "not answering (" + snapshot->reason + ")";
    case ReceiverSnapshot::Link::answering:
      return text + answering_text(*snapshot);
  }
  return text;
}

std::string ReceiverStatusLine::text() const {
  std::optional<ReceiverSnapshot> snapshot;
  if (monitor_ != nullptr) snapshot = monitor_->snapshot();
  return common::fixed_text(receiver_status_text(snapshot), static_cast<std::size_t>(width_));
}

void ReceiverStatusLine::draw(platform::Console& console) {
  shown_ = text();
  int row = console.cursor_row(), column = console.cursor_column();
  write_in_colour(console, row_, column_, text_foreground, shown_);
  console.locate(row, column);
}

void ReceiverStatusLine::clear(platform::Console& console) {
  // Remembering the blanks makes the next refresh see a difference and draw the line again.
  shown_.assign(static_cast<std::size_t>(width_), ' ');
  int row = console.cursor_row(), column = console.cursor_column();
  write_in_colour(console, row_, column_, text_foreground, shown_);
  console.locate(row, column);
}

void ReceiverStatusLine::refresh(platform::Console& console) {
  // draw fetches the text afresh, so a state that changed since this comparison is shown and
  // remembered correctly.
  if (text() != shown_) draw(console);
}

void ReceiverStatusLine::idle(platform::Console& console) {
  if (monitor_ == nullptr) {
    console.pause_seconds(1);
    return;
  }
  refresh(console);
}

std::string ReceiverStatusLine::wait_key(platform::Console& console) {
  // Without a monitor the text stays "no link", so a blocking wait leaves nothing out of date.
  if (monitor_ == nullptr) return console.wait_key();
  while (true) {
    // An empty look waits a few tens of milliseconds for a key (the terminal's idle poll),
    // so the loop costs no measurable time and a key is never held up.
    std::string key = console.inkey();
    if (!key.empty()) return key;
    refresh(console);
  }
}

}  // namespace wv
