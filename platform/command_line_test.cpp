/*
 * Checks how a program's arguments become either options and operands to run with or an exit
 * status to end with. Most tests pass a constexpr program description and an argument list through
 * read(), which catches both streams as strings, so that result, standard output and standard
 * error can be compared together. An empty exit status means the program goes on; 0 stands for a
 * question answered, 1 for an answer that could not be written and 2 for faulty arguments. The
 * last part searches the manual page sources for the environment variables.
 */
#include "platform/command_line.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::CommandLine;
using platform::GivenOptions;

// The second field decides whether an option takes a value: --region has the placeholder N and
// needs one, --long has an empty field and refuses one.
constexpr std::array<platform::ProgramOption, 2> chart_options = {{
    {"--region", "N", "the chart of region N"},
    {"--long", "", "the long path"},
}};
constexpr std::array<platform::EnvironmentSetting, 1> chart_environment = {{
    {"SUITE_CHART", "how the chart is drawn"},
}};
constexpr platform::ProgramDescription chart_program{"propchart", "Plots a chart.", chart_options,
                                                     chart_environment};
constexpr platform::ProgramDescription plain_program{"dbselect", "Swaps data sets."};
// The {} means no settings of its own, 2 is the most operands it accepts, and false keeps TERM out
// of its help.
constexpr platform::ProgramDescription file_program{
    "sked2dbf", "Converts a file.", chart_options, {}, "SCHEDULE [OUTPUT]", 2, false};

struct Answer {
  CommandLine command_line;
  std::string output;
  std::string errors;
};

// The arguments are those after the program's name; the overload for main's argc and argv has a
// test of its own.
Answer read(const platform::ProgramDescription& program, std::vector<const char*> arguments) {
  std::ostringstream output, errors;
  Answer answer;
  answer.command_line = platform::read_command_line(program, arguments, output, errors);
  answer.output = output.str();
  answer.errors = errors.str();
  return answer;
}

TEST(CommandLine, NoArgumentsRunsTheProgram) {
  Answer answer = read(plain_program, {});
  EXPECT_EQ(answer.command_line.exit_status, std::nullopt);
  EXPECT_TRUE(answer.command_line.options.empty());
  // Joining the two texts checks with one comparison that both are empty.
  EXPECT_EQ(answer.output + answer.errors, "");
}

TEST(CommandLine, MainsArgumentsWithoutOptionsEvenWithoutAName) {
  char name[] = "dbselect";
  char* named[] = {name, nullptr};
  // An argument list may be empty, without even a name. Skipping the name without looking at the
  // count would then leave -1 arguments.
  char* unnamed[] = {nullptr};
  EXPECT_EQ(platform::read_command_line(plain_program, 1, named).exit_status, std::nullopt);
  EXPECT_EQ(platform::read_command_line(plain_program, 0, unnamed).exit_status, std::nullopt);
}

TEST(CommandLine, HelpGoesToStandardOutputAndEnds) {
  Answer answer = read(plain_program, {"--help"});
  EXPECT_EQ(answer.command_line.exit_status, 0);
  EXPECT_EQ(answer.errors, "");
  EXPECT_TRUE(answer.output.starts_with("Usage: dbselect [OPTION]...\nSwaps data sets.\n"));
  EXPECT_NE(answer.output.find("\n  --help      show this help and end\n"), std::string::npos)
      << answer.output;
  EXPECT_NE(answer.output.find("\n  --version   show the version and end\n"), std::string::npos);
  // This description says nothing about a terminal, so the default applies and TERM is listed.
  EXPECT_NE(answer.output.find("\n  TERM "), std::string::npos);
  EXPECT_NE(answer.output.find("dbselect(1)"), std::string::npos);
}

TEST(CommandLine, HelpNamesTheProgramsOwnOptionsAndSettingsInOneColumn) {
  std::string help = read(chart_program, {"--help"}).output;
  // The blanks are part of the check. The longest name, SUITE_CHART, has 11 characters and two
  // blanks follow it, so every description starts 13 characters after its name does: "--region N"
  // (10) gets 3 blanks, "--long" (6) gets 7.
  std::size_t region = help.find("  --region N   the chart of region N\n");
  std::size_t long_path = help.find("  --long       the long path\n");
  std::size_t common = help.find("  --help ");
  ASSERT_NE(region, std::string::npos) << help;
  ASSERT_NE(long_path, std::string::npos) << help;
  // The program's own options keep the order of their table and stand before the common ones.
  EXPECT_LT(region, long_path);
  EXPECT_LT(long_path, common);
  EXPECT_NE(help.find("  SUITE_CHART  how the chart is drawn\n"), std::string::npos);
  EXPECT_NE(help.find("  SUITE_NOW    YYYY-MM-DDTHH:MM"), std::string::npos);
  // What only the suite and its tests set is no setting for a user.
  EXPECT_EQ(help.find("SUITE_FRAME_TITLE"), std::string::npos);
  EXPECT_EQ(help.find("SUITE_SCREEN"), std::string::npos);
}

TEST(CommandLine, HelpFitsAnEightyColumnTerminal) {
  std::istringstream help(read(chart_program, {"--help"}).output);
  // getline drops the line break, so the limit counts only what stands on the line.
  for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLine, VersionNamesProgramSuiteAndVersion) {
  Answer answer = read(plain_program, {"--version"});
  EXPECT_EQ(answer.command_line.exit_status, 0);
  EXPECT_EQ(answer.output,
            "dbselect (shortwave-suite) " + std::string(platform::suite_version()) + "\n");
  // The comparison above takes the version from the same function, so it would also pass with an
  // empty one.
  EXPECT_FALSE(platform::suite_version().empty());
  EXPECT_EQ(answer.errors, "");
}

TEST(CommandLine, TheFirstOfHelpAndVersionAnswers) {
  EXPECT_TRUE(read(plain_program, {"--version", "--help"}).output.starts_with("dbselect ("));
  EXPECT_TRUE(read(plain_program, {"--help", "--version"}).output.starts_with("Usage:"));
  // An option of the program's own before --help does not keep the help from being shown.
  EXPECT_TRUE(read(chart_program, {"--long", "--help"}).output.starts_with("Usage:"));
}

TEST(CommandLine, FaultsGoToStandardErrorWithStatusTwo) {
  struct Case {
    std::vector<const char*> arguments;
    std::string message;
  };
  // There are no short forms, so -h is unknown. An unknown option is quoted whole, as in
  // '--help=yes', while a known one with an unwanted value is named without it. An empty argument
  // counts as an operand, and so does --help after "--"; this program accepts no operands. A valid
  // option in front does not excuse a later fault.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--help=yes"}, "unknown option '--help=yes'"},
      {{"COM.DAT"}, "unexpected argument 'COM.DAT'"},
      {{""}, "unexpected argument ''"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"--long=1"}, "option '--long' takes no value"},
      {{"--region"}, "option '--region' needs a value"},
      {{"--region", "3", "--colour"}, "unknown option '--colour'"},
  };
  for (const Case& c : cases) {
    Answer answer = read(chart_program, c.arguments);
    EXPECT_EQ(answer.command_line.exit_status, 2) << c.message;
    EXPECT_EQ(answer.output, "") << c.message;
    // Comparing the whole text also makes sure that nothing but the message and the hint is
    // written.
    EXPECT_EQ(answer.errors, "propchart: " + c.message + "\nTry 'propchart --help'.\n");
  }
}

TEST(CommandLine, OwnOptionsComeBackInOrderWithTheirValues) {
  struct Case {
    std::vector<const char*> arguments;
    GivenOptions options;
  };
  // An option that needs a value takes the next argument whatever it looks like, so "--region
  // --long" gives --region the value "--long". "--region=" counts as a value that is empty, not as
  // a missing one. A "--" at the end leaves no trace in the result.
  const Case cases[] = {
      {{"--region", "3"}, {{"--region", "3"}}},
      {{"--region=12", "--long"}, {{"--region", "12"}, {"--long", ""}}},
      {{"--long", "--region", "--long"}, {{"--long", ""}, {"--region", "--long"}}},
      {{"--region="}, {{"--region", ""}}},
      {{"--long", "--"}, {{"--long", ""}}},
  };
  for (const Case& c : cases) {
    Answer answer = read(chart_program, c.arguments);
    EXPECT_EQ(answer.command_line.exit_status, std::nullopt) << answer.errors;
    EXPECT_EQ(answer.command_line.options, c.options);
    EXPECT_EQ(answer.output + answer.errors, "");
  }
}

TEST(CommandLine, AProgramWithoutOptionsOfItsOwnRefusesAnother) {
  Answer answer = read(plain_program, {"--region", "3"});
  EXPECT_EQ(answer.command_line.exit_status, 2);
  // Only the first fault is reported: the 3 is no valid operand here either, yet it adds no second
  // message.
  EXPECT_EQ(answer.errors, "dbselect: unknown option '--region'\nTry 'dbselect --help'.\n");
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithStatusOne) {
  std::ostringstream output, errors;
  // With badbit set every write to the stream fails, as it can when standard output is a full
  // disk. The status is 1, not 2, because the arguments were right.
  output.setstate(std::ios::badbit);
  const char* help[] = {"--help"};
  CommandLine command_line = platform::read_command_line(plain_program, help, output, errors);
  EXPECT_EQ(command_line.exit_status, 1);
  EXPECT_EQ(errors.str(), "dbselect: cannot write to standard output\n");
}

TEST(CommandLine, OperandsUpToTheProgramsMost) {
  // Options may stand between operands; each kind comes back in its own list, in the order given.
  Answer answer = read(file_program, {"in.csv", "--long", "out.dbf"});
  EXPECT_EQ(answer.command_line.exit_status, std::nullopt) << answer.errors;
  EXPECT_EQ(answer.command_line.operands, (std::vector<std::string>{"in.csv", "out.dbf"}));
  EXPECT_EQ(answer.command_line.options, (GivenOptions{{"--long", ""}}));
  // After "--" even the program's own --long is an operand. A single "-" is one too, not an
  // unknown option.
  EXPECT_EQ(read(file_program, {"--", "--long", "-"}).command_line.operands,
            (std::vector<std::string>{"--long", "-"}));
  EXPECT_EQ(read(file_program, {"--", "--help"}).command_line.exit_status, std::nullopt);

  // With a limit of two, the third operand is the one named in the message.
  Answer third = read(file_program, {"a", "b", "c"});
  EXPECT_EQ(third.command_line.exit_status, 2);
  EXPECT_EQ(third.errors, "sked2dbf: unexpected argument 'c'\nTry 'sked2dbf --help'.\n");
  EXPECT_EQ(read(plain_program, {"COM.DAT"}).command_line.exit_status, 2);
}

TEST(CommandLine, HelpOfAProgramWithoutTerminal) {
  std::string help = platform::help_text(file_program);
  EXPECT_TRUE(help.starts_with("Usage: sked2dbf [OPTION]... SCHEDULE [OUTPUT]\nConverts a file.\n"))
      << help;
  EXPECT_EQ(help.find("TERM"), std::string::npos) << help;
  EXPECT_TRUE(help.ends_with("\nSee sked2dbf(1) for the details.\n")) << help;
  // The leading line break and the trailing blank tie the match to an entry of the list, not to a
  // mention within a description.
  EXPECT_NE(platform::help_text(plain_program).find("\n  SUITE_NOW "), std::string::npos);
}

// Every variable the platform reads is described where the manual pages say so: the
// shared ENVIRONMENT part, or propchart's page for its chart setting. A variable added to
// platform/environment.hpp without a word in the pages fails here.
std::string page_text(const std::string& name) {
  // A page that cannot be opened gives an empty text and no error, which is why the test below
  // first asserts that the shared page has content.
  std::ifstream page(std::string(SUITE_SOURCE_DIR) + "/man/" + name, std::ios::binary);
  std::stringstream text;
  text << page.rdbuf();
  return text.str();
}

// Only lines set in bold by .B or .BR count, so a mention in running text is not enough. The name
// must end the line or be followed by a blank: ".B TERMINAL" does not describe TERM.
bool names_variable(const std::string& page, std::string_view variable) {
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(".B ") && !line.starts_with(".BR ")) continue;
    std::size_t at = line.find(variable);
    // When the name is not found, at is npos and this sum wraps around; the next line tests at
    // before it uses end as an index.
    std::size_t end = at + variable.size();
    if (at != std::string::npos && (end == line.size() || line[end] == ' ')) return true;
  }
  return false;
}

TEST(Environment, EveryVariableStandsInTheManualPages) {
  const std::string shared = page_text("environment.man");
  ASSERT_FALSE(shared.empty());
  std::vector<std::string_view> variables = {
      platform::term_variable,        platform::force_utf8_variable,
      platform::path_variable,        platform::clock_override_variable,
      platform::frame_title_variable, platform::handover_variable};
  for (const char* locale : platform::locale_variables) variables.push_back(locale);
  for (std::string_view variable : variables) {
    EXPECT_TRUE(names_variable(shared, variable)) << variable;
  }
  EXPECT_TRUE(names_variable(page_text("propchart.1.in"), platform::chart_drawing_variable));
}

}  // namespace
