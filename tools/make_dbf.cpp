// make_dbf: writes a dBASE III update file for dbimport from readable rows.
//
//   make_dbf sw|wv ROWS.txt OUTPUT.DBF [YYYY-MM-DD]
//
// `sw` writes the layout of SW_UPD.DBF, `wv` that of WV_UPD.DBF. The date (default
// 1996-06-15) goes into the header as the date of the last update.
//
// Row format: one record per line, values separated by "|". Empty lines and lines that
// begin with "#" are skipped. The first other line names the field of each column; the
// names are those of the layout, any subset in any order, and a field not named stays
// blank. A column named DELETED marks a deleted record with "*". Values are taken exactly
// as they stand between the bars (blanks included) and cut or padded with blanks to the
// field's width. Example for `wv`:
//
//   STATION|TIME|DAY|FREQUENCY|NOTES|DETAILS
//   RADIO NEDERLAND|1830|MONDAY|6.020|English|Europe    Flevo
//
// Fields of `sw` (width): COUNTRY 20, SITE 6, STATION 24, TARGET 2, START 4, STOP 4,
// LANGUAGE 13, FREQ1..FREQ10 7 (kHz, five digits: 09650), MODE1..MODE10 1 (A, U or L),
// POWER1..POWER10 4, AZIMUTH1..AZIMUTH10 3, TXSITE 20, ADDRESS 20, CONTACT 20,
// DETAILS 24, SOURCE 4, REMARKS 30, DAYS 8, UPDATED 9.
// Fields of `wv` (width): NOTES 20, COUNTRY 22, STATION 24, POWER 4, TIME 4, MODE 1,
// DETAILS 20, TARGET 16, DAY 10 (in full: MONDAY), FREQUENCY 13 (MHz: 6.020), SOURCE 1.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/dbf_writer.hpp"

namespace {

bool parse_date(const std::string& text, dbf::Date& date) {
  return std::sscanf(text.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day) == 3 &&
         date.year >= 1900 && date.year <= 2155 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= 31;
}

int usage() {
  std::cerr << "usage: make_dbf sw|wv ROWS.txt OUTPUT.DBF [YYYY-MM-DD]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) return usage();
  std::string kind = argv[1];
  if (kind != "sw" && kind != "wv") return usage();
  const dbf::Layout& layout = kind == "sw" ? dbf::sw_update_layout() : dbf::wv_update_layout();
  dbf::Date date;
  if (argc == 5 && !parse_date(argv[4], date)) return usage();

  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "make_dbf: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<dbf::Row> rows;
  std::string error;
  if (!dbf::parse_rows(layout, text.str(), rows, error)) {
    std::cerr << "make_dbf: " << argv[2] << ": " << error << "\n";
    return 1;
  }
  std::vector<std::uint8_t> bytes = dbf::encode_dbf(layout, rows, date);
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << "make_dbf: cannot write " << argv[3] << "\n";
    return 1;
  }
  std::cout << argv[3] << ": " << rows.size() << " records\n";
  return 0;
}
