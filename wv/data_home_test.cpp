/*
 * Runs the choice of the data folder against real files in scratch directories. A Tree supplies
 * the current directory, the home path and the samples; a test changes the places it needs, calls
 * choose_data_home and looks at the choice, the message and what is on the disk afterwards.
 * Several tests call it twice with the same choice, so they also show that nothing is carried over
 * from the call before. The last test covers the search for the installed samples alone.
 */
#include "wv/data_home.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/test_machine.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDirectory;
using wv::DataHomeChoice;
using wv::DataHomePlaces;

// Makes the folders above the file first. The stream is a temporary, closed at the end of its
// statement, so the text is on file when the next step reads it.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as "", so a missing copy shows up as a failed comparison.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch tree: work/ (the current directory), home/, samples/ with two sample files.
struct Tree {
  // The order of these members matters: root is taken from scratch and home from root as they are
  // initialised.
  ScratchDirectory scratch;
  fs::path root = scratch.path();
  std::string home = (root / "home").string();
  DataHomePlaces places() const {
    DataHomePlaces p;
    p.current = root / "work";
    // Points into this Tree's own string, so the places must not be used after the Tree is gone.
    p.home = home.c_str();
    p.samples = root / "samples";
    return p;
  }
  // The home folder is named but not made, so the data home is missing until the tested code
  // creates it.
  Tree() {
    fs::create_directories(root / "work");
    write(root / "samples" / "COM.DAT", "station");
    write(root / "samples" / "sample_sked.csv", "schedule");
  }
};

TEST(DataHome, TheGivenFolderOrACurrentDirectoryWithComDat) {
  Tree tree;
  DataHomePlaces places = tree.places();
  DataHomeChoice choice;
  std::string error;
  places.given = tree.root / "elsewhere";
  // The folder does not exist yet, and the call must not make it.
  EXPECT_FALSE(wv::choose_data_home(places, choice, error));
  EXPECT_NE(error.find("elsewhere is no folder"), std::string::npos) << error;
  fs::create_directories(tree.root / "elsewhere");
  ASSERT_TRUE(wv::choose_data_home(places, choice, error)) << error;
  EXPECT_EQ(choice.directory, tree.root / "elsewhere");
  EXPECT_TRUE(choice.made_note.empty());
  // A station's files in the current directory, in any case, keep the programs there.
  places.given.reset();
  // An empty file is enough, as its name decides and not its content.
  write(tree.root / "work" / "com.dat", "");
  ASSERT_TRUE(wv::choose_data_home(places, choice, error)) << error;
  EXPECT_EQ(choice.directory, tree.root / "work");
  // Choosing the current directory must leave the home folder untouched.
  EXPECT_FALSE(fs::exists(tree.root / "home" / ".local"));
}

TEST(DataHome, TheUserDataHomeIsMadeOnceWithTheSamples) {
  struct Case {
    const char* xdg;  // $XDG_DATA_HOME below the scratch root, "" for unset, "rel" relative
    const char* folder;
  };
  const Case cases[] = {
      {"", "home/.local/share/shortwave-suite"},
      {"data", "data/shortwave-suite"},
      {"rel", "home/.local/share/shortwave-suite"},  // a relative one is ignored
  };
  for (const Case& c : cases) {
    // A new tree for each case, since the data home made by one would be found by the next.
    Tree tree;
    DataHomePlaces places = tree.places();
    // Kept in a variable of the loop body because places holds a bare pointer to its characters
    // through both calls below.
    std::string xdg = std::string(c.xdg) == "rel" ? "relative/data"
                      : *c.xdg == '\0'           ? ""
                                                 : (tree.root / c.xdg).string();
    places.xdg_data_home = xdg.empty() ? nullptr : xdg.c_str();
    DataHomeChoice choice;
    std::string error;
    ASSERT_TRUE(wv::choose_data_home(places, choice, error)) << error;
    fs::path expected = tree.root / c.folder;
    EXPECT_EQ(choice.directory, expected) << c.xdg;
    EXPECT_EQ(choice.made_note, "Made " + expected.string() + " with the sample data.");
    EXPECT_EQ(read(expected / "COM.DAT"), "station");
    EXPECT_EQ(read(expected / "sample_sked.csv"), "schedule");
    // The next start finds it and changes nothing in it.
    write(expected / "COM.DAT", "the listener's own");
    ASSERT_TRUE(wv::choose_data_home(places, choice, error)) << error;
    EXPECT_TRUE(choice.made_note.empty());
    EXPECT_EQ(read(expected / "COM.DAT"), "the listener's own");
  }
}

TEST(DataHome, RefusedWhereThereIsNoneToBeHad) {
  Tree tree;
  DataHomePlaces places = tree.places();
  // xdg_data_home is already null in a Tree's places, so neither variable is set now.
  places.home = nullptr;
  DataHomeChoice choice;
  std::string error;
  EXPECT_FALSE(wv::choose_data_home(places, choice, error));
  EXPECT_NE(error.find("--data DIR"), std::string::npos) << error;
  places = tree.places();
  // A plain file where the folder should be: it exists, so no attempt is made to create the
  // folder, and the check for a folder fails.
  write(tree.root / "home" / ".local" / "share" / "shortwave-suite", "a file");
  EXPECT_FALSE(wv::choose_data_home(places, choice, error));
  EXPECT_NE(error.find("is no folder"), std::string::npos) << error;
  // Without installed samples the folder is made empty.
  Tree bare;
  places = bare.places();
  // An empty path stands for no installed samples; the note then drops its mention of sample data.
  places.samples.clear();
  ASSERT_TRUE(wv::choose_data_home(places, choice, error)) << error;
  EXPECT_TRUE(fs::is_empty(choice.directory));
  EXPECT_NE(choice.made_note.find(" for the data."), std::string::npos);
}

TEST(DataHome, InstalledSamplesBesideTheProgram) {
  struct Case {
    const char* program;  // the program's folder below the scratch root
    const char* samples;  // where COM.DAT is, "" for nowhere
  };
  const Case cases[] = {
      {"usr/libexec/shortwave-suite", "usr/share/shortwave-suite"},
      {"usr/bin", "usr/share/shortwave-suite"},
      {"build/bin", "build/sample_data"},
      {"opt/bin", ""},
  };
  for (const Case& c : cases) {
    ScratchDirectory scratch;
    // The program's folder has to exist, as the candidates lead through it with ".." and a POSIX
    // system resolves those steps on the disk.
    fs::create_directories(scratch.path() / c.program);
    if (*c.samples != '\0') write(scratch.path() / c.samples / "COM.DAT", "");
    fs::path expected = *c.samples == '\0' ? fs::path() : scratch.path() / c.samples;
    EXPECT_EQ(wv::installed_samples(scratch.path() / c.program), expected) << c.program;
  }
  // An empty program folder must give no samples, wherever the test is run.
  EXPECT_EQ(wv::installed_samples(""), fs::path());
}

}  // namespace
