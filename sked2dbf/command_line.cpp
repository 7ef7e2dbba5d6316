/*
 * Turns the options and operands that the suite's reader has split up into the settings of a
 * conversion, and holds the tables from which the help is made. Options are taken in the order
 * given, so a later one replaces an earlier one of the same name; the operands follow, since a
 * second operand may clash with --output. Values are checked here, and the first wrong one ends
 * the reading with a message, leaving the settings before it already stored.
 */
#include "sked2dbf/command_line.hpp"

#include <charconv>
#include <string_view>
#include <vector>

namespace sked2dbf {
namespace {

// Five digits of kHz is what the update file holds; 0 kHz would end a record's
// frequencies for dbimport.
constexpr double lowest_possible_khz = 1;
constexpr double highest_possible_khz = 99999;

// Names match exactly, in lower case; an unknown one leaves `encoding` untouched.
bool parse_encoding(std::string_view name, TextEncoding& encoding) {
  if (name == "auto") {
    encoding = TextEncoding::detect;
  } else if (name == "utf-8" || name == "utf8") {
    encoding = TextEncoding::utf8;
  } else if (name == "windows-1252" || name == "cp1252" || name == "latin-1" || name == "latin1" ||
             name == "iso-8859-1") {
    encoding = TextEncoding::windows_1252;
  } else {
    return false;
  }
  return true;
}

// The number must fill the whole text: "1a" stops at the "a" and is refused, as is an empty text.
bool parse_number(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

// "LOW-HIGH" in kHz.
bool parse_range(std::string_view text, Options& options) {
  // The first dash splits the text, so "-5-100" has an empty low end and is refused.
  std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  double low = 0, high = 0;
  if (!parse_number(text.substr(0, dash), low) || !parse_number(text.substr(dash + 1), high)) {
    return false;
  }
  // Equal ends pass, giving a range of a single frequency. The options are set only after this
  // check, so a refused range changes neither end.
  if (low < lowest_possible_khz || high > highest_possible_khz || low > high) return false;
  options.lowest_khz = low;
  options.highest_khz = high;
  return true;
}

// The names must match those compared in read_options, which passes over a name it does not know
// without an error. The defaults quoted here are plain text and have to be changed together with
// those in Options.
constexpr platform::ProgramOption own_options[] = {
    {"--output", "FILE", "write FILE instead of SW_UPD.DBF (or name it second)"},
    {"--encoding", "NAME", "the schedule's text: auto (default), utf-8, windows-1252"},
    {"--range", "LOW-HIGH", "the frequencies kept, in kHz (default 150-30000)"},
    {"--keep-inactive", "", "keep entries marked inactive (persistence code 8)"},
    {"--keep-out-of-date", "", "keep entries of code 6 whose dates leave out today"},
};

constexpr platform::EnvironmentSetting own_environment[] = {
    {"SUITE_NOW", "YYYY-MM-DDTHH:MM: the UTC time whose date is today"},
};

}  // namespace

const platform::ProgramDescription program_description{
    "sked2dbf",
    "Converts a semicolon-separated broadcast schedule (kHz;Time(UTC);Days;ITU;\n"
    "Station;Lng;Target;Remarks;P;Start;Stop) into the dBASE III update file\n"
    "SW_UPD.DBF that dbimport reads. OUTPUT (default SW_UPD.DBF in the current\n"
    "directory) is replaced only when the conversion gives broadcasts. The auto\n"
    "encoding takes UTF-8 when the whole file is UTF-8, else Windows-1252. A\n"
    "SCHEDULE of - is read from standard input.\n"
    "Exit status: 0 written, 1 not written, 2 wrong command line.",
    own_options,
    own_environment,
    "SCHEDULE [OUTPUT]",
    2,
    false};

bool read_options(const platform::CommandLine& command_line, Options& options, std::string& error) {
  bool output_option = false;
  for (const auto& [name, value] : command_line.options) {
    // For --encoding and --range the parsing happens inside the condition: a good value is stored
    // there, the condition turns false, and the later branches do not match that name.
    if (name == "--output") {
      options.output = value;
      output_option = true;
    } else if (name == "--encoding" && !parse_encoding(value, options.encoding)) {
      error = "unknown encoding '" + value + "' (auto, utf-8, windows-1252)";
      return false;
    } else if (name == "--range" && !parse_range(value, options)) {
      error = "bad range '" + value + "' (LOW-HIGH in kHz, 1 to 99999)";
      return false;
    } else if (name == "--keep-inactive") {
      options.keep_inactive = true;
    } else if (name == "--keep-out-of-date") {
      options.keep_out_of_date = true;
    }
  }
  const std::vector<std::string>& names = command_line.operands;
  if (names.empty()) {
    error = "no schedule file named";
    return false;
  }
  // Refused even when both name the same file.
  if (names.size() == 2 && output_option) {
    error = "the output is named twice";
    return false;
  }
  options.schedule = names[0];
  if (names.size() == 2) options.output = names[1];
  return true;
}

}  // namespace sked2dbf
