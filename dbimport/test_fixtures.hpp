/*
 * Makes the input files of the tests and decodes the database they are judged by. Rows are built
 * by column name, encoded for one of the two update layouts and put on the test machine's disk;
 * the configuration is returned as a record or as bytes for the test to write itself. After a
 * conversion, SWDB.DAT is cut back into records, which schedule reduces to one line each.
 */
#pragma once
// Fixtures of the dbimport tests: small update files written by the project's dBASE
// writer, a configuration record, and the broadcast records read back from SWDB.DAT.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/dbf_writer.hpp"
#include "tests/support/test_machine.hpp"

namespace dbimport_test {

using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Characters 7 and 8 ("6<") are the receiver's mode code: AM, antenna 2, filter 6.0.
constexpr std::string_view test_tune_prefix = "@@TUNE6<F1=";

// The row gets one value per column of the layout, empty for a column not named. A pair that
// set_value turns down throws with the column name, so a mistyped column ends the test instead of
// leaving a blank field.
inline dbf::Row make_row(const dbf::Layout& layout, Values values, bool deleted = false) {
  dbf::Row row;
  row.deleted = deleted;
  row.values.resize(layout.fields.size());
  for (const auto& [name, value] : values) {
    if (!dbf::set_value(layout, row, name, value)) throw std::invalid_argument(std::string(name));
  }
  return row;
}

inline dbf::Row sw_row(Values values, bool deleted = false) {
  return make_row(dbf::sw_update_layout(), values, deleted);
}

inline dbf::Row wv_row(Values values, bool deleted = false) {
  return make_row(dbf::wv_update_layout(), values, deleted);
}

inline void write_sw_update(const testing_support::TestMachine& t,
                            const std::vector<dbf::Row>& rows) {
  t.write_file("SW_UPD.DBF", dbf::encode_dbf(dbf::sw_update_layout(), rows, dbf::Date{}));
}

inline void write_wv_update(const testing_support::TestMachine& t,
                            const std::vector<dbf::Row>& rows) {
  t.write_file("WV_UPD.DBF", dbf::encode_dbf(dbf::wv_update_layout(), rows, dbf::Date{}));
}

inline common::ConfigRecord make_config(std::int16_t set_kind,
                                        std::string_view tune_prefix = test_tune_prefix) {
  // Decoding no bytes gives the base record, so a test states just the two fields that matter to
  // it.
  common::ConfigRecord config = common::decode_config({});
  config.set_kind = set_kind;
  config.tune_prefix = std::string(tune_prefix);
  return config;
}

inline std::vector<std::uint8_t> config_bytes(std::int16_t set_kind,
                                              std::string_view tune_prefix = test_tune_prefix) {
  auto bytes = common::encode_config(make_config(set_kind, tune_prefix));
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

inline std::vector<common::BroadcastRecord> read_database(const testing_support::TestMachine& t) {
  std::vector<std::uint8_t> bytes = t.read_file("SWDB.DAT");
  std::vector<common::BroadcastRecord> records;
  // Only whole records are taken: a file of two and a half gives two, an empty file none.
  for (std::size_t at = 0; at + common::broadcast_record_length <= bytes.size();
       at += common::broadcast_record_length) {
    records.push_back(common::decode_broadcast(
        common::Bytes(bytes).subspan(at, common::broadcast_record_length)));
  }
  return records;
}

// "start-end freq_mhz" of every record, the shape most tests compare.
inline std::vector<std::string> schedule(const std::vector<common::BroadcastRecord>& records) {
  std::vector<std::string> lines;
  for (const auto& record : records) {
    // The fields keep their padding, so an expected line must contain it: an end time of four
    // blanks shows as blanks after the dash.
    lines.push_back(record.start_time + "-" + record.end_time + " " + record.freq_mhz);
  }
  return lines;
}

using testing_support::bytes_of;

}  // namespace dbimport_test
