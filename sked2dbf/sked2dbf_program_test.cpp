// sked2dbf as a whole: the file it writes and the files it leaves alone on bad input.
#include "sked2dbf/sked2dbf_program.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "common/fixed_text.hpp"
#include "tests/support/test_machine.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::read_text_file;
using testing_support::ScratchDirectory;
using testing_support::write_text_file;

constexpr std::string_view header =
    "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
// A fixed date late in December: a season from 1201 to 0115 is running, one from 0301 to 0330 is
// over.
const platform::UtcTime today{2026, 12, 30, 18, 40};

struct Outcome {
  int status;
  std::string out, err;
};

// Writes the schedule into the folder and converts it to SW_UPD.DBF there. The options are taken
// by value and their two file names overwritten, so a test sets just the filters.
Outcome convert(const ScratchDirectory& folder, std::string_view schedule,
                sked2dbf::Options options = {}) {
  write_text_file(folder.path() / "sked.csv", schedule);
  options.schedule = (folder.path() / "sked.csv").string();
  options.output = (folder.path() / "SW_UPD.DBF").string();
  std::ostringstream out, err;
  int status = sked2dbf::convert_to_update_file(options, today, out, err);
  return {status, out.str(), err.str()};
}

// Reads a little-endian number of up to four bytes, from its top byte down. The header size is
// stored as 02 07: value becomes 7, then 7 * 256 + 2 = 1794. Without the cast to unsigned char, a
// byte from 0x80 up could be sign-extended and spoil the higher bits.
std::int32_t int_at(const std::string& bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return static_cast<std::int32_t>(value);
}

TEST(Sked2dbf, WritesAnUpdateFileOfTheSwLayout) {
  ScratchDirectory folder;
  // The first two lines differ only in frequency and merge into one record; the third makes the
  // second.
  Outcome run =
      convert(folder, std::string(header) +
                          "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
                          "9895;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
                          "9650;1800-1900;1245;CHN;China Ocean Radio;M;SEA;Kashi;1;;\r\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::string bytes = read_text_file(folder.path() / "SW_UPD.DBF");
  // 1794 bytes of header, two records of 359 and the end mark make 2513 in all. The offsets below
  // build on these two sizes.
  ASSERT_EQ(bytes.size(), 1794u + 2 * 359 + 1);
  EXPECT_EQ(bytes[0], 0x03);
  // The header stores the year less 1900, followed by month and day.
  EXPECT_EQ(bytes[1], 126);  // 2026
  EXPECT_EQ(bytes[2], 12);
  EXPECT_EQ(bytes[3], 30);
  EXPECT_EQ(int_at(bytes, 4, 4), 2);
  EXPECT_EQ(int_at(bytes, 8, 2), 1794);
  EXPECT_EQ(int_at(bytes, 10, 2), 359);
  EXPECT_EQ(bytes[29], 0x01);  // code page 437
  // The first record follows the header at once. Its byte 0 is the deletion mark, blank for a
  // record in use, so the fields start at 1.
  std::string first = bytes.substr(1794, 359);
  EXPECT_EQ(first.substr(0, 1), " ");
  EXPECT_EQ(first.substr(1, 20), common::fixed_text("HOL", 20));
  EXPECT_EQ(first.substr(27, 24), common::fixed_text("Radio Lage Landen", 24));
  EXPECT_EQ(first.substr(53, 8), "18301925");
  EXPECT_EQ(first.substr(61, 13), common::fixed_text("ENGLISH", 13));
  // Two frequency fields of seven characters, each filled with zeros in front to five digits and
  // with blanks behind.
  EXPECT_EQ(first.substr(74, 14), "06020  09895  ");
  EXPECT_EQ(first.substr(144, 3), "AA ");
  // The target is filled to ten characters and the site follows: Af with eight blanks, then
  // Flevoland.
  EXPECT_EQ(first.substr(284, 20), "Af        Flevoland ");
  EXPECT_EQ(first.substr(342, 8), "  DAILY ");
  EXPECT_EQ(bytes.back(), 0x1A);
  EXPECT_EQ(run.out, folder.path().string() + "/sked.csv: 3 lines read, 2 records written to " +
                         folder.path().string() +
                         "/SW_UPD.DBF, 0 lines skipped (0 unreadable, 0 outside 150-30000 kHz, "
                         "0 inactive, 0 out of date)\n");
}

TEST(Sked2dbf, ReportsUnreadableLinesWithTheirNumbersAndSkipsThem) {
  ScratchDirectory folder;
  Outcome run = convert(folder, std::string(header) +
                                    "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\n"
                                    "\n"
                                    "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;;x\n"
                                    "6020;2500-2600;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\n"
                                    "abc;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\n"
                                    "6020;1830-1925;;HOL\n"
                                    "16.4;0000-2400;;NOR;Noviken;-CW;Eu;;1;;\n"
                                    "12095;1700-1800;;G;Albion;E;ME;Woofferton;8;;\n"
                                    "15770;0900-1000;;USA;Beacon;E;Eu;Okeechobee;6;0301;0330\n");
  ASSERT_EQ(run.status, 0);
  std::string file = folder.path().string() + "/sked.csv";
  // Only the four unreadable lines are named; the three left out by the filter appear just in the
  // counts.
  EXPECT_EQ(run.err, "sked2dbf: " + file + ":4: a field after the eleventh: \"x\"; line skipped\n" +
                         "sked2dbf: " + file + ":5: bad time \"2500-2600\"; line skipped\n" +
                         "sked2dbf: " + file + ":6: bad frequency \"abc\"; line skipped\n" +
                         "sked2dbf: " + file + ":7: fewer than eleven fields; line skipped\n");
  EXPECT_NE(run.out.find(": 8 lines read, 1 records written to "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("7 lines skipped (4 unreadable, 1 outside 150-30000 kHz, 1 inactive, "
                         "1 out of date)"),
            std::string::npos)
      << run.out;
}

// Lines that differ only by carriage returns around their fields are one broadcast: one
// record with both frequencies, the language named and the days daily.
TEST(Sked2dbf, CarriageReturnsInsideALineAreTrimmedLikeBlanks) {
  ScratchDirectory folder;
  Outcome run =
      convert(folder, std::string(header) +
                          "6020;1830-1925;\r;HOL;Radio Lage Landen\r;E\r;Af;Flevoland;1;;\r\n"
                          "9895;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string bytes = read_text_file(folder.path() / "SW_UPD.DBF");
  // A single record shows that the days, station and language of the first line came out equal to
  // those of the second.
  ASSERT_EQ(int_at(bytes, 4, 4), 1);
  std::string first = bytes.substr(1794, 359);
  EXPECT_EQ(first.substr(27, 24), common::fixed_text("Radio Lage Landen", 24));
  EXPECT_EQ(first.substr(61, 13), common::fixed_text("ENGLISH", 13));
  EXPECT_EQ(first.substr(74, 14), "06020  09895  ");
  EXPECT_EQ(first.substr(342, 8), "  DAILY ");
}

// A schedule larger than the pieces in which files are read: lines cut between two pieces
// are read whole.
TEST(Sked2dbf, ReadsASchedulePieceByPiece) {
  ScratchDirectory folder;
  std::string schedule(header);
  constexpr int lines = 40000;  // about 2.4 MB
  for (int i = 0; i < lines; ++i) {
    // The running number makes each station different, so no lines merge and the records can be
    // counted against the lines. The frequencies repeat from 5000 to 8999, inside the default
    // range.
    schedule += std::to_string(5000 + i % 4000) + ";1830-1925;;HOL;Radio Lage Landen " +
                std::to_string(i) + ";E;Af;Flevoland;1;;\r\n";
  }
  // Guards the premise of the test: a shorter text might fit into too few pieces to cut a line.
  ASSERT_GT(schedule.size(), 2u << 20);
  Outcome run = convert(folder, schedule);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::string bytes = read_text_file(folder.path() / "SW_UPD.DBF");
  ASSERT_EQ(int_at(bytes, 4, 4), lines);
  // Records keep the order of the lines, so record i is found by its offset. For 17475 the
  // remainder by 4000 is 1475, which gives 6475 kHz and a field of 06475 with two blanks.
  for (int i : {0, 17475, lines - 1}) {
    std::string record = bytes.substr(1794 + 359 * static_cast<std::size_t>(i), 359);
    EXPECT_EQ(record.substr(27, 24),
              common::fixed_text("Radio Lage Landen " + std::to_string(i), 24));
    EXPECT_EQ(record.substr(74, 7), common::fixed_text("0" + std::to_string(5000 + i % 4000), 7));
  }
}

TEST(Sked2dbf, ADosEndMarkEndsTheFile) {
  ScratchDirectory folder;
  // The mark stands directly behind the stop date, with no line end between. It must neither spoil
  // the date nor count as binary data, and the last line must still be read. The season 1201 to
  // 0115 runs over the new year and holds 30 December.
  Outcome run = convert(
      folder, std::string(header) + "6020;1830-1925;;HOL;Radio;E;Af;Flevoland;6;1201;0115\x1A");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(int_at(read_text_file(folder.path() / "SW_UPD.DBF"), 4, 4), 1);
}

TEST(Sked2dbf, OptionsKeepWhatIsLeftOutByDefault) {
  ScratchDirectory folder;
  sked2dbf::Options options;
  options.keep_inactive = true;
  options.keep_out_of_date = true;
  // 16.4 kHz needs the lower limit moved; the two flags keep the code 8 line and the one whose
  // season is over.
  options.lowest_khz = 10;
  Outcome run = convert(folder,
                        std::string(header) +
                            "16.4;0000-2400;;NOR;Noviken;-CW;Eu;;1;;\n"
                            "12095;1700-1800;;G;Albion;E;ME;Woofferton;8;;\n"
                            "15770;0900-1000;;USA;Beacon;E;Eu;Okeechobee;6;0301;0330\n",
                        options);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(int_at(read_text_file(folder.path() / "SW_UPD.DBF"), 4, 4), 3);
}

TEST(Sked2dbf, NoScheduleChangesNoFile) {
  // The text that begins with PK holds NUL bytes, so its length of 12 is given; otherwise the
  // string would end at the first of them. A header with no lines after it gets another message
  // than lines of which none is left to write.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file is empty"},
      {"\r\n\r\n", "the file is empty"},
      {"\x1A", "the file is empty"},
      {std::string("PK\x03\x04\0\0binary", 12), "binary data, not a schedule"},
      {std::string(header) + "6020;1830-1925;;HOL;Radio\x01;E;Af;Flevoland;1;;\n",
       "binary data, not a schedule"},
      {std::string(header), "the schedule has a header but no broadcast lines"},
      {"freq,time,station\n6020,1830,Radio\n",
       "line 1 is not a schedule's header (kHz;Time(UTC);Days;ITU;Station;...): 1 column, not "
       "11"},
      {std::string(header) + "abc;1830-1925;;HOL;Radio;E;Af;Flevoland;1;;\n",
       "no broadcast to write"},
      {std::string(header) + "16.4;0000-2400;;NOR;Noviken;-CW;Eu;;1;;\n", "no broadcast to write"},
  };
  for (const auto& [schedule, message] : cases) {
    ScratchDirectory folder;
    write_text_file(folder.path() / "SW_UPD.DBF", "the old update file");
    Outcome run = convert(folder, schedule);
    EXPECT_EQ(run.status, 1) << message;
    EXPECT_NE(
        run.err.find(": " + message + "; " + folder.path().string() + "/SW_UPD.DBF not written\n"),
        std::string::npos)
        << run.err;
    EXPECT_EQ(read_text_file(folder.path() / "SW_UPD.DBF"), "the old update file");
    // Just the schedule and the old output are in the folder, so no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
  }
}

TEST(Sked2dbf, AMissingScheduleOrAnUnwritableOutputChangesNoFile) {
  ScratchDirectory folder;
  sked2dbf::Options options;
  // The output keeps its default name here: the missing schedule ends the run before anything is
  // opened for writing.
  options.schedule = (folder.path() / "missing.csv").string();
  std::ostringstream out, err;
  EXPECT_EQ(sked2dbf::convert_to_update_file(options, today, out, err), 1);
  EXPECT_EQ(err.str(),
            "sked2dbf: cannot read " + options.schedule + ": No such file or directory\n");

  // The link points to nothing, so writing through it would create a file; the last check shows
  // that none was made.
  fs::create_symlink(folder.path() / "elsewhere", folder.path() / "SW_UPD.DBF");
  Outcome run =
      convert(folder, std::string(header) + "6020;1830-1925;;HOL;Radio;E;Af;Flevoland;1;;\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("SW_UPD.DBF is a symbolic link; it is not replaced"), std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(folder.path() / "elsewhere"));
}

// The schedule "-" is standard input; messages call it so.
TEST(Sked2dbf, ReadsTheScheduleDashFromStandardInput) {
  ScratchDirectory folder;
  sked2dbf::Options options;
  options.schedule = "-";
  options.output = (folder.path() / "SW_UPD.DBF").string();
  std::istringstream in(std::string(header) +
                        "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
                        "6020;2500-2600;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n");
  std::ostringstream out, err;
  ASSERT_EQ(sked2dbf::convert_to_update_file(options, today, in, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "sked2dbf: standard input:3: bad time \"2500-2600\"; line skipped\n");
  // These 48 characters reach to just before the output path, which depends on the scratch folder.
  EXPECT_EQ(out.str().substr(0, 48), "standard input: 2 lines read, 1 records written ");
  std::string bytes = read_text_file(folder.path() / "SW_UPD.DBF");
  ASSERT_EQ(int_at(bytes, 4, 4), 1);
  EXPECT_EQ(bytes.substr(1794 + 27, 17), "Radio Lage Landen");
}

TEST(Sked2dbf, NeverWritesOverTheScheduleItself) {
  ScratchDirectory folder;
  std::string schedule = std::string(header) + "6020;1830-1925;;HOL;Radio;E;Af;Flevoland;1;;\n";
  write_text_file(folder.path() / "sked.csv", schedule);
  sked2dbf::Options options;
  options.schedule = (folder.path() / "sked.csv").string();
  // The extra "." makes the two names differ as text while they lead to one file, so comparing the
  // strings would not be enough.
  options.output = (folder.path() / "." / "sked.csv").string();
  std::ostringstream out, err;
  EXPECT_EQ(sked2dbf::convert_to_update_file(options, today, out, err), 1);
  EXPECT_EQ(err.str(), "sked2dbf: " + options.output + " is the schedule itself; not written\n");
  EXPECT_EQ(read_text_file(folder.path() / "sked.csv"), schedule);
}

// An output under the name of a file of the suite, in any case and any folder, is refused:
// no record file is replaced, no case twin of one made.
TEST(Sked2dbf, NeverWritesUnderTheNameOfASuiteFile) {
  // Only SWDB.DAT is put in the folder, so the other names show that a suite name is refused even
  // where no such file exists.
  for (const char* name : {"COM.DAT", "swdb.dat", "KRVIndx.dat", "FILENAME.DAT", "TEMP.DAT"}) {
    SCOPED_TRACE(name);
    ScratchDirectory folder;
    write_text_file(folder.path() / "SWDB.DAT", "the database");
    std::string schedule = std::string(header) + "6020;1830-1925;;HOL;Radio;E;Af;Flevoland;1;;\n";
    write_text_file(folder.path() / "sked.csv", schedule);
    sked2dbf::Options options;
    options.schedule = (folder.path() / "sked.csv").string();
    options.output = (folder.path() / name).string();
    std::ostringstream out, err;
    EXPECT_EQ(sked2dbf::convert_to_update_file(options, today, out, err), 1);
    EXPECT_EQ(err.str(), "sked2dbf: " + options.output + " is a file of the suite; not written\n");
    EXPECT_EQ(read_text_file(folder.path() / "SWDB.DAT"), "the database");
    // These are SWDB.DAT and the schedule; a third entry would be the output, or swdb.dat as a
    // second file where names differ by case.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
  }
}

// Only a regular file is read: a directory or a FIFO (which would block the open) is
// refused with a message, and nothing is written.
TEST(Sked2dbf, InputThatIsNoRegularFileIsRefused) {
  for (bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "directory");
    ScratchDirectory folder;
    fs::path input = folder.path() / "sked.csv";
    if (fifo) {
      // No process writes to this FIFO, so an open that waits for a writer would hang the test
      // rather than fail it.
      ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
    } else {
      fs::create_directory(input);
    }
    sked2dbf::Options options;
    options.schedule = input.string();
    options.output = (folder.path() / "SW_UPD.DBF").string();
    std::ostringstream out, err;
    EXPECT_EQ(sked2dbf::convert_to_update_file(options, today, out, err), 1);
    EXPECT_EQ(err.str(), "sked2dbf: " + input.string() + " is no regular file\n");
    EXPECT_FALSE(fs::exists(folder.path() / "SW_UPD.DBF"));
  }
}

// The vector gives the braced lists of the test an array that lasts for the call, since a span
// holds no elements of its own.
int run_with(std::vector<const char*> arguments, std::ostream& out, std::ostream& err) {
  return sked2dbf::run_sked2dbf(arguments, out, err);
}

TEST(Sked2dbf, CommandLineAndClock) {
  std::ostringstream out, err;
  EXPECT_EQ(run_with({"--version"}, out, err), 0);
  EXPECT_EQ(out.str(),
            "sked2dbf (shortwave-suite) " + std::string(platform::suite_version()) + "\n");
  EXPECT_EQ(run_with({}, out, err), 2);
  // Compared whole, so it also shows that --version wrote nothing to the error stream.
  EXPECT_EQ(err.str(), "sked2dbf: no schedule file named\nTry 'sked2dbf --help'.\n");
  ::setenv("SUITE_NOW", "30-12-2026", 1);
  // A fresh stream, since err still holds the earlier message. The clock is checked before the
  // schedule is opened, so sked.csv need not exist. SUITE_NOW is removed again afterwards, or
  // later tests in the process would see it.
  std::ostringstream clock_err;
  EXPECT_EQ(run_with({"sked.csv"}, out, clock_err), 2);
  EXPECT_EQ(clock_err.str(),
            "sked2dbf: SUITE_NOW=30-12-2026 is no UTC time of the form YYYY-MM-DDTHH:MM\n");
  ::unsetenv("SUITE_NOW");
}

}  // namespace
