#pragma once
// A swap of data sets that a crash cannot leave half done. Before the first rename the
// swap writes its intent record (the set name before and after, and the renames it will
// do, in order) and syncs it; FILENAME.DAT then gets the new name, the renames follow,
// and the intent record is removed after the last one. A program that finds the record
// finishes the swap, or undoes it when a step cannot be done, before it touches a data
// file: afterwards exactly one set is in use, under the name FILENAME.DAT holds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_set.hpp"
#include "platform/disk.hpp"

namespace common {

// The intent record's file. Its name is no DOS name, so it is never taken for a data file.
constexpr std::string_view swap_intent_file = "SET-SWAP.intent";

struct SwapIntent {
  std::string name_before;  // the set name FILENAME.DAT held, blanks removed
  std::string name_after;   // the set name the swap writes into it
  std::vector<PlannedRename> renames;
  bool operator==(const SwapIntent&) const = default;
};

// One line per value: "set swap 1", "before NAME", "after NAME", "rename FROM TO" for each
// rename, and "end"; an empty name is "-". A record without its last line, with an unknown
// line or with a name that is no set name (a record torn by a crash while it was written)
// decodes as nothing.
std::string encode_swap_intent(const SwapIntent& intent);
std::optional<SwapIntent> decode_swap_intent(std::string_view text);

// The renames of `candidates` that will be done, in order, on the directory as it is now:
// a rename whose source is missing, or whose target exists once the renames before it are
// done, is left out, as the swap itself would skip it. So every planned rename has a
// source that exists and a target that does not at the moment it is done. Nothing when a
// lookup fails: a file that could not be looked up is never planned as missing.
std::optional<std::vector<PlannedRename>> plan_renames(
    const platform::Disk& disk, const std::vector<PlannedRename>& candidates);

// How a swap, or a step of it, went.
enum class SwapStep {
  done,
  failed,   // a write or rename did not work; the swap was undone, the files are as they were
  stopped,  // a lookup or read failed, or the undoing did: the swap stays where it is, with
            // its intent record, and the next program's start finishes or undoes it
};

// Does every planned rename that is not yet done: one whose source is still there and whose
// target is free. A planned rename whose source is gone was done before (its target may
// since have been moved on by a later rename, or be in use again).
SwapStep do_planned_renames(platform::Disk& disk, const std::vector<PlannedRename>& renames);

// Carries out the swap; the disk's last error says why it did not end as done.
SwapStep carry_out_swap(platform::Disk& disk, const SwapIntent& intent);

enum class SwapRecovery {
  none,      // no intent record
  finished,  // an interrupted swap was finished
  undone,    // a step could not be done, so the swap was undone
  discarded, // a torn record: it was written before anything moved
  stuck,     // neither finishing nor undoing worked; the record stays for the next program
};

// What a program does with an intent record it finds.
SwapRecovery finish_interrupted_swap(platform::Disk& disk);

}  // namespace common
