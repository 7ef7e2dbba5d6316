#include "platform/block_reader.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_machine.hpp"

namespace {

using testing_support::TestMachine;

// Reads of a 100-byte file through blocks of 16 bytes give what a read of each range
// straight from the file gives: forwards, in overlapping steps, backwards, across and
// beyond the end, before the start, and wider than a block.
TEST(BlockReader, GivesWhatReadingEachRangeGives) {
  TestMachine t;
  std::vector<std::uint8_t> content(100);
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i + 1);
  t.write_file("DATA.DBF", content);
  platform::ByteFile file = t.disk.open_bytes("DATA.DBF");
  struct Range {
    std::int64_t offset;
    std::size_t width;
  } ranges[] = {{0, 5},   {5, 5},   {10, 6}, {12, 3},  {16, 16}, {30, 8},  {20, 4},
                {-3, 6},  {1, 4},   {90, 8}, {96, 8},  {99, 1},  {100, 3}, {150, 2},
                {40, 40}, {45, 10}, {-9, 4}, {0, 100}, {2, 120}, {60, 0},  {61, 1}};
  platform::BlockReader reader(file, 16);
  for (const Range& range : ranges) {
    std::vector<std::uint8_t> expected(range.width);
    file.read(range.offset, expected);
    auto got = reader.read(range.offset, range.width);
    EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()), expected)
        << range.offset << " " << range.width;
  }
}

TEST(BlockReader, ClosedFileReadsAsZeros) {
  platform::ByteFile closed;
  platform::BlockReader reader(closed);
  auto got = reader.read(0, 4);
  EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()), std::vector<std::uint8_t>(4, 0));
}

}  // namespace
