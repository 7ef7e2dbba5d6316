#pragma once
// Today's solar flux from NOAA SWPC's daily solar data (DSD.txt): header lines that begin
// with ":" or "#", then one line a day, "YYYY MM DD", the 10.7 cm radio flux, the sunspot
// number and more columns; a value that is missing reads -1 or -999. The newest day not
// after today that has a flux gives TEMP.DAT's solar_flux_text and, by the model's
// conversion (the one of propchart's flux dialog), its sunspot_number.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/disk.hpp"
#include "platform/machine.hpp"

namespace wv {

constexpr std::string_view solar_data_file_name = "DSD.TXT";

struct SolarReading {
  int year = 0, month = 0, day = 0;  // the day the flux was measured
  int flux = 0;                      // 10.7 cm solar flux units
  int age_days = 0;                  // days from that day to today
  std::string flux_text;             // the flux as digits
  float sunspot_number = 0;
};

// The reading of the file's text for `today`. False, with `error` saying why, for a text
// that is no such table (a line that is neither header nor day, no day at all), and for a
// table without a flux on a day up to today.
bool read_solar_data(std::string_view text, const platform::UtcTime& today, SolarReading& reading,
                     std::string& error);

// Where the file is: the one named on the command line, else DSD.TXT of the data directory
// (in any case of its name), else none. A link is refused when the file is read.
std::optional<std::filesystem::path> solar_data_file(
    const platform::Disk& disk, const std::optional<std::filesystem::path>& named);

// Reads and checks the file. False, with `error` naming the file and saying why, when it
// cannot be read or is no daily solar data.
bool read_solar_file(const std::filesystem::path& file, const platform::UtcTime& today,
                     SolarReading& reading, std::string& error);

// Writes the reading's flux text and sunspot number into TEMP.DAT; the other fields stay.
bool store_solar_reading(platform::Disk& disk, const SolarReading& reading, std::string& error);

// What WV does with the file at its start: reads it (the named one, else DSD.TXT of the
// data directory), stores a good reading in TEMP.DAT and says what it did in one line
// ("Solar flux 148 of 2026-12-29 from DSD.txt"); a file that is refused, or cannot be
// stored, changes nothing and the line says why. The line is empty when there is no file.
struct SolarNote {
  bool refused = false;
  std::string text;
};
SolarNote take_solar_data(platform::Machine& machine,
                          const std::optional<std::filesystem::path>& named);

// "2026-12-29" and, for a value older than 3 days, how old it is: "2026-12-25 (5 days old)".
std::string solar_reading_note(const SolarReading& reading);

}  // namespace wv
