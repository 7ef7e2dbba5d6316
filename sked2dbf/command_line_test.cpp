#include "sked2dbf/command_line.hpp"

#include <gtest/gtest.h>

namespace {

using sked2dbf::Request;
using sked2dbf::TextEncoding;

sked2dbf::CommandLine parse(std::vector<std::string> arguments) {
  return sked2dbf::parse_command_line(arguments);
}

TEST(CommandLine, ScheduleAndDefaultOutput) {
  sked2dbf::CommandLine line = parse({"sked-b26.csv"});
  ASSERT_EQ(line.request, Request::convert);
  EXPECT_EQ(line.options.schedule, "sked-b26.csv");
  EXPECT_EQ(line.options.output, "SW_UPD.DBF");
  EXPECT_EQ(line.options.encoding, TextEncoding::detect);
  EXPECT_EQ(line.options.lowest_khz, 150);
  EXPECT_EQ(line.options.highest_khz, 30000);
  EXPECT_FALSE(line.options.keep_inactive);
  EXPECT_FALSE(line.options.keep_out_of_date);
}

TEST(CommandLine, EveryOption) {
  sked2dbf::CommandLine line =
      parse({"--encoding", "latin-1", "-r", "2300-26100.5", "--keep-inactive", "--keep-out-of-date",
             "in.csv", "data/SW_UPD.DBF"});
  ASSERT_EQ(line.request, Request::convert) << line.error;
  EXPECT_EQ(line.options.encoding, TextEncoding::windows_1252);
  EXPECT_EQ(line.options.lowest_khz, 2300);
  EXPECT_EQ(line.options.highest_khz, 26100.5);
  EXPECT_TRUE(line.options.keep_inactive);
  EXPECT_TRUE(line.options.keep_out_of_date);
  EXPECT_EQ(line.options.output, "data/SW_UPD.DBF");
  EXPECT_EQ(parse({"-o", "x.dbf", "-e", "utf-8", "in.csv"}).options.output, "x.dbf");
  EXPECT_EQ(parse({"-e", "utf-8", "in.csv"}).options.encoding, TextEncoding::utf8);
}

TEST(CommandLine, HelpAndVersion) {
  EXPECT_EQ(parse({"--help"}).request, Request::help);
  EXPECT_EQ(parse({"in.csv", "-h"}).request, Request::help);
  EXPECT_EQ(parse({"--version"}).request, Request::version);
  EXPECT_NE(sked2dbf::help_text().find("Usage: sked2dbf [OPTIONS] SCHEDULE [OUTPUT]"),
            std::string::npos);
}

TEST(CommandLine, WrongCommandLines) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "no schedule file named"},
      {{"a.csv", "b.dbf", "c"}, "too many file names"},
      {{"-o", "x.dbf", "a.csv", "b.dbf"}, "too many file names"},
      {{"--encoding", "ebcdic", "a.csv"}, "unknown encoding ebcdic (auto, utf-8, windows-1252)"},
      {{"a.csv", "--range", "30000-150"}, "bad range 30000-150 (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "0-30000"}, "bad range 0-30000 (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "150-100000"}, "bad range 150-100000 (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "150"}, "bad range 150 (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--range", "1a-30000"}, "bad range 1a-30000 (LOW-HIGH in kHz, 1 to 99999)"},
      {{"a.csv", "--output"}, "--output needs a value"},
      {{"a.csv", "--verbose"}, "unknown option --verbose"},
  };
  for (const auto& [arguments, error] : cases) {
    sked2dbf::CommandLine line = parse(arguments);
    EXPECT_EQ(line.request, Request::usage_error) << error;
    EXPECT_EQ(line.error, error);
  }
}

}  // namespace
