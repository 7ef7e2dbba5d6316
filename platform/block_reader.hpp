#pragma once
// Reads a ByteFile front to back in large blocks: a conversion that visits one short
// record after the other then takes a few dozen reads of the file instead of one per
// record, which made the kernel a large part of an import.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/disk.hpp"

namespace platform {

class BlockReader {
 public:
  static constexpr std::size_t default_block_size = 1 << 16;

  explicit BlockReader(const ByteFile& file, std::size_t block_size = default_block_size);

  // The `width` bytes from `offset`, exactly as ByteFile::read gives them (zeros beyond
  // the end of the file, all zeros for an offset before its start). They stay valid until
  // the next read. A range inside the block read last comes from memory; any other range
  // reads a new block from its offset on.
  std::span<const std::uint8_t> read(std::int64_t offset, std::size_t width);

 private:
  bool holds(std::int64_t offset, std::size_t width) const;

  const ByteFile& file_;
  std::size_t block_size_;
  std::vector<std::uint8_t> block_;
  std::int64_t block_offset_ = 0;
  bool block_valid_ = false;
};

}  // namespace platform
