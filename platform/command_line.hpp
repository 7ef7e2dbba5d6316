#pragma once
// The command line of the suite's programs. Started without options, as WV starts them, a
// program runs on the terminal; --help and --version answer on standard output and end it
// before the terminal or any file is touched. A program may take options of its own,
// which it names in its description and reads from what read_command_line returns.

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/environment.hpp"

namespace platform {

// Exit statuses of the command line, as GNU programs use them.
constexpr int exit_done = 0;
constexpr int exit_cannot_write = 1;
constexpr int exit_usage = 2;

// An option of a program's own beyond --help and --version.
struct ProgramOption {
  std::string_view name;        // "--region"
  std::string_view value_name;  // "N" when the option takes a value, empty when it does not
  std::string_view help;        // one line for --help
};

// What --help tells about a program.
struct ProgramDescription {
  std::string_view name;     // "propchart"
  std::string_view summary;  // what the program does, lines of at most 78 characters
  std::span<const ProgramOption> options = {};
  std::span<const EnvironmentSetting> environment = {};  // beyond those of every program
  // The file names a program takes after its options, for the usage line ("SCHEDULE
  // [OUTPUT]"), and how many it takes at most; the terminal programs take none.
  std::string_view operands = {};
  std::size_t most_operands = 0;
  // False for a program that needs no terminal (sked2dbf): the terminal's settings are
  // not named in its help.
  bool runs_on_terminal = true;
};

// The environment settings of every program of the suite (they are the terminal's).
std::span<const EnvironmentSetting> suite_environment();

// The suite's version, as the build names it.
std::string_view suite_version();

// The options the program was given, in order, each with its value ("" for an option
// that takes none).
using GivenOptions = std::vector<std::pair<std::string, std::string>>;

struct CommandLine {
  GivenOptions options;
  std::vector<std::string> operands;
  // Set when the program is to end at once with this status: after --help or --version,
  // or after a wrong command line, which has been reported on `errors`.
  std::optional<int> exit_status;
};

// Reads the arguments after the program's name. Options are "--name", "--name VALUE" and
// "--name=VALUE"; "--" ends them. Other arguments are operands, up to the program's
// most_operands; anything beyond is reported as a usage fault.
CommandLine read_command_line(const ProgramDescription& program,
                              std::span<const char* const> arguments, std::ostream& output,
                              std::ostream& errors);
// The same for main's arguments, on standard output and standard error.
CommandLine read_command_line(const ProgramDescription& program, int argc, char** argv);

// Reports a fault in the command line ("propchart: MESSAGE" and where help is) and gives
// the status to end with; also for a program's own checks of option values.
int report_usage_fault(const ProgramDescription& program, std::string_view message,
                       std::ostream& errors);

// The text of --help and of --version.
std::string help_text(const ProgramDescription& program);
std::string version_text(const ProgramDescription& program);

}  // namespace platform
