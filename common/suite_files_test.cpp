/*
 * Checks names on both sides of the rule, with no files needed on the disk.
 */
#include "common/suite_files.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SuiteFiles, RecordFilesOfAnyCaseAndAnyFolderAreTheSuites) {
  for (const char* name :
       {"COM.DAT", "com.dat", "FILENAME.DAT", "SWDB.DAT", "flag.dat", "Indx.Dat", "TEMP.DAT",
        "KRVCOM.DAT", "wvswdb.dat", "TEMPINDX.DAT", "A1FLAG.DAT", "sub/COM.DAT", "../x/krvcom.dat",
        "SWDB.DAT.new", "swdb.dat.obsolete", "SET-SWAP.intent", "SET-NEW.intent"}) {
    EXPECT_TRUE(common::is_suite_file_name(name)) << name;
  }
}

// "XTEMP.DAT" is free because TEMP.DAT takes no set name in front, and "com.dat/chart.png" because
// folders do not count.
TEST(SuiteFiles, OtherNamesAreFree) {
  for (const char* name :
       {"chart.csv", "chart.png", "SW_UPD.DBF", "WV_UPD.DBF", "COM.DAT.csv", "COM.DATX",
        "FIVECCOM.DAT", "A.BCOM.DAT", "COM", "XTEMP.DAT", "com.dat/chart.png", "", "-"}) {
    EXPECT_FALSE(common::is_suite_file_name(name)) << name;
  }
}

}  // namespace
