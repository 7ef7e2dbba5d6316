// The menu's dialogs on row 9 (and rows 10 to 12 for the plot dialog), driven by key scripts.
#include "propchart/dialogs.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::row_colours;
using testing_support::screen_row;
using testing_support::TestMachine;

// Rows are compared over their full 80 columns, so a leftover character anywhere on the row fails
// the test.
const std::string blank_line(80, ' ');
// The form row_colours returns: 80 foreground digits, a line break, then 80 background digits,
// here white (7) on blue (1).
const std::string blue_line = std::string(80, '7') + "\n" + std::string(80, '1');

// A machine at the menu's command prompt: colours 7 on 1 and "Enter Command:" on row 9. The
// rest of the screen is black on light cyan, so that a row the dialog leaves blue shows that
// the dialog wrote it.
struct AtPrompt {
  // The order matters: cls fills the screen with the colours set before it, and the second color
  // call then affects only what is printed later, the prompt and the dialog's own output.
  explicit AtPrompt(std::string_view keys) : machine(keys) {
    machine.console.color(platform::Colour::black, platform::Colour::light_cyan);
    machine.console.cls();
    machine.console.color(platform::Colour::white, platform::Colour::blue);
    machine.console.locate(9, 1);
    machine.console.print("Enter Command:");
  }
  TestMachine machine;
  // Must stay below machine: members are initialised in declaration order, and this reference
  // binds to a part of machine. A copied AtPrompt would still refer to the console of its source.
  platform::VirtualConsole& console = machine.console;
};

// The text must have at most 80 characters, since the unsigned count would wrap round for a longer
// one. The 28 characters of "Enter New Date (MM-DD):06-15" get 52 blanks.
std::string padded(std::string text) { return text + std::string(80 - text.size(), ' '); }

// ---- date dialog ----

TEST(DateDialog, FourKeysMakeTheDateWithoutEnter) {
  // The dash counts towards the five characters of the entry, so the fourth key completes "12-25"
  // and the dialog returns without waiting for ENTER.
  AtPrompt at("1225");
  std::string date = "06-15";
  propchart::date_dialog(at.console, date);
  EXPECT_EQ(date, "12-25");
  EXPECT_EQ(at.console.keys_left(), 0u);
  EXPECT_EQ(at.console.beep_count(), 0);
  EXPECT_EQ(screen_row(at.console, 9), blank_line);
  EXPECT_EQ(row_colours(at.console, 9), blue_line);
}

TEST(DateDialog, ShowsTheDateThenTheKeysWithTheDash) {
  // A script that runs out makes wait_key throw in the middle of the dialog, which freezes the
  // screen as the user sees it while the dialog waits. The exception passes before chart_date is
  // assigned, so date can be used again below.
  AtPrompt before("");
  std::string date = "06-15";
  EXPECT_THROW(propchart::date_dialog(before.console, date), platform::OutOfKeys);
  EXPECT_EQ(screen_row(before.console, 9), padded("Enter New Date (MM-DD):06-15"));
  EXPECT_EQ(before.console.cursor_column(), 24);

  // The first key blanks the old date from column 24; then 1, 2 and the added dash fill columns 24
  // to 26, which leaves the cursor on 27.
  AtPrompt after_two("12");
  EXPECT_THROW(propchart::date_dialog(after_two.console, date), platform::OutOfKeys);
  EXPECT_EQ(screen_row(after_two.console, 9), padded("Enter New Date (MM-DD):12-"));
  EXPECT_EQ(after_two.console.cursor_column(), 27);
  EXPECT_EQ(row_colours(after_two.console, 9), blue_line);
}

TEST(DateDialog, ChecksMonthAndDay) {
  struct Case {
    const char* keys;
    bool accepted;
  };
  // Only February has its own limit on the day; elsewhere the tens digit alone is restricted, to 0
  // to 3. So 0230 fails, while 0431 and 1239 pass.
  const Case cases[] = {
      {"1301", false}, {"0015", false}, {"1245", false}, {"0230", false}, {"1a25", false},
      {"124x", false}, {"0431", true},  {"1239", true},  {"0229", true},  {"0101", true},
  };
  for (const Case& c : cases) {
    // A refused date is followed by a good one, which ends the dialog.
    AtPrompt at(std::string(c.keys) + "0704");
    std::string date = "06-15";
    propchart::date_dialog(at.console, date);
    std::string typed = std::string(c.keys).substr(0, 2) + "-" + std::string(c.keys).substr(2);
    EXPECT_EQ(date, c.accepted ? typed : "07-04") << c.keys;
    EXPECT_EQ(at.console.beep_count(), c.accepted ? 0 : 1) << c.keys;
    // An accepted date returns at once and leaves the four keys of 0704 unread; after a refusal
    // the second round uses them up.
    EXPECT_EQ(at.console.keys_left(), c.accepted ? 4u : 0u) << c.keys;
  }
}

TEST(DateDialog, EnterBeforeTheThirdKeyKeepsTheDate) {
  // ENTER is part of the entry, which makes these entries 1, 2 and 4 characters long, the last
  // with its dash. All are below five, so the old date stays, and as it passes the check the
  // dialog ends.
  for (const char* keys : {"{Enter}", "1{Enter}", "12{Enter}"}) {
    AtPrompt at(keys);
    std::string date = "06-15";
    propchart::date_dialog(at.console, date);
    EXPECT_EQ(date, "06-15") << keys;
    EXPECT_EQ(at.console.beep_count(), 0) << keys;
    EXPECT_EQ(at.console.keys_left(), 0u) << keys;
    EXPECT_EQ(screen_row(at.console, 9), blank_line) << keys;
  }
}

TEST(DateDialog, EnterAfterThreeKeysIsRefusedAndLeavesTheDateEmpty) {
  // Here the entry is "12-3" plus ENTER, five characters, so it does replace the date. ENTER then
  // stands where the last digit is checked, and the refusal clears the date.
  AtPrompt at("123{Enter}");
  std::string date = "06-15";
  EXPECT_THROW(propchart::date_dialog(at.console, date), platform::OutOfKeys);
  EXPECT_EQ(date, "");
  EXPECT_EQ(at.console.beep_count(), 1);
  // With the date empty, nothing covers the template, and its dash shows in column 26.
  EXPECT_EQ(screen_row(at.console, 9), padded("Enter New Date (MM-DD):  -"));
}

TEST(DateDialog, EmptyDateIsAskedForUntilAGoodOneComes) {
  // After the first refusal there is no old date to fall back on: the two short entries leave it
  // empty, and an empty date is refused with a beep each time. That makes three beeps before 0704
  // ends the dialog.
  AtPrompt at("123{Enter}{Enter}1{Enter}0704");
  std::string date = "06-15";
  propchart::date_dialog(at.console, date);
  EXPECT_EQ(date, "07-04");
  EXPECT_EQ(at.console.beep_count(), 3);
  EXPECT_EQ(at.console.keys_left(), 0u);
}

TEST(DateDialog, CursorAndFunctionKeysAreRefused) {
  AtPrompt at("1{Up}2{F1}25");
  std::string date = "06-15";
  propchart::date_dialog(at.console, date);
  EXPECT_EQ(date, "12-25");
  EXPECT_EQ(at.console.beep_count(), 2);
}

// ---- flux dialog ----

TEST(FluxDialog, AcceptedFluxGivesTheSunspotNumber) {
  struct Case {
    const char* keys;
    const char* text;
    float sunspot_number;
  };
  // 60 and 250 are the limits and still accepted. The text is kept as typed, so "0150" keeps its
  // zero although its value is 150. A flux below 65 gives a negative sunspot number.
  const Case cases[] = {
      {"150", "150", 104.96f},   {"100", "100", 46.65f}, {"250", "250", 204.77f},
      {"0150", "0150", 104.96f}, {"60", "60", -7.14f},   {"64", "64", -1.42f},
      {"65", "65", 0.0f},
  };
  for (const Case& c : cases) {
    AtPrompt at(std::string(c.keys) + "{Enter}");
    std::string text = "120";
    float sunspot_number = 70.0f;
    propchart::flux_dialog(at.console, text, sunspot_number);
    EXPECT_EQ(text, c.text) << c.keys;
    // An exact float comparison, so the conversion has to yield the very float nearest to the
    // two-decimal value.
    EXPECT_EQ(sunspot_number, c.sunspot_number) << c.keys;
    EXPECT_EQ(at.console.beep_count(), 0) << c.keys;
    EXPECT_EQ(at.console.keys_left(), 0u) << c.keys;
    EXPECT_EQ(screen_row(at.console, 9), blank_line) << c.keys;
  }
}

// The typed text is stored before the range check, which is why the next prompt shows the refused
// digits.
TEST(FluxDialog, OutOfRangeBeepsAndAsksAgainShowingTheRefusedDigits) {
  for (const char* refused : {"59", "251"}) {
    AtPrompt at(std::string(refused) + "{Enter}");
    std::string text = "150";
    float sunspot_number = 104.96f;
    EXPECT_THROW(propchart::flux_dialog(at.console, text, sunspot_number), platform::OutOfKeys);
    EXPECT_EQ(at.console.beep_count(), 1) << refused;
    EXPECT_EQ(screen_row(at.console, 9), padded(std::string("Enter Solar Flux #:") + refused));
    // The cursor is back on the first digit, and the next digit typed blanks the old ones.
    EXPECT_EQ(at.console.cursor_column(), 20) << refused;
  }
}

// The second ENTER gives an empty entry, which leaves the loop before anything is assigned. The
// sunspot number is set only for an accepted flux.
TEST(FluxDialog, EnterAfterARefusalKeepsTheRefusedTextButNotItsSunspotNumber) {
  AtPrompt at("59{Enter}{Enter}");
  std::string text = "150";
  float sunspot_number = 104.96f;
  propchart::flux_dialog(at.console, text, sunspot_number);
  EXPECT_EQ(text, "59");
  EXPECT_EQ(sunspot_number, 104.96f);
  EXPECT_EQ(at.console.beep_count(), 1);
  EXPECT_EQ(at.console.keys_left(), 0u);
  EXPECT_EQ(screen_row(at.console, 9), blank_line);
}

TEST(FluxDialog, RefusedFluxThenGoodOne) {
  AtPrompt at("251{Enter}100{Enter}");
  std::string text = "150";
  float sunspot_number = 104.96f;
  propchart::flux_dialog(at.console, text, sunspot_number);
  EXPECT_EQ(text, "100");
  EXPECT_EQ(sunspot_number, 46.65f);
  EXPECT_EQ(at.console.beep_count(), 1);
}

TEST(FluxDialog, LettersAndCursorKeysBeepAndDoNotAppear) {
  AtPrompt typing("1a5{Left}");
  std::string text = "150";
  float sunspot_number = 70.0f;
  EXPECT_THROW(propchart::flux_dialog(typing.console, text, sunspot_number), platform::OutOfKeys);
  EXPECT_EQ(screen_row(typing.console, 9), padded("Enter Solar Flux #:15"));
  EXPECT_EQ(typing.console.beep_count(), 2);

  // The text was "150" already, so it is the change from 70 to 104.96 that proves the entry was
  // taken.
  AtPrompt at("1a5{Left}0{Enter}");
  propchart::flux_dialog(at.console, text, sunspot_number);
  EXPECT_EQ(text, "150");
  EXPECT_EQ(sunspot_number, 104.96f);
  EXPECT_EQ(at.console.beep_count(), 2);
}

// The entry has the rest of row 9: a digit beyond column 80 is refused, so neither the
// entry nor the prompt that shows it again runs onto row 10.
TEST(FluxDialog, EntryEndsAtTheEndOfTheRow) {
  AtPrompt at(std::string(70, '1') + "{Enter}");
  std::string text = "150";
  float sunspot_number = 104.96f;
  EXPECT_THROW(propchart::flux_dialog(at.console, text, sunspot_number), platform::OutOfKeys);
  // Columns 20 to 80 hold 61 digits. The other 9 of the 70 beep one by one, and the tenth beep is
  // the range check refusing the number after ENTER.
  EXPECT_EQ(text, std::string(61, '1'));
  EXPECT_EQ(at.console.beep_count(), 10);
  EXPECT_EQ(screen_row(at.console, 9), "Enter Solar Flux #:" + std::string(61, '1'));
  EXPECT_EQ(screen_row(at.console, 10), screen_row(AtPrompt("").console, 10));
}

TEST(FluxDialog, EnterFirstChangesNothing) {
  AtPrompt at("{Enter}");
  std::string text = "150";
  float sunspot_number = 104.96f;
  propchart::flux_dialog(at.console, text, sunspot_number);
  EXPECT_EQ(text, "150");
  EXPECT_EQ(sunspot_number, 104.96f);
  EXPECT_EQ(at.console.beep_count(), 0);
  EXPECT_EQ(screen_row(at.console, 9), blank_line);
  EXPECT_EQ(row_colours(at.console, 9), blue_line);
}

// ---- station dialog ----

TEST(StationDialog, EnterFirstKeepsTheName) {
  AtPrompt at("{Enter}");
  std::string name = "RADIO NEDERLAND          ";
  propchart::station_dialog(at.console, name);
  EXPECT_EQ(name, "RADIO NEDERLAND          ");
  EXPECT_EQ(at.console.beep_count(), 0);
  EXPECT_EQ(screen_row(at.console, 9), blank_line);
  EXPECT_EQ(row_colours(at.console, 9), blue_line);
}

TEST(StationDialog, TypedNameReplacesTheOldOne) {
  // The first key blanks 27 columns from 37 on, more than the 25 a name can fill, so nothing of
  // the old name remains. The new one keeps its case and is not padded.
  AtPrompt typing("Bbc Ws");
  std::string name = "RADIO NEDERLAND          ";
  EXPECT_THROW(propchart::station_dialog(typing.console, name), platform::OutOfKeys);
  EXPECT_EQ(screen_row(typing.console, 9), padded("Transmitter Station (Max 25 Chars): Bbc Ws"));

  AtPrompt at("Bbc Ws{Enter}");
  propchart::station_dialog(at.console, name);
  EXPECT_EQ(name, "Bbc Ws");
  EXPECT_EQ(at.console.beep_count(), 0);
}

TEST(StationDialog, TwentyFifthCharacterEndsTheEntryWithABeep) {
  // The 25th letter, Y, ends the entry without ENTER, so Z stays unread for whoever reads keys
  // next.
  AtPrompt at("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  std::string name = "OLD";
  propchart::station_dialog(at.console, name);
  EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(at.console.beep_count(), 1);
  EXPECT_EQ(at.console.keys_left(), 1u);
  EXPECT_EQ(at.console.events().back(), "beep");
  EXPECT_EQ(screen_row(at.console, 9), blank_line);
}

TEST(StationDialog, CursorAndFunctionKeysAreRefused) {
  AtPrompt at("{Left}A{F2}B{Enter}");
  std::string name = "OLD";
  propchart::station_dialog(at.console, name);
  EXPECT_EQ(name, "AB");
  EXPECT_EQ(at.console.beep_count(), 2);
}

// ---- plot dialog ----

struct PlotValues {
  // Padded to 25 characters, which fill columns 30 to 54 of row 10.
  std::string station_name = "RADIO JAPAN              ";
  // The space after \xF8 also ends the escape, which would otherwise take in any hex digits that
  // follow. screen_row shows this byte as #.
  std::string transmitter_longitude = "139\xF8 46' E";
  std::string transmitter_latitude = " 35\xF8 41' N";
  std::string receiver_longitude = " 94\xF8 38' W";
  std::string receiver_latitude = " 39\xF8 06' N";
  // This and the target differ from what Y sets, so a test can tell whether the dialog assigned
  // them.
  float chart_mode = 0.0f;
  std::int16_t chart_target = 161;

  bool ask(platform::Console& console) {
    return propchart::plot_dialog(console, station_name, transmitter_longitude,
                                  transmitter_latitude, receiver_longitude, receiver_latitude,
                                  chart_mode, chart_target);
  }
};

TEST(PlotDialog, YesChoosesTheTransmitterChart) {
  // Other keys are ignored without a beep, unlike in the other dialogs.
  for (const char* keys : {"Y", "y", "x{Up}Y"}) {
    AtPrompt at(keys);
    PlotValues values;
    EXPECT_TRUE(values.ask(at.console)) << keys;
    EXPECT_EQ(values.chart_mode, 2.0f);
    // plot_chart takes the offset 160 off again and gets 17, the number that titles the chart with
    // the station's name.
    EXPECT_EQ(values.chart_target, 177);
    EXPECT_EQ(at.console.keys_left(), 0u);
    EXPECT_EQ(at.console.beep_count(), 0);
    // The data stays on the screen until the chart replaces it.
    EXPECT_EQ(screen_row(at.console, 9), padded("Data OK (Y/n)?"));
    EXPECT_EQ(screen_row(at.console, 10), padded(std::string(29, ' ') + "RADIO JAPAN"));
  }
}

TEST(PlotDialog, ShowsTheStationAndBothPositions) {
  AtPrompt at("");
  PlotValues values;
  EXPECT_THROW(values.ask(at.console), platform::OutOfKeys);
  EXPECT_EQ(screen_row(at.console, 11),
            padded("Transmitter Longitude = 139# 46' E     Transmitter Latitude  =  35# 41' N"));
  EXPECT_EQ(screen_row(at.console, 12),
            padded("Receiver    Longitude =  94# 38' W     Receiver    Latitude  =  39# 06' N"));
  EXPECT_EQ(at.console.cell(11, 28).character, 0xF8);
  // Everything written is 7 on 1: the name in columns 30 to 54 of row 10, and the texts in
  // columns 1 to 34 and 40 to 73 of rows 11 and 12.
  const std::pair<int, int> written[] = {{10, 30}, {10, 54}, {11, 1},  {11, 34}, {11, 40},
                                         {11, 73}, {12, 1},  {12, 34}, {12, 40}, {12, 73}};
  for (auto [row, column] : written) {
    EXPECT_EQ(at.console.cell(row, column).foreground, 7) << row << "," << column;
    EXPECT_EQ(at.console.cell(row, column).background, 1) << row << "," << column;
  }
  // The gap between the two texts keeps the light cyan (11) of the cleared screen, as only the
  // written cells change colour.
  EXPECT_EQ(at.console.cell(11, 35).background, 11);
}

TEST(PlotDialog, NoAndEnterReturnWithRowsNineToTwelveBlank) {
  for (const char* keys : {"N", "n", "{Enter}", "q{Down}N"}) {
    AtPrompt at(keys);
    PlotValues values;
    EXPECT_FALSE(values.ask(at.console)) << keys;
    EXPECT_EQ(values.chart_mode, 0.0f);
    EXPECT_EQ(values.chart_target, 161);
    EXPECT_EQ(at.console.keys_left(), 0u);
    for (int row = 9; row <= 12; ++row) {
      EXPECT_EQ(screen_row(at.console, row), blank_line) << keys << " row " << row;
      // Blanking covers whole rows, so the light cyan gaps turn blue too.
      EXPECT_EQ(row_colours(at.console, row), blue_line) << keys << " row " << row;
    }
  }
}

}  // namespace
