#include "platform/terminal/program_lookup.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::find_program;
using platform::search_directories;

std::set<std::string> existing;
bool exists(const std::string& path) { return existing.count(path) != 0; }

TEST(ProgramLookup, FirstDirectoryThenPath) {
  EXPECT_EQ(search_directories(".", "/usr/bin:/bin"),
            (std::vector<std::string>{".", "/usr/bin", "/bin"}));
  EXPECT_EQ(search_directories(".", ":/bin:"), (std::vector<std::string>{".", ".", "/bin", "."}));
  EXPECT_EQ(search_directories("/opt/suite", nullptr), (std::vector<std::string>{"/opt/suite"}));
}

TEST(ProgramLookup, TakesTheFirstThatHoldsIt) {
  auto directories = search_directories(".", "/a:/b");
  existing = {"/a/WV", "/b/WV"};
  EXPECT_EQ(find_program("WV", directories, exists), "/a/WV");
  existing = {"./WV", "/a/WV"};
  EXPECT_EQ(find_program("WV", directories, exists), "./WV");
  existing = {"/b/WV"};
  EXPECT_EQ(find_program("WV", directories, exists), "/b/WV");
  existing = {"/b/wv"};
  EXPECT_EQ(find_program("WV", directories, exists), std::nullopt);
}

TEST(ProgramLookup, ExecutableFilesOnly) {
  EXPECT_TRUE(platform::is_executable_file("/bin/sh"));
  EXPECT_FALSE(platform::is_executable_file("/bin"));
  EXPECT_FALSE(platform::is_executable_file("/etc/passwd"));
  EXPECT_FALSE(platform::own_directory().empty());
}

}  // namespace
