/*
 * Reads a program's arguments from left to right and builds its help, version and fault texts. The
 * scan stops at the first help or version request or at the first fault, and sets exit_status;
 * otherwise options and operands are collected in order and exit_status stays empty. Nothing here
 * ends the process, so the caller must look at exit_status. The help text and the option reader
 * work from the same ProgramDescription, so an option listed there is both shown and accepted.
 */
#include "platform/command_line.hpp"

#include <algorithm>
#include <array>
#include <iostream>

namespace platform {
namespace {

// The two options every program answers; the program's own come before them in --help.
constexpr std::string_view help_option = "--help";
constexpr std::string_view version_option = "--version";
// These entries only feed the help table. read_command_line compares arguments with the two names
// directly, so a further entry here would be shown but not answered.
constexpr std::array<ProgramOption, 2> common_options = {{
    {help_option, "", "show this help and end"},
    {version_option, "", "show the version and end"},
}};

// The pointer refers into the description's own option list and is valid only as long as that
// list; it is null when no name matches.
const ProgramOption* find_option(const ProgramDescription& program, std::string_view name) {
  auto found = std::find_if(program.options.begin(), program.options.end(),
                            [name](const ProgramOption& option) { return option.name == name; });
  return found == program.options.end() ? nullptr : &*found;
}

// Writes the text and says whether all of it reached the output.
int write_answer(const ProgramDescription& program, const std::string& text, std::ostream& output,
                 std::ostream& errors) {
  // The flush pushes buffered text out, so that a failed write, for example to a full disk, shows
  // in the stream's state before it is tested.
  output << text << std::flush;
  if (output) return exit_done;
  errors << program.name << ": cannot write to standard output\n";
  return exit_cannot_write;
}

// "  NAME  HELP" lines with the help texts in one column.
template <typename Entry, typename Label>
void write_table(std::string& text, std::span<const Entry> entries, std::size_t width,
                 Label label) {
  for (const Entry& entry : entries) {
    std::string left = label(entry);
    // width must be at least the length of the longest label, or the unsigned subtraction wraps
    // around. With a width of 9, "--help" is followed by 9 - 6 + 2 = 5 blanks.
    text += "  " + left + std::string(width - left.size() + 2, ' ');
    text += entry.help;
    text += '\n';
  }
}

std::string option_label(const ProgramOption& option) {
  std::string label(option.name);
  if (!option.value_name.empty()) label += ' ' + std::string(option.value_name);
  return label;
}

std::string setting_label(const EnvironmentSetting& setting) { return std::string(setting.name); }

// width comes in as the largest value so far, so that calls can be chained over tables of
// different entry types.
template <typename Entry, typename Label>
std::size_t label_width(std::span<const Entry> entries, Label label, std::size_t width) {
  for (const Entry& entry : entries) width = std::max(width, label(entry).size());
  return width;
}

// Reads the program's own option at arguments[i], and its value, into `options`; `i` is
// left on the last argument taken. Gives the fault, or "" when there is none.
std::string read_own_option(const ProgramDescription& program,
                            std::span<const char* const> arguments, std::size_t& i,
                            GivenOptions& options) {
  std::string_view argument = arguments[i];
  std::size_t equals = argument.find('=');
  // Without a '=' equals is npos and the whole argument is the name. "--region=a=b" is split at
  // the first '=', into "--region" and "a=b".
  std::string_view name = argument.substr(0, equals);
  const ProgramOption* option = name.starts_with("--") ? find_option(program, name) : nullptr;
  if (option == nullptr) return "unknown option '" + std::string(argument) + "'";
  bool has_value = equals != std::string_view::npos;
  if (option->value_name.empty()) {
    if (has_value) return "option '" + std::string(name) + "' takes no value";
    options.emplace_back(name, "");
  } else if (has_value) {
    options.emplace_back(name, argument.substr(equals + 1));
  } else if (i + 1 < arguments.size()) {
    // Moving the caller's index on keeps its loop from reading the value again as an argument. The
    // value is taken whatever it looks like, even "--help".
    options.emplace_back(name, arguments[++i]);
  } else {
    return "option '" + std::string(name) + "' needs a value";
  }
  return "";
}

}  // namespace

std::span<const EnvironmentSetting> suite_environment() { return terminal_environment; }

std::string_view suite_version() { return SUITE_VERSION; }

std::string help_text(const ProgramDescription& program) {
  std::span<const ProgramOption> common = common_options;
  std::span<const EnvironmentSetting> terminal =
      program.runs_on_terminal ? suite_environment() : std::span<const EnvironmentSetting>();
  // One width measured over all four tables lines up their help texts and meets what write_table
  // requires.
  std::size_t width = label_width(program.options, option_label, 0);
  width = label_width(common, option_label, width);
  width = label_width(program.environment, setting_label, width);
  width = label_width(terminal, setting_label, width);

  std::string text = "Usage: " + std::string(program.name) + " [OPTION]...";
  if (!program.operands.empty()) {
    text += ' ';
    text += program.operands;
  }
  text += "\n";
  text += program.summary;
  text += "\n\nOptions:\n";
  write_table(text, program.options, width, option_label);
  write_table(text, common, width, option_label);
  text += "\nEnvironment:\n";
  write_table(text, program.environment, width, setting_label);
  write_table(text, terminal, width, setting_label);
  text += "\nSee " + std::string(program.name) + "(1) for the " +
          (program.runs_on_terminal ? "keys and files" : "details") + ".\n";
  return text;
}

std::string version_text(const ProgramDescription& program) {
  // SUITE_NAME must be a string literal, because it is joined to its neighbours at compile time.
  return std::string(program.name) + " (" SUITE_NAME ") " + std::string(suite_version()) + "\n";
}

int report_usage_fault(const ProgramDescription& program, std::string_view message,
                       std::ostream& errors) {
  errors << program.name << ": " << message << "\nTry '" << program.name << " --help'.\n";
  return exit_usage;
}

CommandLine read_command_line(const ProgramDescription& program,
                              std::span<const char* const> arguments, std::ostream& output,
                              std::ostream& errors) {
  CommandLine command_line;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    std::string fault;
    // These two are tested before the program's own options, so a description cannot redefine
    // them. A fault further left is reported first, and after "--" both are plain operands.
    if (!options_ended && (argument == help_option || argument == version_option)) {
      std::string answer = argument == help_option ? help_text(program) : version_text(program);
      command_line.exit_status = write_answer(program, answer, output, errors);
      return command_line;
    }
    // Only the first "--" ends the options; a second one is an operand, and so is a lone "-" in
    // any place.
    if (!options_ended && argument == "--") {
      options_ended = true;
    } else if (!options_ended && argument.starts_with('-') && argument != "-") {
      fault = read_own_option(program, arguments, i, command_line.options);
    } else if (command_line.operands.size() < program.most_operands) {
      // With most_operands at its default of 0, the first operand is already a fault.
      command_line.operands.emplace_back(argument);
    } else {
      fault = "unexpected argument '" + std::string(argument) + "'";
    }
    if (!fault.empty()) {
      command_line.exit_status = report_usage_fault(program, fault, errors);
      return command_line;
    }
  }
  return command_line;
}

CommandLine read_command_line(const ProgramDescription& program, int argc, char** argv) {
  // A program may be started with no arguments at all, not even its name.
  std::span<const char* const> arguments;
  if (argc > 1) arguments = {argv + 1, static_cast<std::size_t>(argc - 1)};
  return read_command_line(program, arguments, std::cout, std::cerr);
}

}  // namespace platform
