#pragma once
// The command line of sked2dbf:
//   sked2dbf [OPTIONS] SCHEDULE [OUTPUT]

#include <string>
#include <vector>

#include "sked2dbf/schedule_filter.hpp"
#include "sked2dbf/text_encoding.hpp"

namespace sked2dbf {

constexpr const char* default_output = "SW_UPD.DBF";

struct Options {
  std::string schedule;
  std::string output = default_output;
  TextEncoding encoding = TextEncoding::detect;
  double lowest_khz = 150;
  double highest_khz = 30000;
  bool keep_inactive = false;
  bool keep_out_of_date = false;
};

enum class Request { convert, help, version, usage_error };

struct CommandLine {
  Request request = Request::convert;
  Options options;
  std::string error;  // for usage_error
};

CommandLine parse_command_line(const std::vector<std::string>& arguments);

// The text of --help.
std::string help_text();

}  // namespace sked2dbf
