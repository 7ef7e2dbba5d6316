/*
 * Checks how a merged broadcast is turned into a row of SW_UPD.DBF, first through the helpers that
 * format one field each, then through the filled row. The helper tests run tables of input and
 * expected text and print the input of a failing case. The row tests take the whole path: entries
 * go into a BroadcastMerger, its records come out, fill_sw_update_row writes one into a dbf::Row,
 * and field() reads it back by name.
 */
#include "sked2dbf/sw_update_row.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SwUpdateRow, LanguageCodesBecomeNames) {
  // A code is matched whole between commas and in either case: "BE" is Bengali, not B and E, and
  // "Gr" equals "GR". The empty piece after the comma of "E," stays empty, so the comma survives.
  const std::pair<const char*, const char*> cases[] = {{"E", "ENGLISH"},
                                                       {"F", "FRENCH"},
                                                       {"S", "SPANISH"},
                                                       {"G", "GERMAN"},
                                                       {"A", "ARABIC"},
                                                       {"R", "RUSSIAN"},
                                                       {"M", "MANDARIN"},
                                                       {"C", "CHINESE"},
                                                       {"J", "JAPANESE"},
                                                       {"D,E", "GERMAN,ENGLISH"},
                                                       {"K", "KOREAN"},
                                                       {"H", "HINDI"},
                                                       {"B", "BRAZILIAN"},
                                                       {"Gr", "GREEK"},
                                                       {"GR", "GREEK"},
                                                       {"SWA", "SWAHILI"},
                                                       {"swe", "SWEDISH"},
                                                       {"VN", "VIETNAMESE"},
                                                       {"UK,R", "UKRAINIAN,RUSSIAN"},
                                                       {"E,F", "ENGLISH,FRENCH"},
                                                       {"-TS", "TIME SIGNAL"},
                                                       {"-CW", "MORSE"},
                                                       {"BE", "BENGALI"},
                                                       {"XYZ", "XYZ"},
                                                       {"E,", "ENGLISH,"},
                                                       {"", ""}};
  for (auto [codes, names] : cases) EXPECT_EQ(sked2dbf::language_names(codes), names) << codes;
}

TEST(SwUpdateRow, ModeLetterFromTheRemarks) {
  // The word has to stand alone: "USBx" and "MUSB" give 'A', while the slash in "Lsb/Ant 2" ends
  // the word and gives 'L'.
  const std::pair<const char*, char> cases[] = {{"Nashville USB", 'U'},
                                                {"usb", 'U'},
                                                {"various LSB", 'L'},
                                                {"Lsb/Ant 2", 'L'},
                                                {"Flevoland", 'A'},
                                                {"USBx", 'A'},
                                                {"", 'A'},
                                                {"MUSB", 'A'}};
  for (auto [remarks, mode] : cases) EXPECT_EQ(sked2dbf::mode_letter(remarks), mode) << remarks;
}

TEST(SwUpdateRow, FrequencyFieldKeepsFiveDigitsFirst) {
  // What exceeds seven characters is cut, not rounded: "6020.25" is padded to "06020.25" and loses
  // its last digit, and "29999.999" does not become 30000.
  const std::pair<const char*, const char*> cases[] = {
      {"9650", "09650"},     {"15400", "15400"},     {"150", "00150"},
      {"5005.5", "05005.5"}, {"16.4", "00016.4"},    {"9650.0", "09650"},
      {"07215", "07215"},    {"6020.25", "06020.2"}, {"29999.999", "29999.9"}};
  for (auto [khz, field] : cases) EXPECT_EQ(sked2dbf::frequency_field(khz), field) << khz;
}

// dbimport keeps characters 3 to 8 of the days field: days that do not fit in six
// characters go in as digits, which the on-now screen reads as the same days; "Mo,We,Fr"
// cut to "Mo,We," lost the Friday.
TEST(SwUpdateRow, DaysStandBehindTwoBlanksInAFormThatFits) {
  // Digits count from Monday as 1 to Sunday as 7. "Mo-Fr" has five characters and stays, but
  // "Mo-Fr,Su" has eight, so its range is written out as 12345 with 7 behind it. "irregular" comes
  // back at full length, longer than the field.
  const std::pair<const char*, const char*> cases[] = {
      {"", "  DAILY"},          {"Mo-Fr", "  Mo-Fr"},
      {"1245", "  1245"},       {"Mo,We,Fr", "  135"},
      {"Tu,Th,Sa", "  246"},    {"Mo,Tu,We,Th,Fr,Sa", "  123456"},
      {"Mo-Fr,Su", "  123457"}, {"Mo,Tu,We,Th,Fr,Sa,Su", "  DAILY"},
      {"Saturday", "  6"},      {"irregular", "  irregular"},
  };
  for (auto [days, field] : cases) EXPECT_EQ(sked2dbf::days_field(days), field) << days;
}

// The name must be one of the layout's, since the index goes into the values unchecked.
std::string field(const dbf::Row& row, std::string_view name) {
  const dbf::Layout& layout = dbf::sw_update_layout();
  std::string value = row.values[static_cast<std::size_t>(dbf::field_index(layout, name))];
  return value;
}

TEST(SwUpdateRow, FillsTheFieldsThatDbimportReads) {
  sked2dbf::ScheduleEntry first;
  first.khz = "7215";
  first.start_time = "2330";
  first.end_time = "0030";
  first.days = "Mo,We,Fr";
  first.itu = "USA";
  first.station = "Gospel Sideband Service";
  first.language = "E";
  first.target = "NAm";
  first.remarks = "Nashville USB";
  // The frequency is set both as text and as a number, because no parser fills the entry here; a
  // changed case has to change both.
  first.khz_value = 7215;
  // The copy differs in its frequency alone, and the two entries come out as one record with two
  // frequencies.
  sked2dbf::ScheduleEntry second = first;
  second.khz = "9455";
  second.khz_value = 9455;
  sked2dbf::BroadcastMerger merger;
  merger.add(first);
  merger.add(second);
  std::vector<sked2dbf::MergedBroadcast> records = merger.take_records();
  // Stops the test here on a wrong count, as records[0] below needs an element.
  ASSERT_EQ(records.size(), 1u);
  dbf::Row row;
  sked2dbf::fill_sw_update_row(records[0], sked2dbf::TextEncoding::utf8, row);
  EXPECT_EQ(field(row, "STATION"), "Gospel Sideband Service");
  EXPECT_EQ(field(row, "COUNTRY"), "USA");
  EXPECT_EQ(field(row, "START"), "2330");
  EXPECT_EQ(field(row, "STOP"), "0030");
  EXPECT_EQ(field(row, "LANGUAGE"), "ENGLISH");
  EXPECT_EQ(field(row, "FREQ1"), "07215");
  EXPECT_EQ(field(row, "FREQ2"), "09455");
  EXPECT_EQ(field(row, "FREQ3"), "");
  EXPECT_EQ(field(row, "MODE1"), "U");
  EXPECT_EQ(field(row, "MODE2"), "U");
  // A mode letter goes only with a frequency: the third slot is empty, not 'U'.
  EXPECT_EQ(field(row, "MODE3"), "");
  // The target is padded to ten characters, so the site starts at the eleventh.
  EXPECT_EQ(field(row, "DETAILS"), "NAm       Nashville USB");
  EXPECT_EQ(field(row, "DAYS"), "  135");
  // The days that became digits keep their schedule wording at the head of the remarks. "SaSu" in
  // the next test fits the days field, and its remarks come without it.
  EXPECT_EQ(field(row, "REMARKS"), "Mo,We,Fr Nashville USB");
}

TEST(SwUpdateRow, TextGoesIntoCodePage437) {
  sked2dbf::ScheduleEntry entry;
  entry.khz = "15240";
  // A hex escape takes in every hex digit that follows it; these can stand unsplit because "s" and
  // "r" are none.
  entry.station = "Radio \xD6stersj\xF6";
  entry.remarks = "H\xF6rby";
  entry.days = "SaSu";
  entry.khz_value = 15240;
  sked2dbf::BroadcastMerger merger;
  merger.add(entry);
  dbf::Row row;
  // at(0) throws on an empty list and so fails the test, where [0] would read past the end.
  sked2dbf::fill_sw_update_row(merger.take_records().at(0), sked2dbf::TextEncoding::windows_1252,
                               row);
  EXPECT_EQ(field(row, "STATION"), "Radio \x99stersj\x94");
  EXPECT_EQ(field(row, "REMARKS"), "H\x94rby");
  EXPECT_EQ(field(row, "LANGUAGE"), "");
}

}  // namespace
