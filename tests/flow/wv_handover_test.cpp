// The programs that WV starts draw over the screen WV leaves them: on every row where such
// a program writes, WV's menu had nothing, so no text of the two stands side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbimport/dbimport_program.hpp"
#include "dbimport/test_fixtures.hpp"
#include "dbselect/dbselect_program.hpp"
#include "tests/support/test_machine.hpp"
#include "wv/wv_menu.hpp"

namespace {

using testing_support::screen_row;
using testing_support::TestMachine;

std::vector<std::string> rows(const TestMachine& test) {
  std::vector<std::string> text;
  for (int row = 1; row <= platform::text_rows; ++row) text.push_back(screen_row(test.console, row));
  return text;
}

bool blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

TEST(WvHandover, NoProgramWritesOnARowOfWvsMenu) {
  struct Case {
    const char* keys;  // WV's key, then the program's
    const char* name;
    platform::MainProcedure program;
    const char* shown;  // a text the program's screen shows
  };
  const Case cases[] = {
      {"2", "dbimport", dbimport::run_dbimport, "Database? (Y/n)"},
      {"2Y", "dbimport", dbimport::run_dbimport, "PRESS (S) for SW_UPD.DBF or (D) for WV_UPD.DBF"},
      {"3", "dbselect", dbselect::run_dbselect, "LIST OF OTHER AVAILABLE DATA FILES"},
  };
  TestMachine menu_only("Q");
  ASSERT_EQ(menu_only.run(wv::run_wv), "returned");
  std::vector<std::string> menu = rows(menu_only);
  for (const Case& c : cases) {
    TestMachine test(c.keys);
    test.write_file("COM.DAT", dbimport_test::config_bytes(1));
    ASSERT_EQ(test.run(wv::run_wv), std::string("started ") + c.name);
    EXPECT_EQ(test.run(c.program), "out of keys") << c.keys;
    std::vector<std::string> after = rows(test);
    bool found = false;
    for (std::size_t row = 0; row < after.size(); ++row) {
      found = found || after[row].find(c.shown) != std::string::npos;
      if (after[row] == menu[row] || blank(after[row])) continue;
      EXPECT_TRUE(blank(menu[row])) << c.keys << ": row " << row + 1 << " holds '" << after[row]
                                    << "' over WV's '" << menu[row] << "'";
    }
    EXPECT_TRUE(found) << c.keys << ": " << c.shown;
  }
}

}  // namespace
