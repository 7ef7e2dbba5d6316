#pragma once
// What the on-now screen lists: the broadcasts of the database in use on the air at a
// time and, with the path column, each one's path verdict.

#include <cstddef>
#include <vector>

#include "common/broadcast_record.hpp"
#include "platform/machine.hpp"
#include "wv/path_column.hpp"

namespace wv {

struct OnNowList {
  bool database_found = false;
  std::size_t database_records = 0;
  std::vector<common::BroadcastRecord> on_air;  // sorted by frequency
  std::vector<PathVerdict> paths;               // one per broadcast on the air
};

// Reads SWDB.DAT and picks what is on the air at `now`.
OnNowList list_on_now(platform::Disk& disk, const platform::UtcTime& now);

// Sets the path verdict of every broadcast of the list for the settings.
void predict_paths(OnNowList& list, const PathSettings& settings);
// The same with a predictor that keeps the paths it has predicted, for a screen that lists
// again within the hour.
void predict_paths(OnNowList& list, PathPredictor& predictor);

// The positions in the list of the broadcasts to show: all, or only the open ones.
std::vector<std::size_t> shown_rows(const OnNowList& list, bool only_open);

}  // namespace wv
