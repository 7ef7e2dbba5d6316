#pragma once
// What the on-now screen's path column predicts with, taken as a chart would take it: the
// receiving station of COM.DAT, the sunspot number of TEMP.DAT (WV writes the day's value
// there from the solar data file), the date of the system clock as propchart's chart
// date, and the hour of `now`.

#include <string>

#include "platform/machine.hpp"
#include "wv/path_column.hpp"

namespace wv {

PathSettings path_settings(platform::Machine& machine, const platform::UtcTime& now,
                           float long_path);

// "SSN 104.96 flux 150" of TEMP.DAT, for the screen's head line.
std::string solar_summary(platform::Disk& disk);

}  // namespace wv
