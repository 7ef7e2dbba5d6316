#pragma once
// What every fuzz target shares: a check that stops the run with the failed condition
// (fuzz builds keep NDEBUG, so assert would be gone), and a scratch directory whose
// subdirectory ROOT is the disk under test, so that a file made beside ROOT shows an
// operation that reached outside the directory.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.hpp"
#include "tests/support/test_machine.hpp"

namespace fuzz {

using Input = std::span<const std::uint8_t>;

[[noreturn]] void fail(const char* condition, const char* file, int line);

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz::fail(#condition, __FILE__, __LINE__))

std::string text_of(Input input);

class FuzzDirectory {
 public:
  FuzzDirectory();

  platform::Disk& disk() { return disk_; }
  const std::filesystem::path& root() const { return root_; }
  // Empties ROOT and removes anything that appeared beside it.
  void reset();
  // True when the scratch directory holds ROOT and nothing else.
  bool nothing_outside_root() const;
  // The entries of ROOT, sorted.
  std::vector<std::string> entries() const;
  void write_file(std::string_view name, Input bytes) const;
  std::vector<std::uint8_t> read_file(std::string_view name) const;

 private:
  testing_support::ScratchDirectory scratch_;
  std::filesystem::path root_;
  platform::Disk disk_;
};

}  // namespace fuzz
