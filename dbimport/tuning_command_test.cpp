/*
 * Checks the text of the tuning command and the rewriting of its mode code on single records in
 * memory, with no disk or console. Each case builds its record through tuned, so the mode letter
 * is applied to a command that write_tune_command has really composed.
 */
#include "dbimport/tuning_command.hpp"

#include <gtest/gtest.h>

namespace {

using common::broadcast_field::freq_mhz;
using common::broadcast_field::tune_command;

// A record with the tuning command of the prefix and frequency text.
common::StoredBroadcast tuned(std::string_view prefix, std::string_view frequency) {
  common::StoredBroadcast record = common::blank_broadcast();
  dbimport::write_tune_command(record, prefix, frequency);
  return record;
}

TEST(TuneCommand, PrefixFrequencyAndUnitIn25Characters) {
  common::StoredBroadcast record = tuned("@@TUNE6<F1=", "09.65000");
  EXPECT_EQ(common::field_text(record, tune_command), "@@TUNE6<F1=09.65000*mHz  ");
  EXPECT_EQ(common::field_text(record, freq_mhz), "09.65000");
  // The prefix takes 11 of the 25 characters, which leaves 14 digits and no room for the unit.
  EXPECT_EQ(common::field_text(tuned("@@TUNE6<F1=", "123456789012345"), tune_command),
            "@@TUNE6<F1=12345678901234");
  // A short prefix is padded to its 11 characters.
  EXPECT_EQ(common::field_text(tuned("@@TUNE", "9.6"), tune_command), "@@TUNE     9.6*mHz       ");
}

TEST(TuneCommand, TwoBlanksAfterThePrefixBecomeBlankZero) {
  struct Case {
    std::string_view frequency;
    // With a text of two blanks the unit follows at once, so freq_mhz holds blank, zero, "*mHz"
    // and two blanks. With an empty text character 12 is already the asterisk, and no zero is put
    // in.
    std::string_view freq_mhz;
  } cases[] = {
      {"  .96500", " 0.96500"}, {" 9.65000", " 9.65000"}, {"  ", " 0*mHz  "},
      {"", "*mHz    "},         {"6.020   ", "6.020   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::field_text(tuned("@@TUNE6<F1=", c.frequency), freq_mhz), c.freq_mhz)
        << c.frequency;
  }
}

TEST(TuneCommand, ModeLetterRewritesCharacters7And8) {
  struct Case {
    char letter;
    std::string_view code;  // characters 7 and 8 before
    std::string_view changed;
  } cases[] = {
      {'A', "6<", "6<"}, {'a', "2:", "2:"}, {'X', "6<", "6<"}, {' ', "2<", "2<"},
      {'U', "2<", "0;"}, {'u', "6<", "4;"}, {'U', "::", "8:"}, {'U', "39", "39"},
      {'L', "28", "00"}, {'L', "69", "41"}, {'L', "::", "82"}, {'L', "2;", "03"},
      {'L', "6<", "43"}, {'l', ":<", "83"}, {'L', "5=", "5="}, {'U', "6;", "4;"},
  };
  for (const Case& c : cases) {
    common::StoredBroadcast record = tuned("@@TUNE" + std::string(c.code) + "F1=", "09.65000");
    dbimport::apply_mode_letter(record, c.letter);
    std::string command(common::field_text(record, tune_command));
    EXPECT_EQ(command.substr(6, 2), c.changed) << c.letter << " " << c.code;
    // With characters 7 and 8 taken out, the other 23 must be as they were.
    EXPECT_EQ(command.substr(0, 6) + command.substr(8), "@@TUNEF1=09.65000*mHz  ");
  }
}

}  // namespace
