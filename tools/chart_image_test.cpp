/*
 * Draws known lines and text on a virtual console and checks what the chart writers make of them.
 * The two string builders are compared with digits and characters worked out by hand. The file
 * tests then take those builders and the PNG encoder as the reference for what lands on disk, and
 * the last one checks that a failure is reported.
 */
#include "tools/chart_image.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/picture.hpp"
#include "platform/png_image.hpp"
#include "tests/support/test_machine.hpp"

namespace {

TEST(ChartImage, PbmHoldsTheDrawnPixels) {
  platform::VirtualConsole console;
  console.screen_graphics();
  console.line(0, 0, 9, 0, platform::solid_line);
  console.line(70, 1, 70, 1, platform::solid_line);
  console.locate(1, 1);
  console.print("Text is not in the PBM");
  std::string pbm = tools::chart_pbm(console);
  // The header is 11 characters: 3 for "P1" and its line feed, 8 for the size and its own.
  ASSERT_EQ(pbm.substr(0, 11), "P1\n320 200\n");
  std::string body = pbm.substr(11);
  std::vector<std::string> lines;
  // Relies on the body ending in a line feed: only then does start reach body.size() and end the
  // loop.
  for (std::size_t start = 0; start < body.size();) {
    std::size_t end = body.find('\n', start);
    lines.push_back(body.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 1000u);  // 5 lines of 64 digits per row
  for (const std::string& line : lines) ASSERT_EQ(line.size(), 64u);
  EXPECT_EQ(lines[0], std::string(10, '1') + std::string(54, '0'));
  EXPECT_EQ(lines[6], "0000001" + std::string(57, '0'));  // x 70 of y 1: line 5 + 1, digit 6
  // Ten pixels of the first line and the single one at x 70; the printed text adds none.
  EXPECT_EQ(std::count(body.begin(), body.end(), '1'), 11);
}

TEST(ChartImage, TextIsTheGridOf40By25) {
  platform::VirtualConsole console;
  console.screen_graphics();
  console.locate(1, 14);
  console.print("W.EUROPE (London)");
  console.locate(25, 39);
  // F8 is the degree sign in code page 437; the two characters fill columns 39 and 40, the last of
  // the grid.
  console.print("\xF8Z");
  std::string text = tools::chart_text(console);
  ASSERT_EQ(text.size(), 25u * 41u + 1);  // the degree sign takes two bytes
  // 13 blanks, 17 characters of text and 10 blanks make the 40 columns.
  EXPECT_EQ(text.substr(0, 41), "             W.EUROPE (London)          \n");
  EXPECT_EQ(text.substr(24 * 41), std::string(38, ' ') + "°Z\n");
}

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ChartImage, WritesTheThreeFiles) {
  testing_support::ScratchDirectory scratch;
  platform::VirtualConsole console;
  console.screen_graphics();
  console.line(60, 30, 60, 190, platform::solid_line);
  std::filesystem::path out = scratch.path() / "out";
  ASSERT_TRUE(tools::write_chart_images(console, out));
  EXPECT_EQ(read_all(out / "chart.pbm"), tools::chart_pbm(console));
  EXPECT_EQ(read_all(out / "chart.txt"), tools::chart_text(console));
  // The picture as the terminal shows it, text included.
  console.locate(1, 14);
  console.print("W.EUROPE (London)");
  // The second call goes to the same folder, so it also shows that existing files are replaced.
  ASSERT_TRUE(tools::write_chart_images(console, out));
  std::vector<std::uint8_t> png =
      platform::encode_png(platform::graphics_picture(console.screen()));
  EXPECT_EQ(read_all(out / "chart.png"), std::string(png.begin(), png.end()));
}

TEST(ChartImage, ReportsAFolderThatCannotBeMade) {
  testing_support::ScratchDirectory scratch;
  // A plain file now holds the name that is asked for as a folder, so nothing can be created below
  // it.
  std::ofstream(scratch.path() / "file") << "x";
  platform::VirtualConsole console;
  console.screen_graphics();
  EXPECT_FALSE(tools::write_chart_images(console, scratch.path() / "file"));
}

}  // namespace
