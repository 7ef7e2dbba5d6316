#include "platform/terminal/screen_handover.hpp"

#include <gtest/gtest.h>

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
  screen.color(12, 1);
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

TEST(ScreenHandover, TheNextProgramTakesItOnce) {
  testing_support::ScratchDirectory directory;
  ::setenv("TMPDIR", directory.path().c_str(), 1);
  ASSERT_TRUE(platform::hand_over_screen(menu_like_screen()));
  const char* name = std::getenv(platform::handover_variable);
  ASSERT_NE(name, nullptr);
  std::filesystem::path file = name;
  EXPECT_EQ(file.parent_path(), directory.path());
  EXPECT_TRUE(std::filesystem::exists(file));

  auto taken = platform::take_handed_over_screen();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->cells, menu_like_screen().cells);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
  EXPECT_FALSE(platform::take_handed_over_screen());
  ::unsetenv("TMPDIR");
}

TEST(ScreenHandover, ABrokenFileIsRemovedAndIgnored) {
  testing_support::ScratchDirectory directory;
  auto file = directory.path() / "suite-screen-broken";
  std::ofstream(file) << "not a screen";
  ::setenv(platform::handover_variable, file.c_str(), 1);
  EXPECT_FALSE(platform::take_handed_over_screen());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
}

TEST(ScreenHandover, CancelRemovesTheFile) {
  testing_support::ScratchDirectory directory;
  ::setenv("TMPDIR", directory.path().c_str(), 1);
  ASSERT_TRUE(platform::hand_over_screen(Screen{}));
  std::filesystem::path file = std::getenv(platform::handover_variable);
  platform::cancel_handover();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
  ::unsetenv("TMPDIR");
}

// The variable is outside input: a name that is no hand-over file of ours (another name, a
// link to a hand-over file) is neither read nor removed.
TEST(ScreenHandover, AFileThatIsNoHandOverIsLeftAlone) {
  testing_support::ScratchDirectory directory;
  auto bytes = encode_screen(menu_like_screen());
  auto precious = directory.path() / "precious.dat";
  std::ofstream(precious, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  auto link = directory.path() / "suite-screen-link";
  std::filesystem::create_symlink(precious, link);
  for (const auto& named : {precious, link}) {
    ::setenv(platform::handover_variable, named.c_str(), 1);
    EXPECT_FALSE(platform::take_handed_over_screen()) << named;
    EXPECT_EQ(std::getenv(platform::handover_variable), nullptr);
    ::setenv(platform::handover_variable, named.c_str(), 1);
    platform::cancel_handover();
    EXPECT_TRUE(std::filesystem::exists(named)) << named;
  }
  EXPECT_TRUE(std::filesystem::exists(precious));
}

}  // namespace
