#include "tests/support/station_files.hpp"

#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"

namespace testing_support {

void write_kansas_station(TestMachine& test) {
  common::ConfigRecord config = common::decode_config({});
  config.receiver_latitude = " 39\xF8 06' N";
  config.receiver_longitude = "094\xF8 38' W";
  auto config_bytes = common::encode_config(config);
  test.write_file("COM.DAT", {config_bytes.begin(), config_bytes.end()});
  common::ReceiverStateRecord state = common::decode_receiver_state({});
  state.sunspot_number = 104.96f;
  state.solar_flux_text = "150";
  auto state_bytes = common::encode_receiver_state(state);
  test.write_file("TEMP.DAT", {state_bytes.begin(), state_bytes.end()});
}

}  // namespace testing_support
