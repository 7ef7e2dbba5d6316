#include "wv/path_settings.hpp"

#include <vector>

#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
#include "common/numbers.hpp"
#include "common/receiver_state_record.hpp"

namespace wv {
namespace {

// Record 1 of TEMP.DAT; a missing file is not created, and reads as zero bytes.
common::ReceiverStateRecord receiver_state(platform::Disk& disk) {
  std::vector<std::uint8_t> bytes;
  if (disk.exists(common::receiver_state_file_name)) {
    disk.open_record(common::receiver_state_file_name, common::receiver_state_record_length)
        .read(1, bytes);
  }
  return common::decode_receiver_state(bytes);
}

}  // namespace

PathSettings path_settings(platform::Machine& machine, const platform::UtcTime& now,
                           float long_path) {
  PathSettings settings;
  // WV only reads COM.DAT: a missing one is not created, and gives the empty texts
  // propchart would chart from.
  common::ConfigRecord config = common::decode_config({});
  if (machine.disk.exists(common::config_file_name)) {
    config = common::read_config_in_use(machine.disk);
  }
  settings.receiver =
      propagation::parse_position(config.receiver_latitude, config.receiver_longitude);
  settings.sunspot_number = receiver_state(machine.disk).sunspot_number;
  settings.chart_date = machine.console.system_date().substr(0, 5);
  settings.long_path = long_path;
  settings.utc_hour = static_cast<float>(now.hour);
  return settings;
}

std::string solar_summary(platform::Disk& disk) {
  common::ReceiverStateRecord state = receiver_state(disk);
  std::string flux = common::trim_blanks(state.solar_flux_text);
  bool digits = !flux.empty() && flux.find_first_not_of("0123456789") == std::string::npos;
  return "SSN" + common::format_number(state.sunspot_number) + "flux " + (digits ? flux : "?");
}

}  // namespace wv
