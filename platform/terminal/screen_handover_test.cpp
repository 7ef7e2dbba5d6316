#include "platform/terminal/screen_handover.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/test_machine.hpp"

namespace {

using platform::decode_screen;
using platform::encode_screen;
using platform::Screen;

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
  const Case cases[] = {{"magic", 0, 'X'}, {"mode", 12, 2},    {"row", 13, 26},
                        {"row 0", 13, 0},  {"column", 14, 81}, {"colour", 15, 16}};
  for (const Case& c : cases) {
    auto broken = bytes;
    broken[c.at] = c.value;
    EXPECT_FALSE(decode_screen(broken)) << c.name;
  }
  EXPECT_FALSE(decode_screen(std::span(bytes.data(), bytes.size() - 1)));
  bytes.push_back(0);
  EXPECT_FALSE(decode_screen(bytes));
}

bool is_open(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }

int handed_over_descriptor() {
  const char* text = std::getenv(platform::handover_variable);
  return text == nullptr ? -1 : std::atoi(text);
}

TEST(ScreenHandover, TheNextProgramTakesItOnce) {
  ASSERT_TRUE(platform::hand_over_screen(menu_like_screen()));
  int descriptor = handed_over_descriptor();
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(is_open(descriptor));
  EXPECT_EQ(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << "the next program inherits it";

  auto taken = platform::take_handed_over_screen();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->cells, menu_like_screen().cells);
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
  EXPECT_FALSE(platform::take_handed_over_screen());
}

TEST(ScreenHandover, ABrokenScreenIsClosedAndIgnored) {
  int descriptor = ::memfd_create(platform::handover_memory_file_name, 0);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(::write(descriptor, "not a screen", 12), 12);
  ::setenv(platform::handover_variable, std::to_string(descriptor).c_str(), 1);
  EXPECT_FALSE(platform::take_handed_over_screen());
  EXPECT_FALSE(is_open(descriptor));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
}

TEST(ScreenHandover, CancelClosesTheDescriptor) {
  ASSERT_TRUE(platform::hand_over_screen(Screen{}));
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
  auto bytes = encode_screen(menu_like_screen());
  auto precious = directory.path() / "precious.dat";
  std::ofstream(precious, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  int file = ::open(precious.c_str(), O_RDONLY);
  ASSERT_GE(file, 0);
  for (std::string named : {std::to_string(file), std::string("0"), std::string("3x"),
                            std::string("-1"), precious.string()}) {
    ::setenv(platform::handover_variable, named.c_str(), 1);
    EXPECT_FALSE(platform::take_handed_over_screen()) << named;
    EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
    ::setenv(platform::handover_variable, named.c_str(), 1);
    platform::cancel_handover();
  }
  EXPECT_TRUE(is_open(file));
  EXPECT_TRUE(std::filesystem::exists(precious));
  ::close(file);
}

}  // namespace
