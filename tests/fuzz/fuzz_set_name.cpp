// Set names, from an arbitrary FILENAME.DAT and from the whole input taken as a name. The
// name read is trimmed and at most four characters; a name accepted by is_set_name has
// no path separator, dot, blank, control or non-ASCII character, and storing the set in
// use under it and bringing it back moves exactly the four files, inside the directory,
// with their contents. A refused name renames and creates nothing.
#include <algorithm>

#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "common/swap_intent.hpp"
#include "platform/text.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using Names = std::vector<std::string>;

void make_set_in_use(fuzz::FuzzDirectory& directory) {
  for (std::string_view file : common::data_set_files) {
    directory.write_file(
        file, fuzz::Input(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  }
}

Names set_files(std::string_view prefix) {
  Names names;
  for (std::string_view file : common::data_set_files)
    names.push_back(std::string(prefix) + std::string(file));
  std::sort(names.begin(), names.end());
  return names;
}

// Does the renames of a store or a bring as a swap plans them; how many were done.
int rename_planned(platform::Disk& disk, const std::vector<common::PlannedRename>& renames) {
  std::vector<common::PlannedRename> planned = common::plan_renames(disk, renames).value();
  if (common::do_planned_renames(disk, planned) != common::SwapStep::done) return -1;
  return static_cast<int>(planned.size());
}

void check_accepted_name(fuzz::FuzzDirectory& directory, std::string_view name) {
  std::string prefix = common::trim_blanks(name);
  FUZZ_CHECK(prefix.size() <= 4);
  for (char c : prefix) {
    auto byte = static_cast<unsigned char>(c);
    FUZZ_CHECK(byte > ' ' && byte < 0x7F && c != '/' && c != '\\' && c != '.');
  }
  platform::Disk& disk = directory.disk();
  int moved = prefix.empty() ? 0 : 4;
  FUZZ_CHECK(rename_planned(disk, common::store_renames(name)) == moved);
  FUZZ_CHECK(directory.entries() == set_files(platform::upper_case(prefix)));
  FUZZ_CHECK(rename_planned(disk, common::bring_renames(name)) == moved);
  FUZZ_CHECK(directory.entries() == set_files(""));
  for (std::string_view file : common::data_set_files) {
    std::vector<std::uint8_t> content = directory.read_file(file);
    FUZZ_CHECK(std::string(content.begin(), content.end()) == file);
  }
}

void check_refused_name(fuzz::FuzzDirectory& directory, std::string_view name) {
  platform::Disk& disk = directory.disk();
  FUZZ_CHECK(rename_planned(disk, common::store_renames(name)) == 0);
  FUZZ_CHECK(rename_planned(disk, common::bring_renames(name)) == 0);
  FUZZ_CHECK(!common::create_data_set(disk, name));
  FUZZ_CHECK(directory.entries() == set_files(""));
}

void check_name(fuzz::FuzzDirectory& directory, std::string_view name) {
  directory.reset();
  make_set_in_use(directory);
  if (common::is_set_name(name)) {
    check_accepted_name(directory, name);
  } else {
    check_refused_name(directory, name);
  }
  FUZZ_CHECK(directory.nothing_outside_root());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  fuzz::Input input(data, size);
  directory.reset();
  directory.write_file(common::set_name_file, input);
  std::string name = common::read_set_name(directory.disk());
  FUZZ_CHECK(name.size() <= 4 && name == common::trim_blanks(name));
  FUZZ_CHECK(name.find('\0') == std::string::npos);
  check_name(directory, name);
  check_name(directory, fuzz::text_of(input));
  return 0;
}
