// Writes the sample COM.DAT and TEMP.DAT of the demo and the end-to-end tests from the
// readable values below: a receiving station in Kansas listening to a London transmitter.
//
//   make_sample_data DIR [--display-mode N] [--status TEXT]
//
// --display-mode 1 gives the large-digit status screen; --status replaces the receiver
// status text (25 characters, padded with blanks), e.g. "012 302<8  11.75000      " for
// a receiver on 11.750 MHz AM.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"
#include "platform/disk.hpp"

namespace {

// The texts hold the degree sign as the escape \xF8. A blank must follow it, because a hex escape
// takes in any hex digits that come directly after it: "\xF806" would be read as one oversized
// character.
struct SampleStation {
  std::string receiver_latitude = " 39\xF8 06' N";
  std::string receiver_longitude = " 94\xF8 38' W";
  std::int16_t offset_correction = 1;
  float rtty_offset_khz = 2.125f;
  float cw_offset_khz = 0.8f;
  std::int16_t set_kind = 1;
  std::int16_t alt_mode = 2;
  std::int16_t time_delay = 5;
  std::string tune_prefix = "*";
  std::string ctrl_signals = "";

  float sunspot_number = 104.96f;
  std::string status_text = "047 6691:  07.04000      ";
  std::string solar_flux_text = "150";
  std::string station_name = "BBC WORLD SERVICE";
  std::string transmitter_latitude = " 51\xF8 30' N";
  std::string transmitter_longitude = " 00\xF8 07' W";
  std::int16_t display_mode = 0;
};

// Fields of ConfigRecord that are not assigned here keep the defaults of that type, so a new field
// needs both a value in SampleStation and a line here to reach the file.
common::ConfigRecord sample_config(const SampleStation& station) {
  common::ConfigRecord config;
  config.receiver_latitude = station.receiver_latitude;
  config.receiver_longitude = station.receiver_longitude;
  config.offset_correction = station.offset_correction;
  config.rtty_offset_khz = station.rtty_offset_khz;
  config.cw_offset_khz = station.cw_offset_khz;
  config.set_kind = station.set_kind;
  config.alt_mode = station.alt_mode;
  config.time_delay = station.time_delay;
  config.tune_prefix = station.tune_prefix;
  config.ctrl_signals = station.ctrl_signals;
  return config;
}

common::ReceiverStateRecord sample_state(const SampleStation& station) {
  common::ReceiverStateRecord state;
  state.sunspot_number = station.sunspot_number;
  state.status_text = station.status_text;
  state.solar_flux_text = station.solar_flux_text;
  state.station_name = station.station_name;
  state.transmitter_latitude = station.transmitter_latitude;
  state.transmitter_longitude = station.transmitter_longitude;
  state.display_mode = station.display_mode;
  return state;
}

// Opens the file with its record length and writes the bytes as record 1. The handle is gone on
// return, so a caller learns the cause of a failure from the disk, not from the file.
bool write_record_one(platform::Disk& disk, std::string_view name, int length,
                      std::span<const std::uint8_t> bytes) {
  platform::RecordFile file = disk.open_record(name, length);
  return file.write(1, bytes);
}

// Options are read as name and value pairs from argv[2] on, straight into the station. A later
// pair overrides an earlier one of the same name, and an unknown name ends the run with the usage
// text.
bool parse_options(int argc, char** argv, SampleStation& station) {
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string_view option = argv[i];
    if (option == "--display-mode") {
      station.display_mode = static_cast<std::int16_t>(std::atoi(argv[i + 1]));
    } else if (option == "--status") {
      station.status_text = argv[i + 1];
    } else {
      return false;
    }
  }
  // The loop stops before a name without a value, and the parity check then refuses it: "DIR
  // --status" gives argc 3, the loop body never runs, and 3 % 2 is 1. DIR alone gives argc 2 and
  // passes.
  return argc % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  SampleStation station;
  // The argc test has to come first, since argv[1] is used below as the directory. Exit code 2
  // means a wrong command line, 1 a failed write.
  if (argc < 2 || !parse_options(argc, argv, station)) {
    std::fputs("usage: make_sample_data DIR [--display-mode N] [--status TEXT]\n", stderr);
    return 2;
  }
  platform::Disk disk(argv[1]);
  // Both files are removed first so that nothing of an earlier, longer file stays behind record 1.
  // The results are ignored, as a first run has nothing to remove.
  disk.remove(common::config_file_name);
  disk.remove(common::receiver_state_file_name);
  // The && stops at the first failure, so the error printed below belongs to the write that failed
  // and not to a later one.
  bool written =
      write_record_one(disk, common::config_file_name, common::config_record_length,
                       common::encode_config(sample_config(station))) &&
      write_record_one(disk, common::receiver_state_file_name, common::receiver_state_record_length,
                       common::encode_receiver_state(sample_state(station)));
  if (!written) {
    std::fprintf(stderr, "make_sample_data: cannot write the records: %s\n",
                 disk.last_error().c_str());
    return 1;
  }
  return 0;
}
