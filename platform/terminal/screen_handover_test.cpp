/*
 * Tests the hand-over in three layers: screens and hand-overs encoded and decoded in memory, the
 * memory file and its environment variable within one process, and a hand-back from a forked
 * child. Broken bytes are made by changing a valid encoding in one place, so each case fails for
 * one reason. Several tests also check that the descriptor is closed and the variable gone, since
 * the next program would inherit either one.
 */
#include "platform/terminal/screen_handover.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system_calls.hpp"
#include "tests/support/test_machine.hpp"

namespace {

using platform::decode_screen;
using platform::encode_screen;
using platform::Screen;

// A screen whose fields differ from one another, so that swapped fields would show. The cursor is
// moved again after printing, and the text ends in a character above 127.
Screen menu_like_screen() {
  Screen screen;
  screen.color(platform::Colour::light_red, platform::Colour::blue);
  screen.locate(13, 34);
  screen.print("PROPAGATION MENU\xCD");
  screen.locate(9, 15);
  screen.cursor_visible = false;
  return screen;
}

TEST(ScreenHandover, TextScreenRoundTrip) {
  Screen screen = menu_like_screen();
  auto decoded = decode_screen(encode_screen(screen));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->cells, screen.cells);
  EXPECT_EQ(decoded->row, 9);
  EXPECT_EQ(decoded->column, 15);
  EXPECT_EQ(decoded->foreground, 12);
  EXPECT_EQ(decoded->background, 1);
  EXPECT_FALSE(decoded->cursor_visible);
  EXPECT_EQ(decoded->mode, platform::ScreenMode::text);
}

TEST(ScreenHandover, GraphicsScreenKeepsItsSurface) {
  Screen screen;
  screen.screen_graphics();
  screen.line(0, 0, 319, 199, platform::solid_line);
  // The column must pass the decoder's check against columns() in graphics mode.
  screen.locate(1, 40);
  auto decoded = decode_screen(encode_screen(screen));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->mode, platform::ScreenMode::graphics);
  EXPECT_EQ(decoded->pixels, screen.pixels);
  EXPECT_EQ(decoded->column, 40);
}

TEST(ScreenHandover, RejectsWhatIsNoScreen) {
  auto bytes = encode_screen(menu_like_screen());
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
  };
  // The magic takes bytes 0 to 11, so mode is at 12, row at 13, column at 14 and foreground at 15.
  // Rows and columns count from 1, which makes row 0 wrong; colour 16 is one past the highest.
  const Case cases[] = {{"magic", 0, 'X'}, {"mode", 12, 2},    {"row", 13, 26},
                        {"row 0", 13, 0},  {"column", 14, 81}, {"colour", 15, 16}};
  for (const Case& c : cases) {
    auto broken = bytes;
    broken[c.at] = c.value;
    EXPECT_FALSE(decode_screen(broken)) << c.name;
  }
  // One byte missing, then one byte too many: the length has to match exactly.
  EXPECT_FALSE(decode_screen(std::span(bytes.data(), bytes.size() - 1)));
  bytes.push_back(0);
  EXPECT_FALSE(decode_screen(bytes));
}

// F_GETFD changes nothing and fails on a number that is not an open descriptor.
bool is_open(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }

int handed_over_descriptor() {
  const char* text = std::getenv(platform::handover_variable);
  return text == nullptr ? -1 : std::atoi(text);
}

platform::Handover handover_of(const Screen& screen) {
  platform::Handover handover;
  handover.screen = screen;
  return handover;
}

// Sets every field a sender sets, `handed_back` aside. `parent_waits` makes take_handover keep the
// descriptor, which the hand-back tests need.
platform::Handover full_handover() {
  platform::Handover handover = handover_of(menu_like_screen());
  handover.unread_input = "]]\x1B[A\x1B";  // ends inside an escape sequence
  handover.terminal_kept = true;
  handover.shell_settings = {1, 2, 3, 250};
  handover.screen_shown = true;
  handover.parent_waits = true;
  return handover;
}

TEST(Handover, UnreadKeysAndTerminalStateRoundTrip) {
  platform::Handover handover = full_handover();
  // With the six bytes before it the input is 70006 long, more than two bytes can count: a
  // two-byte length would come back as 4470.
  handover.unread_input += std::string(70000, 'x');  // a long paste not used yet
  auto decoded = platform::decode_handover(platform::encode_handover(handover));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->screen.cells, handover.screen.cells);
  EXPECT_EQ(decoded->unread_input, handover.unread_input);
  EXPECT_EQ(decoded->shell_settings, handover.shell_settings);
  EXPECT_TRUE(decoded->terminal_kept);
  EXPECT_TRUE(decoded->screen_shown);
  EXPECT_TRUE(decoded->parent_waits);
  EXPECT_FALSE(decoded->handed_back);

  // Nothing but defaults: both lengths are zero, and the decoder must accept empty settings and
  // empty input.
  auto nothing_more = platform::decode_handover(platform::encode_handover(platform::Handover{}));
  ASSERT_TRUE(nothing_more);
  EXPECT_TRUE(nothing_more->unread_input.empty());
  EXPECT_FALSE(nothing_more->terminal_kept);
}

TEST(Handover, GraphicsScreenWithKeys) {
  platform::Handover handover;
  handover.screen.screen_graphics();
  handover.screen.line(0, 199, 319, 0, platform::solid_line);
  handover.unread_input = "q";
  auto decoded = platform::decode_handover(platform::encode_handover(handover));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->screen.pixels, handover.screen.pixels);
  EXPECT_EQ(decoded->unread_input, "q");
}

TEST(Handover, RejectsABrokenTail) {
  auto bytes = platform::encode_handover(full_handover());
  // The index of the flags byte, right after the screen. The settings length follows at tail + 1
  // and tail + 2.
  std::size_t tail = encode_screen(menu_like_screen()).size();
  EXPECT_TRUE(platform::decode_handover(bytes));
  EXPECT_FALSE(platform::decode_handover(std::span(bytes.data(), tail)));
  EXPECT_FALSE(platform::decode_handover(std::span(bytes.data(), bytes.size() - 1)));
  auto longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(platform::decode_handover(longer));
  auto flags = bytes;
  // 0x80 is 128, above the 15 that the four known flags add up to.
  flags[tail] = 0x80;
  EXPECT_FALSE(platform::decode_handover(flags));
  auto settings_length = bytes;
  // The low byte of the length now claims 200 bytes of settings, but 14 follow it: 4 of settings,
  // 4 of input length and 6 of input.
  settings_length[tail + 1] = 200;
  EXPECT_FALSE(platform::decode_handover(settings_length));
}

// WV hands over to linkmode and waits; linkmode hands its final screen and the keys it
// did not use back through the same memory file.
TEST(Handover, AChildHandsBackToTheProgramWaitingForIt) {
  ASSERT_TRUE(platform::hand_over(full_handover()));
  int descriptor = handed_over_descriptor();
  // The child's descriptor is a copy that refers to the same open file, so what it writes shows up
  // here, while its closing leaves the parent's copy open.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto taken = platform::take_handover();
    // Must be asked before hand_back closes the descriptor. The comparison proves two things: it
    // is open, and it is marked close-on-exec.
    bool kept_open = ::fcntl(descriptor, F_GETFD) == FD_CLOEXEC;
    platform::Handover back;
    back.screen.print("LINKMODE");
    back.unread_input = "1";
    back.terminal_kept = true;
    bool handed_back = platform::hand_back(taken.parent_descriptor, back);
    // The child reports through its exit code, as a failed expectation in it would not reach the
    // parent's test run; _exit also keeps it from running on into the other tests. The last
    // condition checks that a second hand_back finds nothing to write to.
    _exit(taken.handover && taken.handover->unread_input == full_handover().unread_input &&
                  taken.parent_descriptor == -1 && kept_open && handed_back &&
                  !platform::hand_back(taken.parent_descriptor, back)
              ? 0
              : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Zero means a normal exit with code 0; a child killed by a signal gives another value.
  EXPECT_EQ(status, 0);
  auto back = platform::take_hand_back();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->handed_back);
  EXPECT_EQ(back->unread_input, "1");
  EXPECT_EQ(back->screen.cells[0][0].character, 'L');
  // take_hand_back has closed the parent's own copy, not just the child's.
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
}

// A hand-back whose cut or write fails is none: the waiting program reads no hand-back
// and takes the terminal anew, and the descriptor is closed all the same.
int failing_ftruncate(int, off_t) {
  errno = EIO;
  return -1;
}
ssize_t failing_write(int, const void*, size_t) {
  errno = EIO;
  return -1;
}

TEST(Handover, AHandBackThatCannotBeWrittenIsNone) {
  using platform::ReplacedSystemCall;
  using platform::system_calls;
  struct Case {
    const char* call;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    bool (*hand_back_failing)(int& descriptor, const platform::Handover& back);
  };
  const Case cases[] = {
      {"ftruncate",
       [](int& descriptor, const platform::Handover& back) {
         // Replaced just around the hand-back, so that hand_over has already written its file with
         // the real calls.
         ReplacedSystemCall r(system_calls().ftruncate, failing_ftruncate);
         return platform::hand_back(descriptor, back);
       }},
      {"write",
       [](int& descriptor, const platform::Handover& back) {
         ReplacedSystemCall r(system_calls().write, failing_write);
         return platform::hand_back(descriptor, back);
       }},
  };
  for (const Case& each : cases) {
    ASSERT_TRUE(platform::hand_over(full_handover())) << each.call;
    // Stands for the waiting program's descriptor: it keeps the memory file alive and readable
    // after hand_back has closed the other one.
    int parents_copy = ::dup(handed_over_descriptor());
    ASSERT_GE(parents_copy, 0);
    auto taken = platform::take_handover();
    ASSERT_GE(taken.parent_descriptor, 0) << each.call;
    // Saved because hand_back sets the field to -1, and the number is needed to check that it was
    // closed.
    int descriptor = taken.parent_descriptor;
    platform::Handover back;
    back.terminal_kept = true;
    EXPECT_FALSE(each.hand_back_failing(taken.parent_descriptor, back)) << each.call;
    EXPECT_EQ(taken.parent_descriptor, -1) << each.call;
    EXPECT_FALSE(is_open(descriptor)) << each.call;
    std::vector<std::uint8_t> bytes(1 << 16);
    // Reads from offset 0 by name, since a duplicated descriptor shares its file position, which
    // is not at the start after a write.
    ssize_t got = ::pread(parents_copy, bytes.data(), bytes.size(), 0);
    ASSERT_GE(got, 0);
    bytes.resize(static_cast<std::size_t>(got));
    auto read_back = platform::decode_handover(bytes);
    // The two failures leave different files. When the cut fails, the old hand-over is still there
    // and decodes without the flag; when the write fails, the file is already cut to nothing and
    // does not decode.
    EXPECT_FALSE(read_back && read_back->handed_back) << each.call;
    ::close(parents_copy);
  }
}

// A child that ends without handing back (a crash, a signal, a program not of the suite)
// leaves the hand-over as it was: that is no hand-back.
TEST(Handover, NoHandBackWhenTheChildWroteNone) {
  // No child is needed here: this process takes back its own hand-over, just as it would find it
  // after a child that wrote nothing.
  ASSERT_TRUE(platform::hand_over(full_handover()));
  int descriptor = handed_over_descriptor();
  EXPECT_FALSE(platform::take_hand_back());
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
}

TEST(ScreenHandover, TheNextProgramTakesItOnce) {
  ASSERT_TRUE(platform::hand_over(handover_of(menu_like_screen())));
  int descriptor = handed_over_descriptor();
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(is_open(descriptor));
  // The flag has to be clear, or the descriptor would close at exec and the variable would name
  // nothing.
  EXPECT_EQ(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << "the next program inherits it";

  auto taken = platform::take_handover();
  ASSERT_TRUE(taken.handover);
  EXPECT_EQ(taken.handover->screen.cells, menu_like_screen().cells);
  EXPECT_EQ(taken.parent_descriptor, -1) << "the one before does not wait";
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
  // The first call removed the variable, so the second finds no name to follow.
  EXPECT_FALSE(platform::take_handover().handover);
}

TEST(ScreenHandover, ABrokenScreenIsClosedAndIgnored) {
  // The right file name gets it past the descriptor check, so it is the content that is refused,
  // and the descriptor counts as the suite's own and is closed.
  int descriptor = ::memfd_create(platform::handover_memory_file_name, 0);
  ASSERT_GE(descriptor, 0);
  // Twelve bytes are as long as the magic alone, far short of a screen.
  ASSERT_EQ(::write(descriptor, "not a screen", 12), 12);
  ::setenv(platform::handover_variable, std::to_string(descriptor).c_str(), 1);
  EXPECT_FALSE(platform::take_handover().handover);
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
}

TEST(ScreenHandover, CancelClosesTheDescriptor) {
  ASSERT_TRUE(platform::hand_over(platform::Handover{}));
  int descriptor = handed_over_descriptor();
  platform::cancel_handover();
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
}

// The variable is outside input: what is no hand-over descriptor of ours (a file of the
// user holding a screen, standard input, a text that is no number) is neither read nor
// closed.
TEST(ScreenHandover, WhatIsNoHandOverIsLeftAlone) {
  testing_support::ScratchDirectory directory;
  // The file holds a valid screen, so its content cannot be the reason it is refused; what counts
  // is that its descriptor leads to an ordinary file.
  auto bytes = encode_screen(menu_like_screen());
  auto precious = directory.path() / "precious.dat";
  std::ofstream(precious, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  int file = ::open(precious.c_str(), O_RDONLY);
  ASSERT_GE(file, 0);
  // In turn: an open ordinary file, standard input, a number with text after it, a negative
  // number, and a path.
  for (std::string named : {std::to_string(file), std::string("0"), std::string("3x"),
                            std::string("-1"), precious.string()}) {
    ::setenv(platform::handover_variable, named.c_str(), 1);
    EXPECT_FALSE(platform::take_handover().handover) << named;
    // The name is removed even when the descriptor is left alone. That is why it has to be set
    // again before cancel_handover is tried.
    EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
    ::setenv(platform::handover_variable, named.c_str(), 1);
    platform::cancel_handover();
  }
  // Checked after the loop, so neither take_handover nor cancel_handover closed it for any of the
  // names.
  EXPECT_TRUE(is_open(file));
  EXPECT_TRUE(std::filesystem::exists(precious));
  ::close(file);
}

// Only a program built with this hand-over takes the terminal as it is: the suite's
// binaries (this test is one) hold its mark, a script or another program does not, also
// when the mark would lie across two blocks of the read.
TEST(Handover, ProgramsOfTheSuiteAreKnownByTheirMark) {
  testing_support::ScratchDirectory directory;
  // This test is linked with the search itself, and so its own binary holds the mark.
  EXPECT_TRUE(platform::reads_handover("/proc/self/exe"));
  auto script = directory.path() / "WV";
  std::ofstream(script) << "#!/bin/sh\nstty -a > wv_stty\n";
  EXPECT_FALSE(platform::reads_handover(script.string()));
  auto across = directory.path() / "across";
  // The mark starts at 65531, so its first 5 bytes end one block of 65536 and the other 7 begin
  // the next. Neither block alone holds it.
  std::string bytes(65536 - 5, 'x');
  // The first 12 bytes of any encoded screen are the magic, which is not visible outside its own
  // source file.
  bytes += std::string(reinterpret_cast<const char*>(encode_screen(Screen{}).data()), 12);
  std::ofstream(across, std::ios::binary) << bytes << std::string(1000, 'y');
  EXPECT_TRUE(platform::reads_handover(across.string()));
  // A file that does not open gives no bytes, so the search ends at once without a mark.
  EXPECT_FALSE(platform::reads_handover((directory.path() / "missing").string()));
}

}  // namespace
