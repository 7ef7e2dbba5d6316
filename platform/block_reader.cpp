#include "platform/block_reader.hpp"

#include <algorithm>

namespace platform {

BlockReader::BlockReader(const ByteFile& file, std::size_t block_size)
    : file_(file), block_size_(block_size) {}

bool BlockReader::holds(std::int64_t offset, std::size_t width) const {
  if (!block_valid_ || offset < block_offset_) return false;
  auto start = static_cast<std::size_t>(offset - block_offset_);
  return start <= block_.size() && width <= block_.size() - start;
}

std::span<const std::uint8_t> BlockReader::read(std::int64_t offset, std::size_t width) {
  if (!holds(offset, width)) {
    // A range before the start of the file reads as zeros as a whole, so it must not
    // become a block that later ranges inside the file would be served from.
    block_.resize(offset < 0 ? width : std::max(block_size_, width));
    file_.read(offset, block_);
    block_offset_ = offset;
    block_valid_ = offset >= 0;
  }
  auto start = static_cast<std::size_t>(offset - block_offset_);
  return std::span<const std::uint8_t>(block_).subspan(start, width);
}

}  // namespace platform
