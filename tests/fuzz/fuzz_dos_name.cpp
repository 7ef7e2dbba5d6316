// is_dos_name against the disk, for an arbitrary name. An accepted name is 8.3 of plain
// printable ASCII without blank, path separator or NUL, and every operation on it stays
// in the directory; a refused name makes every operation fail and touch nothing. A
// directory entry of that name made by someone else (a foreign file when the name is no
// DOS name) is never listed, renamed, removed or written by the operations on DOS names.
#include <algorithm>

#include "platform/text.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using Names = std::vector<std::string>;

void check_accepted_form(std::string_view name) {
  FUZZ_CHECK(name.size() <= 12);
  FUZZ_CHECK(std::count(name.begin(), name.end(), '.') <= 1);
  FUZZ_CHECK(name != "." && name != "..");
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    FUZZ_CHECK(byte > ' ' && byte < 0x7F && c != '/' && c != '\\' && c != '*' && c != '?');
  }
}

void check_accepted_on_disk(fuzz::FuzzDirectory& directory, std::string_view name) {
  platform::Disk& disk = directory.disk();
  std::string upper = platform::upper_case(name);
  FUZZ_CHECK(disk.open_record(name, 1).is_open());
  FUZZ_CHECK(directory.entries() == Names{upper});
  FUZZ_CHECK(disk.find(name) == upper && disk.exists(upper));
  Names listed = disk.list_dat();
  FUZZ_CHECK(listed == (upper.ends_with(".DAT") && upper.size() > 4 ? Names{upper} : Names{}));
  std::string other = upper == "A.DAT" ? "B.DAT" : "A.DAT";
  FUZZ_CHECK(disk.rename(name, other) && disk.rename(other, name));
  FUZZ_CHECK(directory.entries() == Names{upper});
  FUZZ_CHECK(disk.remove(name) && directory.entries().empty());
}

void check_refused_on_disk(fuzz::FuzzDirectory& directory, std::string_view name) {
  platform::Disk& disk = directory.disk();
  directory.write_file("A.DAT", fuzz::Input());
  FUZZ_CHECK(!disk.open_record(name, 1).is_open() && !disk.open_bytes(name).is_open());
  FUZZ_CHECK(!disk.exists(name) && !disk.find(name) && !disk.remove(name));
  FUZZ_CHECK(!disk.rename(name, "B.DAT") && !disk.rename("A.DAT", name));
  FUZZ_CHECK(directory.entries() == Names{"A.DAT"});
}

// A name the file system takes as one entry of the directory.
bool is_entry_name(std::string_view name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void check_foreign_entry(fuzz::FuzzDirectory& directory, std::string_view name) {
  platform::Disk& disk = directory.disk();
  const std::vector<std::uint8_t> content = {'f', 'o', 'r', 'e', 'i', 'g', 'n'};
  directory.write_file(name, content);
  FUZZ_CHECK(disk.list_dat().empty());
  platform::RecordFile file = disk.open_record("COM.DAT", 4);
  FUZZ_CHECK(file.write(1, fuzz::Input(content).first(4)));
  file.close();
  FUZZ_CHECK(disk.rename("COM.DAT", "KRVCOM.DAT"));
  FUZZ_CHECK(disk.remove("KRVCOM.DAT"));
  FUZZ_CHECK(directory.entries() == Names{std::string(name)});
  FUZZ_CHECK(directory.read_file(name) == content);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  directory.reset();
  std::string_view name(reinterpret_cast<const char*>(data), size);
  if (platform::is_dos_name(name)) {
    check_accepted_form(name);
    check_accepted_on_disk(directory, name);
  } else {
    check_refused_on_disk(directory, name);
    directory.reset();
    if (is_entry_name(name)) check_foreign_entry(directory, name);
  }
  FUZZ_CHECK(directory.nothing_outside_root());
  return 0;
}
