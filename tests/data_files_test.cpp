// Every data file that a program of the suite opens, replaced in turn by each kind of
// impostor file (symlinks, FIFO, device, directory, case twin): the program ends without
// blocking, nothing outside the data directory is read into, written or created, and the
// impostor file stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dbf_writer.hpp"
#include "dbimport/dbimport_program.hpp"
#include "dbselect/dbselect_program.hpp"
#include "linkmode/linkmode_program.hpp"
#include "platform/text.hpp"
#include "propchart/propagation_menu.hpp"
#include "tests/support/impostor_files.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using testing_support::bytes_of;
using testing_support::Impostor;
using testing_support::TestMachine;

std::vector<std::uint8_t> config_of_kind(std::uint8_t set_kind) {
  std::vector<std::uint8_t> bytes(161, 0);
  bytes[122] = set_kind;
  bytes[123] = 0;
  return bytes;
}

std::vector<std::uint8_t> update_file(const dbf::Layout& layout, dbf::Row row) {
  return dbf::encode_dbf(layout, {row}, dbf::Date{});
}

// The KRV set in use, the stored sets ABC and X, the WV set's configuration and both
// update files.
void lay_out_station(const TestMachine& t) {
  t.write_file("COM.DAT", config_of_kind(1));
  t.write_file("TEMP.DAT", bytes_of(std::string(200, ' ')));
  t.write_file("FILENAME.DAT", bytes_of("KRV "));
  for (const char* file : {"SWDB.DAT", "FLAG.DAT", "INDX.DAT"}) {
    t.write_file(file, bytes_of(std::string("krv ") + file));
    t.write_file(std::string("ABC") + file, bytes_of(std::string("abc ") + file));
  }
  t.write_file("ABCCOM.DAT", config_of_kind(0));
  t.write_file("XCOM.DAT", config_of_kind(0));
  t.write_file("WVCOM.DAT", config_of_kind(2));
  dbf::Row sw_row;
  sw_row.values.resize(dbf::sw_update_layout().fields.size());
  dbf::set_value(dbf::sw_update_layout(), sw_row, "START", "1000");
  dbf::set_value(dbf::sw_update_layout(), sw_row, "STOP", "1100");
  dbf::set_value(dbf::sw_update_layout(), sw_row, "FREQ1", "09650");
  t.write_file("SW_UPD.DBF", update_file(dbf::sw_update_layout(), sw_row));
  dbf::Row wv_row;
  wv_row.values.resize(dbf::wv_update_layout().fields.size());
  dbf::set_value(dbf::wv_update_layout(), wv_row, "TIME", "1830");
  dbf::set_value(dbf::wv_update_layout(), wv_row, "FREQUENCY", "6.020");
  t.write_file("WV_UPD.DBF", update_file(dbf::wv_update_layout(), wv_row));
}

struct Scenario {
  std::string name;
  int (*main_procedure)(platform::Machine&);
  std::string keys;
  std::vector<std::string> files;  // what the run opens, renames or creates
};

const Scenario scenarios[] = {
    {"propchart", propchart::run_propchart, "q", {"COM.DAT", "TEMP.DAT"}},
    {"dbimport S",
     dbimport::run_dbimport,
     "ys",
     {"COM.DAT", "FILENAME.DAT", "SWDB.DAT", "INDX.DAT", "SW_UPD.DBF"}},
    {"dbimport D",
     dbimport::run_dbimport,
     "yd",
     {"COM.DAT", "FILENAME.DAT", "SWDB.DAT", "FLAG.DAT", "WVCOM.DAT", "WV_UPD.DBF"}},
    {"dbselect stored set",
     dbselect::run_dbselect,
     "ABC{Enter}",
     {"FILENAME.DAT", "COM.DAT", "SWDB.DAT", "ABCCOM.DAT", "ABCSWDB.DAT"}},
    {"dbselect new set",
     dbselect::run_dbselect,
     "NEW{Enter}y{Esc}",
     {"FILENAME.DAT", "COM.DAT", "NEWSWDB.DAT", "NEWCOM.DAT"}},
    {"linkmode",
     linkmode::run_linkmode,
     "{Enter}{Enter}{Enter}",
     {"COM.DAT", "FILENAME.DAT", "XCOM.DAT"}},
};

TEST(DataFiles, EveryProgramRefusesImpostorsInPlaceOfItsFiles) {
  int cases = 0;
  for (const Scenario& scenario : scenarios) {
    for (const std::string& file : scenario.files) {
      for (Impostor kind : testing_support::every_impostor_kind()) {
        SCOPED_TRACE(scenario.name + ", " + file + ": " + testing_support::describe(kind));
        testing_support::ScratchDirectory outside;
        TestMachine t(scenario.keys);
        lay_out_station(t);
        std::filesystem::remove(t.directory.path() / file);
        if (!testing_support::make_impostor(t.directory.path(), file, kind, outside.path())) {
          continue;
        }
        // linkmode ends on the failure, naming the file; the others skip the step and go on.
        std::string ended = t.run(scenario.main_procedure);
        if (ended.starts_with("failed: ")) {
          EXPECT_NE(platform::upper_case(ended).find(file), std::string::npos) << ended;
        } else {
          EXPECT_EQ(ended, "started WV");
        }
        EXPECT_TRUE(testing_support::outside_untouched(outside.path()));
        EXPECT_TRUE(testing_support::impostor_kept(t.directory.path(), file, kind));
        EXPECT_FALSE(t.has_file("SET-SWAP.intent"));
        EXPECT_FALSE(t.has_file("SWDB.DAT.new"));
        ++cases;
      }
    }
  }
  // Six files of the first kinds at least ran everywhere; the device node needs root.
  EXPECT_GE(cases, 25 * 6);
}

}  // namespace
