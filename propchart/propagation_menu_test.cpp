// The propagation menu: its screen, the highlight, the long-path mark and the end.
#include "propchart/propagation_menu.hpp"

#include <gtest/gtest.h>

#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"
#include "propchart/test_fixtures.hpp"
#include "tests/support/forked_check.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using propchart_test::write_station_files;
using testing_support::row_colours;
using testing_support::screen_row;
using testing_support::TestMachine;

std::vector<std::uint8_t> as_vector(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> config_bytes(std::string latitude, std::string longitude) {
  common::ConfigRecord config;
  config.receiver_latitude = std::move(latitude);
  config.receiver_longitude = std::move(longitude);
  return as_vector(common::encode_config(config));
}

std::string run_menu(TestMachine& test) {
  write_station_files(test);
  return test.run(propchart::run_propchart);
}

// The list position whose entry is drawn in the highlight colours (7 on 4), 0 if none.
int highlighted_position(const platform::VirtualConsole& console) {
  int found = 0;
  for (int position = 1; position <= 16; ++position) {
    int row = 15 + (position - 1) % 8 + 1;
    int column = position <= 8 ? 1 : 41;
    const platform::Cell& cell = console.cell(row, column);
    if (cell.foreground == 7 && cell.background == 4) {
      EXPECT_EQ(found, 0) << "two entries highlighted";
      found = position;
    } else {
      EXPECT_EQ(cell.foreground, 0);
      EXPECT_EQ(cell.background, 11);
    }
  }
  return found;
}

TEST(PropagationMenu, DrawsTheMenuBelowTheStatusScreen) {
  TestMachine test;
  EXPECT_EQ(run_menu(test), "out of keys");
  const auto& console = test.console;
  EXPECT_EQ(screen_row(console, 9), "Enter Command:" + std::string(66, ' '));
  EXPECT_EQ(screen_row(console, 13),
            "                                 PROPAGATION MENU" + std::string(31, ' '));
  EXPECT_EQ(console.row_text(14), std::string(39, '\xCD') + "\xCB" + std::string(40, '\xCD'));
  EXPECT_EQ(console.row_text(15),
            "       REGION           LONG      LAT  \xBA"
            "       REGION            LONG      LAT  ");
  EXPECT_EQ(row_colours(console, 15), std::string(39, '0') + "7" + std::string(40, '0') + "\n" +
                                          std::string(39, '6') + "1" + std::string(40, '6'));
  EXPECT_EQ(console.row_text(16),
            "N. AMERICA (Kansas)    94\xF8"
            "38'W  39\xF8"
            "06'N\xBA"
            "N.AF. (Tunis)           10\xF8"
            "10'E  36\xF8"
            "48'N");
  EXPECT_EQ(row_colours(console, 16), std::string(39, '7') + "7" + std::string(40, '0') + "\n" +
                                          std::string(39, '4') + "1" + std::string(40, 'B'));
  EXPECT_EQ(console.row_text(23),
            "E. EUROPE (Moscow)     37\xF8"
            "35'E  55\xF8"
            "45'N\xBA"
            "AUSTRALIA (Melbourne)  145\xF8"
            "00'E  37\xF8"
            "50'S");
  EXPECT_EQ(screen_row(console, 24),
            "<ENTER>          ]/[ = Dwn/Up          (S)tation           (D)ate       (F)lux# ");
  EXPECT_EQ(screen_row(console, 25),
            "(P)lot           (T)ransmitter         (R)eceiver          (L)ong       (Q)uit  ");
  EXPECT_EQ(row_colours(console, 25),
            "CCCCCC77777777777CCCCCCCCCCCCC777777777CCCCCCCCCC7777777777CCCCCC7777777CCCCCC77\n" +
                std::string(80, '1'));
  EXPECT_EQ(console.cursor_row(), 9);
  EXPECT_EQ(console.cursor_column(), 15);
  EXPECT_TRUE(console.cursor_visible());
}

struct HighlightCase {
  const char* keys;
  int position;
};

class MenuHighlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(MenuHighlight, MovesAndWraps) {
  TestMachine test(GetParam().keys);
  EXPECT_EQ(run_menu(test), "out of keys");
  EXPECT_EQ(highlighted_position(test.console), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuHighlight,
                         ::testing::Values(HighlightCase{"", 1}, HighlightCase{"]", 2},
                                           HighlightCase{"]]]]]]]]", 9}, HighlightCase{"[", 16},
                                           HighlightCase{"[]", 1},
                                           HighlightCase{"]]]]]]]]]]]]]]]]", 1},
                                           HighlightCase{"[[", 15},
                                           HighlightCase{"}{{{{Up}{Down}{F1}{PgDn}", 1},
                                           HighlightCase{"{Down}", 2}, HighlightCase{"{Up}", 16},
                                           HighlightCase{"{Up}{Up}", 15},
                                           HighlightCase{"]]]]]]]{Down}", 9},
                                           HighlightCase{"]{Up}", 1}, HighlightCase{"{Down}[", 1},
                                           HighlightCase{"{Left}{Right}{PgUp}{Home}", 1}));

// A paste is typed into the field that has the cursor; at the menu, after the field's
// end and from a pasted control key on, it is dropped with one beep and runs nothing.
TEST(PropagationMenu, PastedKeysNeverRunCommands) {
  struct Case {
    const char* keys;
    const char* ended;
    int beeps;
    int highlight;
  };
  const Case cases[] = {
      {"{paste}q]]{Enter}{/paste}", "out of keys", 1, 1},
      // 25 characters fill the station field (its beep); "ys" is left over.
      {"S{paste}RADIO NEDERLAND WERELD q2ys{/paste}", "out of keys", 2, 1},
      {"S{paste}AB{Enter}q{/paste}", "out of keys", 1, 1},
      {"S{paste}AB{/paste}{Enter}]q", "started WV", 0, 2},
      {"]{paste}{Up}{/paste}]", "out of keys", 1, 3},
  };
  for (const Case& c : cases) {
    TestMachine test(c.keys);
    EXPECT_EQ(run_menu(test), c.ended) << c.keys;
    EXPECT_EQ(test.console.beep_count(), c.beeps) << c.keys;
    EXPECT_EQ(highlighted_position(test.console), c.highlight) << c.keys;
  }
}

TEST(PropagationMenu, LongPathMarkShowsTheChoice) {
  struct Case {
    const char* keys;
    int foreground, background;
  };
  for (const Case& c : {Case{"", 12, 1}, Case{"L", 0, 7}, Case{"l", 0, 7}, Case{"LL", 12, 1}}) {
    TestMachine test(c.keys);
    EXPECT_EQ(run_menu(test), "out of keys");
    const platform::Cell& mark = test.console.cell(25, 61);
    EXPECT_EQ(mark.character, 'L') << c.keys;
    EXPECT_EQ(mark.foreground, c.foreground) << c.keys;
    EXPECT_EQ(mark.background, c.background) << c.keys;
    EXPECT_EQ(test.console.cell(25, 60).background, 1) << c.keys;
    EXPECT_EQ(test.console.cursor_row(), 9);
    EXPECT_EQ(test.console.cursor_column(), 15);
  }
}

TEST(PropagationMenu, QuitInEitherCaseStartsWvAndKeepsTheScreen) {
  for (const char* keys : {"Q", "q", "]]{Up}L[q"}) {
    TestMachine test(keys);
    write_station_files(test);
    auto config_before = test.read_file("COM.DAT");
    auto state_before = test.read_file("TEMP.DAT");
    EXPECT_EQ(test.run(propchart::run_propchart), "started WV") << keys;
    EXPECT_EQ(test.console.row_text(14), std::string(80, '\xCD')) << keys;
    EXPECT_EQ(test.console.cell(14, 40).background, 1);
    EXPECT_EQ(screen_row(test.console, 13).substr(33, 16), "PROPAGATION MENU");
    EXPECT_EQ(test.console.cursor_row(), 9);
    EXPECT_EQ(test.console.cursor_column(), 1);
    EXPECT_EQ(test.console.beep_count(), 0);
    EXPECT_EQ(test.read_file("COM.DAT"), config_before);
    EXPECT_EQ(test.read_file("TEMP.DAT"), state_before);
    EXPECT_EQ(test.files(), (std::vector<std::string>{"COM.DAT", "TEMP.DAT"}));
  }
}

TEST(PropagationMenu, MissingFilesAreCreatedEmptyAndTheMenuStillRuns) {
  TestMachine test("q");
  EXPECT_EQ(test.run(propchart::run_propchart), "started WV");
  EXPECT_EQ(test.files(), (std::vector<std::string>{"COM.DAT", "TEMP.DAT"}));
  EXPECT_TRUE(test.read_file("COM.DAT").empty());
  EXPECT_TRUE(test.read_file("TEMP.DAT").empty());
  EXPECT_EQ(highlighted_position(test.console), 1);
}

// The chart's title names the region it plots: list position 1 is region 16, position 2
// region 1.
TEST(PropagationMenu, EnterChartsTheHighlightedRegion) {
  struct Case {
    const char* keys;
    const char* title;
  };
  for (const Case& c :
       {Case{"{Enter}", "N.AMERICA (Kansas)"}, Case{"]{Enter}", "C.AMERICA (Belize)"},
        Case{"[{Enter}", "AUSTRALIA (Melbourne)"}}) {
    TestMachine test(c.keys);
    EXPECT_EQ(run_menu(test), "out of keys");
    ASSERT_EQ(test.console.screen_mode(), platform::ScreenMode::graphics) << c.keys;
    EXPECT_NE(test.console.row_text(1).find(c.title), std::string::npos)
        << c.keys << ": " << test.console.row_text(1);
  }
}

TEST(PropagationMenu, AfterAChartTheWholeScreenComesBackWithTheSameHighlight) {
  TestMachine test("]]{Enter}x{Esc}");
  EXPECT_EQ(run_menu(test), "out of keys");
  ASSERT_EQ(test.console.screen_mode(), platform::ScreenMode::text);
  EXPECT_EQ(highlighted_position(test.console), 3);
  EXPECT_EQ(screen_row(test.console, 9).substr(0, 14), "Enter Command:");
  EXPECT_EQ(screen_row(test.console, 13).substr(33, 16), "PROPAGATION MENU");
  EXPECT_EQ(screen_row(test.console, 5).substr(0, 9), "FREQUENCY");
  EXPECT_EQ(test.console.cell(1, 1).background, 1);
}

// Each dialog and the position editor hand back to the menu, which writes the command
// prompt again: row 9 shows only the prompt, rows 10 to 12 are blank, all in 7 on 1.
TEST(PropagationMenu, DialogsAndEditorReturnToTheCommandPrompt) {
  const char* cases[] = {"D1225",
                         "D{Enter}",
                         "F100{Enter}",
                         "F{Enter}",
                         "SRADIO X{Enter}",
                         "S{Enter}",
                         "Pn",
                         "P{Enter}",
                         "T{Enter}{Enter}",
                         "T4530N12345E",
                         "R{Enter}{Enter}",
                         "R4530N12345E",
                         "D1225F100{Enter}SX{Enter}Pn"};
  for (const char* keys : cases) {
    TestMachine test(keys);
    EXPECT_EQ(run_menu(test), "out of keys") << keys;
    const auto& console = test.console;
    EXPECT_EQ(screen_row(console, 9), "Enter Command:" + std::string(66, ' ')) << keys;
    for (int row = 9; row <= 12; ++row) {
      EXPECT_EQ(row_colours(console, row), std::string(80, '7') + "\n" + std::string(80, '1'))
          << keys << " row " << row;
    }
    for (int row = 10; row <= 12; ++row) {
      EXPECT_EQ(screen_row(console, row), std::string(80, ' ')) << keys << " row " << row;
    }
    EXPECT_EQ(console.cursor_row(), 9) << keys;
    EXPECT_EQ(console.cursor_column(), 15) << keys;
    EXPECT_TRUE(console.cursor_visible()) << keys;
    EXPECT_EQ(console.beep_count(), 0) << keys;
    EXPECT_EQ(highlighted_position(console), 1) << keys;
  }
}

// The chart that a key script ends in: its text grid and its pixels.
struct ChartSeen {
  std::vector<std::string> rows;
  std::vector<bool> pixels;
};

ChartSeen chart_after(const char* keys) {
  TestMachine test(keys);
  EXPECT_EQ(run_menu(test), "out of keys") << keys;
  EXPECT_EQ(test.console.screen_mode(), platform::ScreenMode::graphics) << keys;
  ChartSeen seen;
  for (int row = 1; row <= 25; ++row) seen.rows.push_back(test.console.row_text(row));
  for (int y = 0; y < platform::graphics_height; ++y) {
    for (int x = 0; x < platform::graphics_width; ++x)
      seen.pixels.push_back(test.console.pixel(x, y));
  }
  return seen;
}

// What the dialogs and the editor change is what the next chart is drawn with.
TEST(PropagationMenu, DialogChangesReachTheChart) {
  ChartSeen flux = chart_after("F100{Enter}{Enter}");
  EXPECT_NE(flux.rows[2].find("Solar Flux  =100"), std::string::npos) << flux.rows[2];

  ChartSeen named = chart_after("SRADIO X{Enter}Py");
  EXPECT_NE(named.rows[0].find("RADIO X"), std::string::npos) << named.rows[0];

  // The transmitter moved to Tokyo gives the chart of the Tokyo entry of the list.
  ChartSeen moved = chart_after("T3542N13946EPy");
  ChartSeen tokyo = chart_after("]]]]]]]]]]]]]]{Enter}");
  EXPECT_EQ(moved.rows[1], tokyo.rows[1]);
  EXPECT_EQ(moved.rows[2], tokyo.rows[2]);
  EXPECT_EQ(moved.pixels, tokyo.pixels);

  // The test machine's date is 06-15: entering it again changes nothing, December does.
  ChartSeen june = chart_after("{Enter}");
  EXPECT_EQ(chart_after("D0615{Enter}").pixels, june.pixels);
  EXPECT_NE(chart_after("D1215{Enter}").pixels, june.pixels);
}

// Changes the receiver position in COM.DAT when the first "]" is read, while the menu
// runs with the file open.
class MovingReceiverConsole : public platform::VirtualConsole {
 public:
  MovingReceiverConsole(std::string_view keys, platform::Disk& disk)
      : VirtualConsole(platform::parse_key_script(keys)), disk_(disk) {}
  std::string inkey() override {
    std::string key = VirtualConsole::inkey();
    if (key == "]" && !moved_) {
      platform::RecordFile file = disk_.open_record("COM.DAT", common::config_record_length);
      file.write(1, config_bytes(" 35\xF8 42' N", "139\xF8 46' E"));  // Tokyo
      moved_ = true;
    }
    return key;
  }

 private:
  platform::Disk& disk_;
  bool moved_ = false;
};

// Once R has been used, even without a change, the chart takes the receiver from the menu;
// before that, from COM.DAT as it stands when the chart is drawn.
TEST(PropagationMenu, ReceiverCommandMakesChartsUseTheMenusPosition) {
  struct Case {
    const char* keys;
    const char* miles;
  };
  for (const Case& c : {Case{"R{Enter}{Enter}]]]]]]{Enter}", "Miles= 4342"},
                        Case{"]]]]]]{Enter}", "Miles= 5935"}}) {
    TestMachine test;
    write_station_files(test);
    MovingReceiverConsole console(c.keys, test.disk);
    platform::VirtualPrograms programs(console);
    platform::Machine machine{console, test.disk, programs};
    EXPECT_THROW(propchart::run_propchart(machine), platform::OutOfKeys);
    ASSERT_EQ(console.screen_mode(), platform::ScreenMode::graphics) << c.keys;
    EXPECT_NE(console.row_text(1).find("W.EUROPE (London)"), std::string::npos);
    EXPECT_NE(console.row_text(2).find(c.miles), std::string::npos)
        << c.keys << ": " << console.row_text(2);
  }
}

// A COM.DAT that may only be read still gives the receiver position, which the receiver
// command shows, and the charts; checked in a child as user 65534 (root writes it anyway).
TEST(PropagationMenu, ReadOnlyConfigurationStillGivesTheReceiverPosition) {
  struct Case {
    const char* keys;
    int row;
    const char* text;
  };
  for (const Case& c :
       {Case{"R", 9, "Receiver    Lat.  =  39# 06' N"}, Case{"]]]]]]{Enter}", 2, "Miles= 4342"}}) {
    TestMachine test(c.keys);
    write_station_files(test);
    std::vector<std::uint8_t> config = test.read_file("COM.DAT");
    testing_support::make_read_only(test.directory.path() / "COM.DAT");
    testing_support::ChildResult result = testing_support::run_in_child(
        testing_support::Privilege::dropped, test.directory.path(), [&] {
          EXPECT_EQ(test.run(propchart::run_propchart), "out of keys");
          EXPECT_NE(screen_row(test.console, c.row).find(c.text), std::string::npos)
              << screen_row(test.console, c.row);
        });
    if (result.skipped) GTEST_SKIP() << result.reason;
    EXPECT_TRUE(result.passed) << c.keys << ": " << result.reason;
    EXPECT_EQ(test.read_file("COM.DAT"), config);
  }
}

// propchart writes nothing of its own, but it sets right what a crash left before it
// reads the files: the swap stopped half way is finished (here its last rename was still
// to do) and the unfinished new database of a killed import is removed.
TEST(PropagationMenu, CrashLeftoversAreSetRightBeforeTheFilesAreRead) {
  TestMachine t("q");
  t.write_file("KRVCOM.DAT", std::vector<std::uint8_t>(161, 1));
  t.write_file("SWDB.DAT", testing_support::bytes_of("old database"));
  t.write_file("SWDB.DAT.new", testing_support::bytes_of("half a new database"));
  t.write_file("SET-SWAP.intent", testing_support::bytes_of("set swap 1\nbefore -\nafter KRV\n"
                                                            "rename KRVCOM.DAT COM.DAT\nend\n"));
  EXPECT_EQ(t.run(propchart::run_propchart), "started WV");
  EXPECT_EQ(t.files(),
            (std::vector<std::string>{"COM.DAT", "FILENAME.DAT", "SWDB.DAT", "TEMP.DAT"}));
  EXPECT_EQ(t.read_file("COM.DAT"), std::vector<std::uint8_t>(161, 1));
  EXPECT_EQ(t.read_file("FILENAME.DAT"), testing_support::bytes_of("KRV "));
  EXPECT_EQ(t.read_file("SWDB.DAT"), testing_support::bytes_of("old database"));
}

// While another program holds the directory, that program is at work: propchart leaves
// its files alone and only reads.
TEST(PropagationMenu, LeavesTheWorkOfAnotherProgramAlone) {
  TestMachine t("q");
  t.write_file("SWDB.DAT.new", testing_support::bytes_of("being written"));
  platform::DirectoryLock holder(t.directory.path());
  ASSERT_EQ(holder.try_take(), platform::LockAttempt::taken);
  EXPECT_EQ(t.run(propchart::run_propchart), "started WV");
  EXPECT_EQ(t.read_file("SWDB.DAT.new"), testing_support::bytes_of("being written"));
}

}  // namespace
