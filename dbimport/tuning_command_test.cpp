#include "dbimport/tuning_command.hpp"

#include <gtest/gtest.h>

namespace {

using dbimport::apply_mode_letter;
using dbimport::build_tune_command;
using dbimport::freq_mhz_of;

TEST(TuneCommand, PrefixFrequencyAndUnitIn25Characters) {
  std::string command = build_tune_command("@@TUNE6<F1=", "09.65000");
  EXPECT_EQ(command, "@@TUNE6<F1=09.65000*mHz  ");
  EXPECT_EQ(freq_mhz_of(command), "09.65000");
  EXPECT_EQ(build_tune_command("@@TUNE6<F1=", "123456789012345"), "@@TUNE6<F1=12345678901234");
}

TEST(TuneCommand, TwoBlanksAfterThePrefixBecomeBlankZero) {
  struct Case {
    std::string_view frequency;
    std::string_view freq_mhz;
  } cases[] = {
      {"  .96500", " 0.96500"}, {" 9.65000", " 9.65000"}, {"  ", " 0*mHz  "},
      {"", "*mHz    "},         {"6.020   ", "6.020   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(freq_mhz_of(build_tune_command("@@TUNE6<F1=", c.frequency)), c.freq_mhz)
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
    std::string command = "@@TUNE" + std::string(c.code) + "F1=09.65000*mHz  ";
    apply_mode_letter(command, c.letter);
    EXPECT_EQ(command.substr(6, 2), c.changed) << c.letter << " " << c.code;
    EXPECT_EQ(command.substr(0, 6) + command.substr(8), "@@TUNEF1=09.65000*mHz  ");
  }
}

}  // namespace
