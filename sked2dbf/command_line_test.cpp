/*
 * Tests the command line from the raw arguments to the finished settings, passing them through the
 * suite's reader and then through read_options, as one helper does for nearly all cases. Either
 * stage can refuse, and the helper puts the message of whichever did into one field, so the table
 * of wrong command lines can mix both kinds. The help text is tested apart, straight from the
 * program description.
 */
#include "sked2dbf/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using sked2dbf::TextEncoding;

struct Reading {
  bool read = false;
  sked2dbf::Options options;
  std::string error;  // a fault of the values, or what the command-line reader reported
};

Reading read(std::vector<const char*> arguments) {
  std::ostringstream output, errors;
  platform::CommandLine command_line =
      platform::read_command_line(sked2dbf::program_description, arguments, output, errors);
  Reading reading;
  // An exit status means that the reader has ended the run itself; read_options is then not called
  // and `read` stays false.
  if (command_line.exit_status) {
    reading.error = errors.str();
    return reading;
  }
  reading.read = sked2dbf::read_options(command_line, reading.options, reading.error);
  return reading;
}

TEST(CommandLine, ScheduleAndDefaultOutput) {
  Reading reading = read({"sked-b26.csv"});
  ASSERT_TRUE(reading.read) << reading.error;
  const sked2dbf::Options& options = reading.options;
  EXPECT_EQ(options.schedule, "sked-b26.csv");
  EXPECT_EQ(options.output, "SW_UPD.DBF");
  EXPECT_EQ(options.encoding, TextEncoding::detect);
  EXPECT_EQ(options.lowest_khz, 150);
  EXPECT_EQ(options.highest_khz, 30000);
  EXPECT_FALSE(options.keep_inactive);
  EXPECT_FALSE(options.keep_out_of_date);
}

TEST(CommandLine, EveryOption) {
  // Gives one value as a separate argument and one after an equals sign, to cover both forms.
  // 26100.5 has an exact binary value, so comparing it for equality below is sound.
  Reading reading = read({"--encoding", "latin-1", "--range=2300-26100.5", "--keep-inactive",
                          "--keep-out-of-date", "in.csv", "data/SW_UPD.DBF"});
  ASSERT_TRUE(reading.read) << reading.error;
  const sked2dbf::Options& options = reading.options;
  EXPECT_EQ(options.encoding, TextEncoding::windows_1252);
  EXPECT_EQ(options.lowest_khz, 2300);
  EXPECT_EQ(options.highest_khz, 26100.5);
  EXPECT_TRUE(options.keep_inactive);
  EXPECT_TRUE(options.keep_out_of_date);
  EXPECT_EQ(options.output, "data/SW_UPD.DBF");
  EXPECT_EQ(read({"--output", "x.dbf", "--encoding", "utf-8", "in.csv"}).options.output, "x.dbf");
  EXPECT_EQ(read({"--encoding", "utf-8", "in.csv"}).options.encoding, TextEncoding::utf8);
  // After "--" a name that starts with a dash counts as an operand, not an option.
  EXPECT_EQ(read({"--", "-odd name.csv"}).options.schedule, "-odd name.csv");
}

TEST(CommandLine, HelpNamesTheOperandsAndNoTerminalSettings) {
  std::string help = platform::help_text(sked2dbf::program_description);
  EXPECT_TRUE(help.starts_with("Usage: sked2dbf [OPTION]... SCHEDULE [OUTPUT]\n")) << help;
  // The line break and two spaces tie the match to an entry of the option list, not to a mention
  // within the summary.
  EXPECT_NE(help.find("\n  --range LOW-HIGH"), std::string::npos) << help;
  EXPECT_NE(help.find("\n  SUITE_NOW"), std::string::npos) << help;
  EXPECT_EQ(help.find("TERM"), std::string::npos) << help;
  EXPECT_TRUE(help.ends_with("See sked2dbf(1) for the details.\n")) << help;
}

TEST(CommandLine, WrongCommandLines) {
  // Messages that begin with "sked2dbf: " and end in a line break come from the suite's reader;
  // the bare ones come from read_options. The ranges fail in turn for reversed ends, a low end
  // under 1, a high end over 99999, a missing dash and a letter after the digits.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{}, "no schedule file named"},
      {{"a.csv", "b.dbf", "c"}, "sked2dbf: unexpected argument 'c'\n"},
      {{"--output", "x.dbf", "a.csv", "b.dbf"}, "the output is named twice"},
      {{"--encoding", "ebcdic", "a.csv"}, "unknown encoding 'ebcdic' (auto, utf-8, windows-1252)"},
      {{"a.csv", "--range", "30000-150"}, "bad range '30000-150' (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "0-30000"}, "bad range '0-30000' (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "150-100000"}, "bad range '150-100000' (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "150"}, "bad range '150' (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "1a-30000"}, "bad range '1a-30000' (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--output"}, "sked2dbf: option '--output' needs a value\n"},
      {{"a.csv", "--verbose"}, "sked2dbf: unknown option '--verbose'\n"},
      {{"a.csv", "-o", "x"}, "sked2dbf: unknown option '-o'\n"},
  };
  for (const auto& [arguments, error] : cases) {
    Reading reading = read(arguments);
    EXPECT_FALSE(reading.read) << error;
    // Only the start is compared, so the reader may print more after its first line.
    EXPECT_TRUE(reading.error.starts_with(error)) << reading.error;
  }
}

}  // namespace
