/*
 * Writes starting files into a test's scratch directory, either as encoded records or as short
 * marker texts. The records come from decoding empty input, after which only the fields that
 * matter here are set.
 */
#include "tests/support/station_files.hpp"

#include <string>
#include <string_view>

#include "common/config_record.hpp"
#include "common/data_set.hpp"
#include "common/receiver_state_record.hpp"

namespace testing_support {

void write_kansas_station(TestMachine& test) {
  common::ConfigRecord config = common::decode_config({});
  // F8 is the degree sign in code page 437. The space after it ends the hex escape, which would
  // otherwise swallow the digits of the minutes.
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

void lay_out_two_sets(const TestMachine& t) {
  t.write_file("FILENAME.DAT", bytes_of("KRV "));
  for (std::string_view file : common::data_set_files) {
    t.write_file(file, bytes_of("krv " + std::string(file)));
    // The stored set has its name as a prefix, and the text differs from that of the set in use,
    // so the contents show where each file came from after a swap.
    t.write_file("ABC" + std::string(file), bytes_of("abc " + std::string(file)));
  }
}

}  // namespace testing_support
