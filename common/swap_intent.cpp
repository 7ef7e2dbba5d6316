#include "common/swap_intent.hpp"

#include <algorithm>
#include <sstream>

#include "common/data_set.hpp"
#include "common/fixed_text.hpp"
#include "platform/text.hpp"

namespace common {
namespace {

constexpr std::string_view first_line = "set swap 1";
constexpr std::string_view empty_name = "-";

std::string name_field(const std::string& name) {
  return name.empty() ? std::string(empty_name) : name;
}

// Reads "KEY VALUE" into `value`; false for another key or a missing value.
bool read_named(std::istringstream& lines, std::string_view key, std::string& value) {
  std::string line;
  if (!std::getline(lines, line)) return false;
  std::istringstream fields(line);
  std::string found_key, rest;
  if (!(fields >> found_key >> value) || found_key != key || (fields >> rest)) return false;
  if (value == empty_name) value.clear();
  return is_set_name(value);
}

// The next line as a rename; false when it is the last line or no rename.
bool read_rename(std::istringstream& lines, std::string& line, PlannedRename& rename) {
  if (!std::getline(lines, line) || line == "end") return false;
  std::istringstream fields(line);
  std::string key, rest;
  return fields >> key >> rename.from >> rename.to && !(fields >> rest) && key == "rename" &&
         platform::is_dos_name(rename.from) && platform::is_dos_name(rename.to);
}

bool is_present(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), platform::upper_case(name)) != names.end();
}

// Whether FILENAME.DAT holds `name`; stopped when it cannot be read.
SwapStep set_name_is(platform::Disk& disk, const std::string& name) {
  std::string record;
  if (!read_set_name_record(disk, record)) return SwapStep::stopped;
  return trim_blanks(record) == name ? SwapStep::done : SwapStep::failed;
}

// Whether the file is there, with a lookup that failed told apart.
SwapStep present(const platform::Disk& disk, const std::string& name, bool& there) {
  platform::Presence presence = disk.presence(name);
  there = presence == platform::Presence::present;
  return presence == platform::Presence::unknown ? SwapStep::stopped : SwapStep::done;
}

// Back over the renames, last first: each one that was done goes back. Then the old name.
// A lookup that fails stops the undoing: the record stays for the next start.
bool undo_swap(platform::Disk& disk, const SwapIntent& intent) {
  bool undone = true;
  for (auto rename = intent.renames.rbegin(); rename != intent.renames.rend(); ++rename) {
    bool target_there = false;
    bool source_there = false;
    if (present(disk, rename->to, target_there) == SwapStep::stopped ||
        present(disk, rename->from, source_there) == SwapStep::stopped) {
      return false;
    }
    if (target_there && !source_there) {
      undone = disk.rename(rename->to, rename->from) && undone;
    }
  }
  SwapStep name_kept = set_name_is(disk, intent.name_before);
  if (name_kept == SwapStep::stopped) return false;
  if (name_kept == SwapStep::failed) {
    undone = write_set_name(disk, intent.name_before) && undone;
  }
  return undone && disk.remove_work_file(swap_intent_file);
}

SwapStep finish_swap(platform::Disk& disk, const SwapIntent& intent) {
  if (!write_set_name(disk, intent.name_after)) return SwapStep::failed;
  SwapStep named = set_name_is(disk, intent.name_after);
  if (named != SwapStep::done) return named;
  SwapStep renamed = do_planned_renames(disk, intent.renames);
  if (renamed != SwapStep::done) return renamed;
  return disk.remove_work_file(swap_intent_file) ? SwapStep::done : SwapStep::stopped;
}

}  // namespace

std::string encode_swap_intent(const SwapIntent& intent) {
  std::string text = std::string(first_line) + "\n";
  text += "before " + name_field(intent.name_before) + "\n";
  text += "after " + name_field(intent.name_after) + "\n";
  for (const PlannedRename& rename : intent.renames) {
    text += "rename " + rename.from + " " + rename.to + "\n";
  }
  return text + "end\n";
}

std::optional<SwapIntent> decode_swap_intent(std::string_view text) {
  if (!text.ends_with("\nend\n")) return std::nullopt;
  std::istringstream lines{std::string(text)};
  std::string line;
  SwapIntent intent;
  if (!std::getline(lines, line) || line != first_line) return std::nullopt;
  if (!read_named(lines, "before", intent.name_before)) return std::nullopt;
  if (!read_named(lines, "after", intent.name_after)) return std::nullopt;
  PlannedRename rename;
  while (read_rename(lines, line, rename)) intent.renames.push_back(rename);
  if (line != "end" || std::getline(lines, line)) return std::nullopt;
  return intent;
}

std::optional<std::vector<PlannedRename>> plan_renames(
    const platform::Disk& disk, const std::vector<PlannedRename>& candidates) {
  std::vector<std::string> present;
  for (const PlannedRename& rename : candidates) {
    for (const std::string& name : {rename.from, rename.to}) {
      platform::Presence presence = disk.presence(name);
      if (presence == platform::Presence::unknown) return std::nullopt;
      if (presence == platform::Presence::present && !is_present(present, name)) {
        present.push_back(platform::upper_case(name));
      }
    }
  }
  std::vector<PlannedRename> planned;
  for (const PlannedRename& rename : candidates) {
    if (!is_present(present, rename.from) || is_present(present, rename.to)) continue;
    std::erase(present, platform::upper_case(rename.from));
    present.push_back(platform::upper_case(rename.to));
    planned.push_back(rename);
  }
  return planned;
}

SwapStep do_planned_renames(platform::Disk& disk, const std::vector<PlannedRename>& renames) {
  for (const PlannedRename& rename : renames) {
    bool source_there = false;
    bool target_there = false;
    if (present(disk, rename.from, source_there) == SwapStep::stopped ||
        present(disk, rename.to, target_there) == SwapStep::stopped) {
      return SwapStep::stopped;
    }
    if (source_there && !target_there && !disk.rename(rename.from, rename.to)) {
      return SwapStep::failed;
    }
  }
  return SwapStep::done;
}

SwapStep carry_out_swap(platform::Disk& disk, const SwapIntent& intent) {
  if (!disk.write_work_file(swap_intent_file, encode_swap_intent(intent))) return SwapStep::failed;
  // A write that fails changes nothing: FILENAME.DAT still names the set in use.
  if (!write_set_name(disk, intent.name_after)) {
    return disk.remove_work_file(swap_intent_file) ? SwapStep::failed : SwapStep::stopped;
  }
  SwapStep step = finish_swap(disk, intent);
  if (step != SwapStep::failed) return step;
  // The reason of the failure is what the user is told, not that of the undoing.
  std::string reason = disk.last_error();
  bool undone = undo_swap(disk, intent);
  disk.note_failure(reason);
  return undone ? SwapStep::failed : SwapStep::stopped;
}

SwapRecovery finish_interrupted_swap(platform::Disk& disk) {
  platform::WorkFileText text = disk.read_work_file(swap_intent_file);
  if (text.presence == platform::Presence::absent) return SwapRecovery::none;
  // A record that cannot be read is no record that is not there.
  if (text.presence == platform::Presence::unknown) return SwapRecovery::stuck;
  std::optional<SwapIntent> intent = decode_swap_intent(text.text);
  // FILENAME.DAT is written only after the record is whole on the disk, so a torn record
  // means nothing has changed yet.
  if (!intent) {
    return disk.remove_work_file(swap_intent_file) ? SwapRecovery::discarded : SwapRecovery::stuck;
  }
  SwapStep step = finish_swap(disk, *intent);
  if (step == SwapStep::done) return SwapRecovery::finished;
  if (step == SwapStep::stopped) return SwapRecovery::stuck;
  return undo_swap(disk, *intent) ? SwapRecovery::undone : SwapRecovery::stuck;
}

}  // namespace common
