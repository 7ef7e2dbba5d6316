/*
 * Checks the table reader through its two public functions, position_text and read_measured_rows.
 * Positions are converted and then parsed by the propagation library, so that writer and reader
 * are held to the same text form. Whole tables are built in memory from a shared header, a row
 * start and generated hour columns; they cover the order of the hours, line endings, long-path
 * rows and the exact error text for each kind of bad line.
 */
#include "tools/measured_data.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "propagation/path_geometry.hpp"

namespace {

using tools::position_text;
using tools::read_measured_rows;

struct PositionCase {
  const char* table;
  bool latitude;
  const char* text;
  float signed_degrees;  // as the model reads the text: North and West positive
};

// The texts must be what the position editor writes and what the model reads back.
TEST(MeasuredData, PositionTextIsReadBackByTheModel) {
  // "0.05S" is the case where the degrees are 0: the sign must come from the letter alone and give
  // -5/60. The one- and two-digit longitudes check the padding with zeros to three digits.
  const PositionCase cases[] = {
      {"49.40N", true, " 49\xF8 40' N", 49 + 40 / 60.0f},
      {"36.20S", true, " 36\xF8 20' S", -(36 + 20 / 60.0f)},
      {"0.05S", true, " 00\xF8 05' S", -5 / 60.0f},
      {"6.19E", false, "006\xF8 19' E", -(6 + 19 / 60.0f)},
      {"0.57W", false, "000\xF8 57' W", 57 / 60.0f},
      {"145.25E", false, "145\xF8 25' E", -(145 + 25 / 60.0f)},
      {"180.00W", false, "180\xF8 00' W", 180},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.table);
    std::optional<std::string> text = position_text(c.table, c.latitude);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.text);
    // The coordinate that is not under test is passed as an empty text, and only the tested one is
    // compared. One minute is about 0.0167 degrees, so the tolerance of 1e-4 still catches an
    // error of a single minute.
    propagation::SignedPosition read = c.latitude ? propagation::parse_position(*text, "")
                                                  : propagation::parse_position("", *text);
    EXPECT_NEAR(c.latitude ? read.latitude : read.longitude, c.signed_degrees, 1e-4f);
  }
}

TEST(MeasuredData, PositionTextRefusesOtherForms) {
  // Each entry breaks one rule, such as minutes of 60, a letter of the other kind, degrees out of
  // range, a single minute digit, no point, no degrees, four degree digits or no letter. "-4.10N"
  // has the right length with its point at 2, so it gets as far as the range check and fails on
  // degrees below 0.
  const std::pair<const char*, bool> cases[] = {
      {"49.60N", true},    {"49.40E", true}, {"91.00N", true}, {"181.00E", false},
      {"6.19N", false},    {"49.4N", true},  {"4940N", true},  {".40N", true},
      {"1234.00E", false}, {"49.40", true},  {"", true},       {"-4.10N", true},
  };
  for (const auto& [table, latitude] : cases) {
    EXPECT_FALSE(position_text(table, latitude)) << table;
  }
}

const std::string header =
    "id,tx_name,rx_name,freq,tx_lat,tx_lng,rx_lat,rx_lng,distance,ssn,year,month,1:00,2:00,"
    "3:00,4:00,5:00,6:00,7:00,8:00,9:00,10:00,11:00,12:00,13:00,14:00,15:00,16:00,17:00,18:00,"
    "19:00,20:00,21:00,22:00,23:00,24:00\n";

// Hour columns "1:00" to "24:00" holding their hour number, but 99 at "5:00".
std::string hour_columns() {
  // Every value brings its own leading comma, so the result can be appended directly to a row that
  // ends with the month: 12 fields and 24 more make the required 36. The -4 at "3:00" shows that a
  // negative field strength is kept.
  std::string text;
  for (int column = 1; column <= 24; ++column) {
    text += ',';
    text += std::to_string(column == 5 ? 99 : column == 3 ? -4 : column);
  }
  return text;
}

TEST(MeasuredData, ReadsRowsWithHoursInUtcOrder) {
  // The first row ends in CRLF and is followed by a blank line, the second in a plain line feed.
  // Exactly two rows must come out, which shows that the carriage return is dropped and the blank
  // line skipped.
  std::istringstream table(
      header + "8,BRACKNELL,NORDDEICH,3.3,52.03N,1.13W,53.34N,7.07E,585,153,80,7" + hour_columns() +
      "\r\n\n" + "170,CANBERRA LP,NORDDEICH,5.1,35.18S,149.12E,53.34N,7.07E,23583,60,84,1" +
      hour_columns() + "\n");
  std::string error;
  auto rows = read_measured_rows(table, error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 2u);
  const tools::MeasuredRow& row = (*rows)[0];
  EXPECT_EQ(row.id, "8");
  EXPECT_EQ(row.receiver_name, "NORDDEICH");
  EXPECT_FLOAT_EQ(row.frequency_mhz, 3.3f);
  EXPECT_EQ(row.transmitter_latitude, " 52\xF8 03' N");
  EXPECT_EQ(row.receiver_longitude, "007\xF8 07' E");
  EXPECT_FLOAT_EQ(row.sunspot_number, 153);
  EXPECT_EQ(row.year, 80);
  EXPECT_EQ(row.month, 7);
  EXPECT_FALSE(row.long_path);
  EXPECT_TRUE((*rows)[1].long_path);
  // "24:00" is hour 0, "h:00" hour h; 99 is no value, a value below 0 is one.
  EXPECT_EQ(row.field_dbuv[0], 24.0f);
  EXPECT_EQ(row.field_dbuv[1], 1.0f);
  EXPECT_EQ(row.field_dbuv[3], -4.0f);
  EXPECT_FALSE(row.field_dbuv[5]);
  EXPECT_EQ(row.field_dbuv[23], 23.0f);
}

TEST(MeasuredData, NamesTheLineThatCannotBeRead) {
  // A valid row up to the month, without its hours. Cases that need a bad field write the row out
  // again with that one field changed.
  const std::string good = "1,A,B,6.1,49.40N,6.19E,51.07N,7.16E,175,40,84,8";
  // read_row reports only the first failure, so each bad row is valid in all the columns checked
  // before the one it tests. The short row stands after a good one to show that the number is that
  // of the line in the file: header 1, good row 2, short row 3. The final "x" joins the last hour
  // and makes it "24x".
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1: no header line"},
      {"1,A,B\n", "line 1: no header line"},
      {header + good + hour_columns() + "\n1,A,B,6.1\n", "line 3: 4 columns instead of 36"},
      {header + "1,A,B,x,49.40N,6.19E,51.07N,7.16E,175,40,84,8" + hour_columns(),
       "line 2: no frequency in MHz"},
      {header + "1,A,B,6.1,49.40N,6.19N,51.07N,7.16E,175,40,84,8" + hour_columns(),
       "line 2: a position that is not degrees.minutes and its hemisphere"},
      {header + "1,A,B,6.1,49.40N,6.19E,51.07N,7.16E,175,,84,8" + hour_columns(),
       "line 2: no sunspot number"},
      {header + "1,A,B,6.1,49.40N,6.19E,51.07N,7.16E,175,40,84,13" + hour_columns(),
       "line 2: no month from 1 to 12"},
      {header + good + hour_columns() + "x", "line 2: an hourly value that is no number"},
  };
  for (const auto& [text, message] : cases) {
    std::istringstream table(text);
    std::string error;
    EXPECT_FALSE(read_measured_rows(table, error)) << message;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
