#pragma once
// sked2dbf: reads a broadcast schedule, converts it and writes SW_UPD.DBF. Unreadable
// lines are reported on the error stream with their line number and skipped; a summary
// goes to the output stream. A file that is no schedule, or gives no broadcast, changes
// no file.

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "sked2dbf/command_line.hpp"

namespace sked2dbf {

constexpr int status_written = platform::exit_done;
constexpr int status_not_written = 1;
constexpr int status_usage = platform::exit_usage;

// Runs the conversion for `options` with `today` as the date; returns the exit status.
// The schedule "-" is read from `standard_input`.
int convert_to_update_file(const Options& options, const platform::UtcTime& today,
                           std::istream& standard_input, std::ostream& out, std::ostream& err);
// The same with the process's standard input.
int convert_to_update_file(const Options& options, const platform::UtcTime& today,
                           std::ostream& out, std::ostream& err);

// The whole program for the arguments after the program's name.
int run_sked2dbf(std::span<const char* const> arguments, std::ostream& out, std::ostream& err);

}  // namespace sked2dbf
