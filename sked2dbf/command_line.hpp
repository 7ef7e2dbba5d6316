#pragma once
// The command line of sked2dbf:
//   sked2dbf [OPTION]... SCHEDULE [OUTPUT]
// read by the suite's command-line reader, which also answers --help and --version.

#include <string>

#include "platform/command_line.hpp"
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

// What --help tells: the summary, the options and SUITE_NOW.
extern const platform::ProgramDescription program_description;

// Takes the options and operands of the command line into `options`. False, with `error`
// saying why, for a wrong value, an output named twice or no schedule.
bool read_options(const platform::CommandLine& command_line, Options& options, std::string& error);

}  // namespace sked2dbf
