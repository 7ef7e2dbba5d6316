/*
 * Tests the solar data code at three levels: the parser on texts in memory, the file checks on a
 * test directory, and take_solar_data on a whole test machine. The parser tests build their texts
 * from a shared header and are judged against a fixed day, so ages and line numbers in the
 * expected results are constants. Besides the results, the tests check what must stay untouched:
 * the caller's reading after a refusal and the other bytes of TEMP.DAT.
 */
#include "wv/solar_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/receiver_state_record.hpp"
#include "propagation/solar_flux.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::TestMachine;

// Ages count back from this day, so a flux of 29 December is 1 day old and one of 31 December lies
// in the future. Changing it changes the ages and future days expected below.
const platform::UtcTime today{2026, 12, 30, 18, 40};

constexpr std::string_view header =
    ":Product: Daily Solar Data            DSD.txt\n"
    ":Issued: 0225 UT 30 Dec 2026\n"
    "#\n"
    "#  Prepared by the U.S. Dept. of Commerce, NOAA, Space Weather Prediction Center\n"
    "#                         Sunspot       Stanford GOES15\n"
    "#           Radio  SESC     Area          Solar  X-Ray  ------ Flares ------\n"
    "#           Flux  Sunspot  10E-6   New     Mean  Bkgd    X-Ray      Optical\n"
    "#  Date     10.7cm Number  Hemis. Regions Field  Flux   C  M  X  S  1  2  3\n"
    "#---------------------------------------------------------------------------\n";

std::string table(std::string_view days) { return std::string(header) + std::string(days); }

struct GoodCase {
  const char* what;
  std::string text;
  int year, month, day, flux, age_days;
};

// In the row with missing values 28 and 29 December have negative fluxes, so 27 December is taken,
// 3 days old. In the row out of order 30 November comes last and must not replace 29 December, so
// the date decides and not the place in the file.
TEST(SolarData, TheNewestDayUpToTodayWithAFluxGivesTheReading) {
  const GoodCase cases[] = {
      {"good table",
       table("2026 12 28  141    96      380      1    -999   B4.9  2  0  0  3  0  0  0\n"
             "2026 12 29  148   103      520      1    -999   B5.2  3  0  0  4  0  0  0\n"),
       2026, 12, 29, 148, 1},
      {"missing days between",
       table("2026 12 01  120    60      100      0    -999   B2.0  0  0  0  0  0  0  0\n"
             "2026 12 20  133    80      200      1    -999   B3.0  1  0  0  1  0  0  0\n"),
       2026, 12, 20, 133, 10},
      {"flux of -999 and -1 is missing",
       table("2026 12 27  139    90      300      1    -999   B4.0  1  0  0  1  0  0  0\n"
             "2026 12 28 -999    95      300      1    -999   B4.0  1  0  0  1  0  0  0\n"
             "2026 12 29   -1    97      300      1    -999   B4.0  1  0  0  1  0  0  0\n"),
       2026, 12, 27, 139, 3},
      {"a day in the future is not used",
       table("2026 12 30  150   100      300      1    -999   B4.0  1  0  0  1  0  0  0\n"
             "2026 12 31  199   150      300      1    -999   B4.0  1  0  0  1  0  0  0\n"),
       2026, 12, 30, 150, 0},
      {"lines out of order, CR LF line ends",
       table("2026 12 29  148   103  520  1  -999  B5.2  3  0  0  4  0  0  0\r\n"
             "2026 11 30  101    40  520  1  -999  B5.2  3  0  0  4  0  0  0\r\n"),
       2026, 12, 29, 148, 1},
      {"across the year",
       table("2025 12 31  212   180      300      1    -999   B4.0  1  0  0  1  0  0  0\n"), 2025,
       12, 31, 212, 364},
  };
  for (const GoodCase& c : cases) {
    wv::SolarReading reading;
    std::string error;
    // A refusal ends the test here, since the reading would hold only its defaults.
    ASSERT_TRUE(wv::read_solar_data(c.text, today, reading, error)) << c.what << ": " << error;
    EXPECT_EQ(reading.year, c.year) << c.what;
    EXPECT_EQ(reading.month, c.month) << c.what;
    EXPECT_EQ(reading.day, c.day) << c.what;
    EXPECT_EQ(reading.flux, c.flux) << c.what;
    EXPECT_EQ(reading.age_days, c.age_days) << c.what;
    EXPECT_EQ(reading.flux_text, std::to_string(c.flux)) << c.what;
  }
}

// The sunspot number is the flux dialog's: 150 gives 104.96.
TEST(SolarData, SunspotNumberIsTheFluxDialogsConversion) {
  wv::SolarReading reading;
  std::string error;
  // The numbers after the flux differ from 150, so a reading taken from a wrong column would show.
  ASSERT_TRUE(wv::read_solar_data(
      table("2026 12 29  150   77  0  0  -999  B1  0  0  0  0  0  0  0\n"), today, reading, error));
  // Exact float comparison: the conversion must give the very value of the literal, not one close
  // to it.
  EXPECT_EQ(reading.sunspot_number, 104.96f);
  EXPECT_EQ(reading.sunspot_number, propagation::sunspot_number_for_flux(150.0f));
}

struct BadCase {
  const char* what;
  std::string text;
  // The parser's whole message; the file name is put before it only by read_solar_file.
  const char* error;
};

// Two kinds of refusal are kept apart. A text with a malformed line or without a day is no table,
// while a well-formed table whose days are all in the future or without a flux "has no flux up to
// today". The line cut after the flux has four words where five are needed. The binary case passes
// its length of 8, because the string would otherwise end at the first zero byte.
TEST(SolarData, TextsThatAreNoSuchTableAreRefused) {
  const BadCase cases[] = {
      {"empty file", "", "is no daily solar data (no day)"},
      {"only the header", table(""), "is no daily solar data (no day)"},
      {"an HTML error page",
       "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
       "<body><h1>Not Found</h1></body></html>\n",
       "is no daily solar data (line 1)"},
      {"a day that does not exist",
       table("2026 02 30  150   100  300  1  -999  B4.0  1  0  0  1  0  0  0\n"),
       "is no daily solar data (line 10)"},
      {"a flux that is no number",
       table("2026 12 29  15O   100  300  1  -999  B4.0  1  0  0  1  0  0  0\n"),
       "is no daily solar data (line 10)"},
      {"a line cut after the flux", table("2026 12 29  150\n"), "is no daily solar data (line 10)"},
      {"only days in the future",
       table("2026 12 31  150   100  300  1  -999  B4.0  1  0  0  1  0  0  0\n"),
       "has no flux up to today"},
      {"every flux missing",
       table("2026 12 29 -999   100  300  1  -999  B4.0  1  0  0  1  0  0  0\n"),
       "has no flux up to today"},
      {"binary bytes", std::string("\x1f\x8b\x08\0\0\0\0\0", 8), "is no daily solar data (line 1)"},
  };
  for (const BadCase& c : cases) {
    wv::SolarReading reading;
    // A mark that no case contains; it must survive the refused read.
    reading.flux = 7;
    std::string error;
    EXPECT_FALSE(wv::read_solar_data(c.text, today, reading, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(reading.flux, 7) << c.what << ": the reading changed";
  }
}

// Tests both sides of the limit: 3 days gives the bare date, 4 days adds the age.
TEST(SolarData, NoteGivesTheDateAndSaysWhenItIsOld) {
  wv::SolarReading reading;
  reading.year = 2026;
  reading.month = 12;
  reading.day = 27;
  reading.age_days = 3;
  EXPECT_EQ(wv::solar_reading_note(reading), "2026-12-27");
  reading.day = 26;
  reading.age_days = 4;
  EXPECT_EQ(wv::solar_reading_note(reading), "2026-12-26 (4 days old)");
}

TEST(SolarFile, FoundInTheDataDirectoryInAnyCaseOrNamed) {
  TestMachine test;
  EXPECT_FALSE(wv::solar_data_file(test.disk, std::nullopt).has_value());
  // The content does not matter, as solar_data_file only looks for the name. The path must carry
  // the name as it is on the disk, dsd.txt, and not the DSD.TXT searched for.
  test.write_file("dsd.txt", testing_support::bytes_of("x"));
  EXPECT_EQ(wv::solar_data_file(test.disk, std::nullopt), test.directory.path() / "dsd.txt");
  // This path does not exist, yet it comes back as given: a named file is neither searched for nor
  // checked at this step.
  EXPECT_EQ(wv::solar_data_file(test.disk, std::filesystem::path("elsewhere/DSD.txt")),
            std::filesystem::path("elsewhere/DSD.txt"));
}

TEST(SolarFile, MissingDirectoriesAndLinksAreRefusedByName) {
  TestMachine test;
  std::filesystem::path dir = test.directory.path();
  // The temporary stream is closed at the end of the statement, so the file is complete before it
  // is read.
  std::ofstream(dir / "real.txt") << table(
      "2026 12 29  150  77  0  0  -999  B1  0  0  0  0  0  0  0\n");
  std::filesystem::create_directory(dir / "folder");
  // The link leads to a good file, which the first read below proves, so its refusal can only come
  // from its being a link.
  std::filesystem::create_symlink(dir / "real.txt", dir / "DSD.TXT");
  wv::SolarReading reading;
  std::string error;
  ASSERT_TRUE(wv::read_solar_file(dir / "real.txt", today, reading, error)) << error;
  EXPECT_EQ(reading.flux, 150);
  EXPECT_FALSE(wv::read_solar_file(dir / "missing.txt", today, reading, error));
  EXPECT_EQ(error, "missing.txt is no regular file");
  EXPECT_FALSE(wv::read_solar_file(dir / "folder", today, reading, error));
  EXPECT_EQ(error, "folder is no regular file");
  EXPECT_FALSE(wv::read_solar_file(dir / "DSD.TXT", today, reading, error));
  EXPECT_EQ(error, "DSD.TXT is no regular file");
  // A regular file, so it passes the file checks and is refused by the parser; the message joins
  // the name and the parser's text.
  std::ofstream(dir / "page.html") << "<html>\n";
  EXPECT_FALSE(wv::read_solar_file(dir / "page.html", today, reading, error));
  EXPECT_EQ(error, "page.html is no daily solar data (line 1)");
}

// Only the flux text and the sunspot number change in TEMP.DAT.
TEST(SolarFile, StoringTheReadingKeepsTheRestOfTemp) {
  TestMachine test;
  std::vector<std::uint8_t> before(115);
  // Bytes 1 to 115, each different and none zero, so a byte that is cleared or moved is noticed.
  for (std::size_t i = 0; i < before.size(); ++i) before[i] = static_cast<std::uint8_t>(i + 1);
  test.write_file("TEMP.DAT", before);
  wv::SolarReading reading;
  reading.flux_text = "98";
  reading.sunspot_number = 43.29f;
  std::string error;
  ASSERT_TRUE(wv::store_solar_reading(test.disk, reading, error)) << error;
  std::vector<std::uint8_t> after = test.read_file("TEMP.DAT");
  common::ReceiverStateRecord record = common::decode_receiver_state(after);
  // The two digits come back with a blank after them, filling three characters.
  EXPECT_EQ(record.solar_flux_text, "98 ");
  EXPECT_EQ(record.sunspot_number, 43.29f);
  // Stops the test if the size changed, as the loop below indexes both vectors.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 4; i < before.size(); ++i) {
    // Bytes 0 to 3 and 47 to 49 are left out, as the two stored fields may change there; the
    // others must be as before.
    if (i < 47 || i >= 50) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
}

}  // namespace

namespace {

// At WV's start: a good file is stored and named, a bad one changes nothing and says why.
TEST(SolarFile, WvTakesTheFileOfTheDataDirectoryOrTheNamedOne) {
  TestMachine test;
  // take_solar_data gets today's date from the console's clock, so the age in the note depends on
  // this.
  test.console.set_clock(today);
  // Without a file the note is empty and TEMP.DAT is not even created.
  EXPECT_EQ(wv::take_solar_data(test.machine, std::nullopt).text, "");
  EXPECT_FALSE(test.has_file("TEMP.DAT"));

  // 25 December is 5 days before the clock's date, over the limit of 3, so the note gives the age.
  test.write_file("DSD.txt", testing_support::bytes_of(table(
                                 "2026 12 25  98  40  0  0  -999  B1  0  0  0  0  0  0  0\n")));
  wv::SolarNote good = wv::take_solar_data(test.machine, std::nullopt);
  EXPECT_FALSE(good.refused);
  EXPECT_EQ(good.text, "Solar flux 98 of 2026-12-25 (5 days old) from DSD.txt");
  common::ReceiverStateRecord record = common::decode_receiver_state(test.read_file("TEMP.DAT"));
  EXPECT_EQ(record.solar_flux_text, "98 ");
  EXPECT_EQ(record.sunspot_number, propagation::sunspot_number_for_flux(98.0f));

  std::filesystem::path page = test.directory.path() / "saved.html";
  std::ofstream(page) << "<html><body>Service Unavailable</body></html>\n";
  std::vector<std::uint8_t> before = test.read_file("TEMP.DAT");
  // The good DSD.txt is still in the directory, but the named file takes its place and there is no
  // falling back when it is refused.
  wv::SolarNote refused = wv::take_solar_data(test.machine, page);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.text, "Solar data refused: saved.html is no daily solar data (line 1)");
  EXPECT_EQ(test.read_file("TEMP.DAT"), before);
}

}  // namespace
