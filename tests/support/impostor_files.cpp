/*
 * Puts an entry of a chosen kind under a data file's name and later tells whether it survived. A
 * test calls make_impostor, lets the program work on the directory, then asks impostor_kept about
 * the entry and outside_untouched about the directory the symlinks lead to. The checks compare
 * against the names and texts that make_impostor wrote, so the two sides must change together.
 */
#include "tests/support/impostor_files.hpp"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "tests/support/test_machine.hpp"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view target_name = "TARGET.TXT";

// Changes ASCII letters only: "COM.DAT" gives "com.dat". A case twin needs a name with at least
// one capital, or both writes would go to the same file.
std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

const std::vector<Impostor>& every_impostor_kind() {
  static const std::vector<Impostor> kinds = {
      Impostor::symlink_outside, Impostor::dangling_symlink,
      Impostor::device_symlink,  Impostor::fifo,
      Impostor::device_node,     Impostor::directory,
      Impostor::case_twin,
  };
  return kinds;
}

std::string describe(Impostor kind) {
  switch (kind) {
    case Impostor::symlink_outside:
      return "symlink to a file outside";
    case Impostor::dangling_symlink:
      return "dangling symlink";
    case Impostor::device_symlink:
      return "symlink to /dev/null";
    case Impostor::fifo:
      return "FIFO";
    case Impostor::device_node:
      return "device node";
    case Impostor::directory:
      return "directory";
    case Impostor::case_twin:
      return "case twin";
  }
  return "";
}

bool make_impostor(const fs::path& directory, std::string_view name, Impostor kind,
                   const fs::path& outside) {
  fs::path entry = directory / std::string(name);
  // The target is made for every kind, not just the symlinks, because outside_untouched expects
  // exactly one entry. An existing one is left alone, so a change made earlier still shows.
  if (!fs::exists(outside / target_name)) write_text_file(outside / target_name, outside_content);
  std::error_code error;
  switch (kind) {
    case Impostor::symlink_outside:
      fs::create_symlink(outside / target_name, entry, error);
      break;
    case Impostor::dangling_symlink:
      // This file is not created here. A program that writes through the link would create it, and
      // outside_untouched would then count two entries.
      fs::create_symlink(outside / "CREATED.TXT", entry, error);
      break;
    case Impostor::device_symlink:
      fs::create_symlink("/dev/null", entry, error);
      break;
    case Impostor::fifo:
      // mkfifo and mknod report by return value and leave `error` unset, so these cases return
      // directly.
      return ::mkfifo(entry.c_str(), 0600) == 0;
    case Impostor::device_node:
      // The null device: reading it gives nothing, so a program that opened it would not
      // block; the disk must refuse it all the same.
      return ::mknod(entry.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Impostor::directory:
      fs::create_directory(entry, error);
      break;
    case Impostor::case_twin:
      // The texts differ so that a write to either twin, or a rename of one over the other, shows
      // in impostor_kept.
      write_text_file(entry, "upper twin");
      write_text_file(directory / lower_case(name), "lower twin");
      break;
  }
  return !error;
}

bool outside_untouched(const fs::path& outside) {
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(outside)) ++entries;
  return entries == 1 && read_text_file(outside / target_name) == outside_content;
}

bool impostor_kept(const fs::path& directory, std::string_view name, Impostor kind) {
  fs::path entry = directory / std::string(name);
  // symlink_status looks at the entry itself. Following the link would report a character device
  // for /dev/null and nothing at all for the dangling one.
  fs::file_status status = fs::symlink_status(entry);
  switch (kind) {
    case Impostor::symlink_outside:
    case Impostor::dangling_symlink:
    case Impostor::device_symlink:
      return fs::is_symlink(status);
    case Impostor::fifo:
      return fs::is_fifo(status);
    case Impostor::device_node:
      return fs::is_character_file(status);
    case Impostor::directory:
      // A directory must also still be empty, which catches a file put inside it.
      return fs::is_directory(status) && fs::is_empty(entry);
    case Impostor::case_twin:
      return read_text_file(entry) == "upper twin" &&
             read_text_file(directory / lower_case(name)) == "lower twin";
  }
  return false;
}

}  // namespace testing_support
