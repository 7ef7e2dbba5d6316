#include "sked2dbf/command_line.hpp"

#include <charconv>
#include <string_view>

namespace sked2dbf {
namespace {

// Five digits of kHz is what the update file holds; 0 kHz would end a record's
// frequencies for dbimport.
constexpr double lowest_possible_khz = 1;
constexpr double highest_possible_khz = 99999;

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

bool parse_number(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

// "LOW-HIGH" in kHz.
bool parse_range(std::string_view text, Options& options) {
  std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  double low = 0, high = 0;
  if (!parse_number(text.substr(0, dash), low) || !parse_number(text.substr(dash + 1), high)) {
    return false;
  }
  if (low < lowest_possible_khz || high > highest_possible_khz || low > high) return false;
  options.lowest_khz = low;
  options.highest_khz = high;
  return true;
}

CommandLine usage_error(std::string error) {
  CommandLine line;
  line.request = Request::usage_error;
  line.error = std::move(error);
  return line;
}

}  // namespace

std::string help_text() {
  return "Usage: sked2dbf [OPTIONS] SCHEDULE [OUTPUT]\n"
         "Converts a semicolon-separated broadcast schedule (kHz;Time(UTC);Days;ITU;Station;\n"
         "Lng;Target;Remarks;P;Start;Stop) into the update file SW_UPD.DBF that dbimport\n"
         "reads. OUTPUT (default SW_UPD.DBF in the current directory) is replaced only when\n"
         "the conversion succeeds.\n"
         "\n"
         "Options:\n"
         "  -o, --output FILE    write FILE instead of SW_UPD.DBF\n"
         "  -e, --encoding NAME  the schedule's text: auto (default: UTF-8 when the whole\n"
         "                       file is UTF-8, else Windows-1252), utf-8, windows-1252\n"
         "  -r, --range LOW-HIGH the frequencies kept, in kHz (default 150-30000)\n"
         "  --keep-inactive      keep entries marked inactive (persistence code 8)\n"
         "  --keep-out-of-date   keep entries whose dates (code 6) do not include today\n"
         "  -h, --help           show this help and end\n"
         "  --version            show the version and end\n"
         "\n"
         "Today is the UTC date, or that of SUITE_NOW=YYYY-MM-DDTHH:MM when it is set.\n"
         "Exit status: 0 when the file was written, 1 when the schedule gave no file, 2 for\n"
         "a wrong command line.\n";
}

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> names;
  bool output_option = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    bool takes_value = argument == "-o" || argument == "--output" || argument == "-e" ||
                       argument == "--encoding" || argument == "-r" || argument == "--range";
    if (takes_value && i + 1 >= arguments.size()) return usage_error(argument + " needs a value");
    if (argument == "-h" || argument == "--help") {
      line.request = Request::help;
      return line;
    } else if (argument == "--version") {
      line.request = Request::version;
      return line;
    } else if (argument == "-o" || argument == "--output") {
      line.options.output = arguments[++i];
      output_option = true;
    } else if (argument == "-e" || argument == "--encoding") {
      if (!parse_encoding(arguments[++i], line.options.encoding)) {
        return usage_error("unknown encoding " + arguments[i] + " (auto, utf-8, windows-1252)");
      }
    } else if (argument == "-r" || argument == "--range") {
      if (!parse_range(arguments[++i], line.options)) {
        return usage_error("bad range " + arguments[i] + " (LOW-HIGH in kHz, 1 to 99999)");
      }
    } else if (argument == "--keep-inactive") {
      line.options.keep_inactive = true;
    } else if (argument == "--keep-out-of-date") {
      line.options.keep_out_of_date = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      return usage_error("unknown option " + argument);
    } else {
      names.push_back(argument);
    }
  }
  if (names.empty()) return usage_error("no schedule file named");
  if (names.size() > (output_option ? 1u : 2u)) return usage_error("too many file names");
  line.options.schedule = names[0];
  if (names.size() == 2) line.options.output = names[1];
  return line;
}

}  // namespace sked2dbf
