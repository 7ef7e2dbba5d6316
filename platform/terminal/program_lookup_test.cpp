/*
 * Tests the search order with a made-up set of existing paths, so that no real directories matter,
 * and then the file check and the binary's own directory against the real file system.
 */
#include "platform/terminal/program_lookup.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/test_machine.hpp"

namespace {

using platform::find_program;
using platform::search_directories;

// The paths that exists() accepts. It is a global because find_program takes a plain function
// pointer, which cannot carry a captured set.
std::set<std::string> existing;
bool exists(const std::string& path) { return existing.count(path) != 0; }

TEST(ProgramLookup, FirstDirectoryThenPath) {
  // The first directory is taken as given, even a relative one; the filter for absolute entries
  // applies to PATH alone.
  EXPECT_EQ(search_directories(".", "/usr/bin:/bin"),
            (std::vector<std::string>{".", "/usr/bin", "/bin"}));
  EXPECT_EQ(search_directories("/opt/suite", nullptr), (std::vector<std::string>{"/opt/suite"}));
}

// The current directory holds the data files: an empty or relative PATH entry, which the
// shell would take for it, is left out, and so is an unknown own directory.
TEST(ProgramLookup, NeverTheCurrentDirectory) {
  // The entries are "", "/bin", ".", "bin" and "./x"; just "/bin" starts with a slash.
  EXPECT_EQ(search_directories("/opt/suite", ":/bin:.:bin:./x"),
            (std::vector<std::string>{"/opt/suite", "/bin"}));
  // The two trailing colons give two empty entries.
  EXPECT_EQ(search_directories("", "/usr/bin::"), (std::vector<std::string>{"/usr/bin"}));
}

TEST(ProgramLookup, TakesTheFirstThatHoldsIt) {
  auto directories = search_directories(".", "/a:/b");
  existing = {"/a/WV", "/b/WV"};
  EXPECT_EQ(find_program("WV", directories, exists), "/a/WV");
  existing = {"./WV", "/a/WV"};
  EXPECT_EQ(find_program("WV", directories, exists), "./WV");
  existing = {"/b/WV"};
  EXPECT_EQ(find_program("WV", directories, exists), "/b/WV");
  // Names are compared with their case, so "wv" does not stand in for "WV".
  existing = {"/b/wv"};
  EXPECT_EQ(find_program("WV", directories, exists), std::nullopt);
}

TEST(ProgramLookup, ExecutableFilesOnly) {
  testing_support::ScratchDirectory directory;
  auto program = directory.path() / "WV";
  auto data = directory.path() / "COM.DAT";
  std::ofstream(program) << "program";
  std::ofstream(data) << "data";
  // The data file gets no such call and keeps the mode it was created with, without execute
  // permission.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  std::filesystem::create_directory(directory.path() / "dir");
  EXPECT_TRUE(platform::is_executable_file(program.string()));
  EXPECT_FALSE(platform::is_executable_file(data.string()));
  // A directory can pass the access check, so this case needs the test for a regular file.
  EXPECT_FALSE(platform::is_executable_file((directory.path() / "dir").string()));
  EXPECT_FALSE(platform::is_executable_file((directory.path() / "missing").string()));
}

TEST(ProgramLookup, OwnDirectoryHoldsThisBinary) {
  auto own = platform::own_directory();
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(own) / "platform_terminal_tests"));
}

}  // namespace
