#pragma once
// Fixtures of the propchart tests: the station files of a receiver in Kansas whose
// transmitter is in London.

#include <vector>

#include "common/config_record.hpp"
#include "common/receiver_state_record.hpp"
#include "tests/support/test_machine.hpp"

namespace propchart_test {

// COM.DAT with the receiver in Kansas; TEMP.DAT with sunspot number 104.96, flux 150 and
// the station BBC WORLD SERVICE in London.
inline void write_station_files(testing_support::TestMachine& test) {
  common::ConfigRecord config;
  config.receiver_latitude = " 39\xF8 06' N";
  config.receiver_longitude = " 94\xF8 38' W";
  auto config_record = common::encode_config(config);
  test.write_file("COM.DAT", std::vector<std::uint8_t>(config_record.begin(), config_record.end()));
  common::ReceiverStateRecord state;
  state.sunspot_number = 104.96f;
  state.solar_flux_text = "150";
  state.station_name = "BBC WORLD SERVICE";
  state.transmitter_latitude = " 51\xF8 30' N";
  state.transmitter_longitude = " 00\xF8 07' W";
  auto state_record = common::encode_receiver_state(state);
  test.write_file("TEMP.DAT", std::vector<std::uint8_t>(state_record.begin(), state_record.end()));
}

}  // namespace propchart_test
