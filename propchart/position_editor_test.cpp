// The station position editor on row 9: both phases, their checks, the redraw and the end.
#include "propchart/position_editor.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::row_colours;
using testing_support::screen_row;
using testing_support::TestMachine;

const std::string old_latitude = " 39\xF8 06' N";
const std::string old_longitude = " 94\xF8 38' W";
const std::string blank_line(80, ' ');

std::string padded(std::string text) { return text + std::string(80 - text.size(), ' '); }

// A virtual console that keeps row 9 as it stands at each pause, which is when the redrawn
// entry cells are on view.
class PauseWatcher : public platform::VirtualConsole {
 public:
  explicit PauseWatcher(std::string_view keys) : VirtualConsole(platform::parse_key_script(keys)) {}
  void pause_seconds(int seconds) override {
    rows_at_pause.push_back(screen_row(*this, 9));
    colours_at_pause.push_back(row_colours(*this, 9));
    cursor_at_pause.push_back(cursor_visible());
    VirtualConsole::pause_seconds(seconds);
  }
  std::vector<std::string> rows_at_pause, colours_at_pause;
  std::vector<bool> cursor_at_pause;
};

// The editor called as the menu calls it for command R, at the command prompt in 7 on 1.
struct Editing {
  explicit Editing(std::string_view keys) : machine(keys) {
    machine.console.color(platform::Colour::white, platform::Colour::blue);
  }
  // Runs the editor; false when it asked for more keys than the script holds.
  bool run() {
    try {
      propchart::edit_station_position(machine.console, latitude, longitude, "Receiver   ");
    } catch (const platform::OutOfKeys&) {
      return false;
    }
    return true;
  }
  int pauses() const {
    const auto& events = machine.console.events();
    return static_cast<int>(std::count(events.begin(), events.end(), "pause 1"));
  }
  TestMachine machine;
  std::string latitude = old_latitude;
  std::string longitude = old_longitude;
};

TEST(PositionEditor, EnterFirstInBothPhasesKeepsBothTextsWithoutPause) {
  Editing editing("{Enter}{Enter}");
  ASSERT_TRUE(editing.run());
  EXPECT_EQ(editing.latitude, old_latitude);
  EXPECT_EQ(editing.longitude, old_longitude);
  EXPECT_EQ(editing.pauses(), 0);
  EXPECT_EQ(editing.machine.console.beep_count(), 0);
  const auto& console = editing.machine.console;
  EXPECT_EQ(screen_row(console, 9), blank_line);
  EXPECT_EQ(row_colours(console, 9), std::string(80, '7') + "\n" + std::string(80, '1'));
  EXPECT_EQ(console.cursor_row(), 9);
  EXPECT_EQ(console.cursor_column(), 1);
  EXPECT_TRUE(console.cursor_visible());
}

TEST(PositionEditor, ShowsTitleLabelTextAndMarks) {
  Editing latitude_phase("");
  EXPECT_FALSE(latitude_phase.run());
  const auto& console = latitude_phase.machine.console;
  EXPECT_EQ(screen_row(console, 9), padded("Receiver    Lat.  =  39# 06' N"));
  EXPECT_EQ(row_colours(console, 9), std::string(80, '7') + "\n" + std::string(21, '1') + "00" +
                                         "11" + "00" + "11" + "0" + std::string(50, '1'));
  EXPECT_EQ(console.cell(9, 24).character, 0xF8);
  EXPECT_EQ(console.cursor_column(), 22);

  // After an accepted latitude, whose redraw hides the cursor.
  Editing longitude_phase("4530N");
  EXPECT_FALSE(longitude_phase.run());
  const auto& next = longitude_phase.machine.console;
  EXPECT_EQ(screen_row(next, 9), padded("Receiver    Long. =   94# 38' W"));
  EXPECT_EQ(row_colours(next, 9), std::string(80, '7') + "\n" + std::string(21, '1') + "000" +
                                      "11" + "00" + "11" + "0" + std::string(49, '1'));
  EXPECT_EQ(next.cell(9, 25).character, 0xF8);
  EXPECT_TRUE(next.cursor_visible());
}

struct EntryCase {
  const char* keys;
  const char* latitude;
  const char* longitude;
  int beeps;
  int pauses;
};

TEST(PositionEditor, KeysGiveTheseTexts) {
  const EntryCase cases[] = {
      // Whole entries end by themselves after the hemisphere letter.
      {"4530N12345E", " 45\xF8 30' N", "123\xF8 45' E", 0, 2},
      {"9000S36060W", " 90\xF8 00' S", "360\xF8 60' W", 0, 2},
      // 95 degrees: beep, and the degrees are typed again.
      {"954530N{Enter}", " 45\xF8 30' N", " 94\xF8 38' W", 1, 1},
      // 75 minutes: beep, and the minutes are typed again.
      {"4575{Enter}{Enter}", " 45\xF8 ", " 94\xF8 38' W", 1, 1},
      {"457530N{Enter}", " 45\xF8 30' N", " 94\xF8 38' W", 1, 1},
      // At the hemisphere cell only the two letters count; lower case is stored upper case.
      {"4530x5{Up}s{Enter}", " 45\xF8 30' S", " 94\xF8 38' W", 3, 1},
      {"{Enter}12345nsw", " 39\xF8 06' N", "123\xF8 45' W", 2, 1},
      // A refused longitude restarts as a blank, and two digits complete the degrees.
      {"{Enter}3613630W", " 39\xF8 06' N", " 36\xF8 30' W", 1, 1},
      // Enter in the middle keeps the text typed so far.
      {"4{Enter}{Enter}", " 4", " 94\xF8 38' W", 0, 1},
      {"45{Enter}1{Enter}", " 45\xF8 ", "1", 0, 2},
      {"453{Enter}12{Enter}", " 45\xF8 3", "12", 0, 2},
  };
  for (const EntryCase& c : cases) {
    Editing editing(c.keys);
    ASSERT_TRUE(editing.run()) << c.keys;
    EXPECT_EQ(editing.latitude, c.latitude) << c.keys;
    EXPECT_EQ(editing.longitude, c.longitude) << c.keys;
    EXPECT_EQ(editing.machine.console.beep_count(), c.beeps) << c.keys;
    EXPECT_EQ(editing.pauses(), c.pauses) << c.keys;
    EXPECT_EQ(editing.machine.console.keys_left(), 0u) << c.keys;
    EXPECT_EQ(screen_row(editing.machine.console, 9), blank_line) << c.keys;
  }
}

TEST(PositionEditor, RefusedDegreesAreTypedAgainFromColumn22) {
  Editing editing("95");
  EXPECT_FALSE(editing.run());
  EXPECT_EQ(editing.machine.console.beep_count(), 1);
  EXPECT_EQ(editing.machine.console.cursor_column(), 22);
  // The refused key is not shown; the first digit stays until it is typed over.
  EXPECT_EQ(screen_row(editing.machine.console, 9).substr(21, 2), "99");
}

TEST(PositionEditor, RefusedMinutesAreTypedAgainFromTheFirstMinuteColumn) {
  Editing editing("4575");
  EXPECT_FALSE(editing.run());
  EXPECT_EQ(editing.machine.console.beep_count(), 1);
  EXPECT_EQ(editing.machine.console.cursor_column(), 26);
  // The refused key is shown at the first minute column, where it is typed over.
  EXPECT_EQ(screen_row(editing.machine.console, 9).substr(21, 9), "45# 56' N");
}

TEST(PositionEditor, FirstKeyIsTakenAsTypedAndLaterKeysInUpperCase) {
  Editing editing("n{Enter}e{Enter}");
  ASSERT_TRUE(editing.run());
  EXPECT_EQ(editing.latitude, " n");
  EXPECT_EQ(editing.longitude, "e");

  Editing later("4n{Enter}{Enter}");
  ASSERT_TRUE(later.run());
  EXPECT_EQ(later.latitude, " 4N\xF8 ");
}

TEST(PositionEditor, CursorAndFunctionKeysEnterAsTheirTwoCharacters) {
  Editing editing("4{F1}{Enter}{Enter}");
  ASSERT_TRUE(editing.run());
  EXPECT_EQ(editing.latitude, std::string(" 4") + '\0' + char(platform::scan_f1));
  EXPECT_EQ(editing.machine.console.beep_count(), 0);
}

TEST(PositionEditor, AcceptedTextIsRedrawnDuringThePause) {
  PauseWatcher console("{Enter}3613630W");
  std::string latitude = old_latitude, longitude = old_longitude;
  console.color(platform::Colour::white, platform::Colour::blue);
  propchart::edit_station_position(console, latitude, longitude, "Transmitter");
  ASSERT_EQ(console.rows_at_pause.size(), 1u);
  // Typed as 3, 6 in columns 22 and 23; the text " 36" fills columns 22 to 24.
  EXPECT_EQ(console.rows_at_pause[0], padded("Transmitter Long. =   36# 30' W"));
  EXPECT_EQ(console.colours_at_pause[0], std::string(80, '7') + "\n" + std::string(21, '1') +
                                             "000" + "11" + "00" + "11" + "0" +
                                             std::string(49, '1'));
  EXPECT_FALSE(console.cursor_at_pause[0]);
  EXPECT_EQ(console.current_background(), 1);
}

TEST(PositionEditor, ShortenedTextLeavesTheCellsItDoesNotReach) {
  PauseWatcher console("45{Enter}{Enter}");
  std::string latitude = old_latitude, longitude = old_longitude;
  console.color(platform::Colour::white, platform::Colour::blue);
  propchart::edit_station_position(console, latitude, longitude, "Receiver   ");
  ASSERT_EQ(console.rows_at_pause.size(), 1u);
  EXPECT_EQ(console.rows_at_pause[0], padded("Receiver    Lat.  =  45# 06' N"));
  EXPECT_EQ(latitude, " 45\xF8 ");
}

}  // namespace
