/*
 * Builds the on-now list in two steps: the broadcasts on the air come from the database first,
 * then a path verdict is added for each. Both vectors share one index, so the paths hold only
 * until on_air changes.
 */
#include "wv/on_now_list.hpp"

#include "wv/on_air.hpp"

namespace wv {

OnNowList list_on_now(platform::Disk& disk, const platform::UtcTime& now) {
  OnNowList list;
  list.database_found = on_air_in_database(disk, now, list.on_air, list.database_records);
  return list;
}

void predict_paths(OnNowList& list, const PathSettings& settings) {
  PathPredictor predictor(settings);
  predict_paths(list, predictor);
}

void predict_paths(OnNowList& list, PathPredictor& predictor) {
  list.paths.clear();
  list.paths.reserve(list.on_air.size());
  for (const common::BroadcastRecord& record : list.on_air) {
    list.paths.push_back(predictor.verdict(record));
  }
}

std::vector<std::size_t> shown_rows(const OnNowList& list, bool only_open) {
  std::vector<std::size_t> rows;
  rows.reserve(list.on_air.size());
  for (std::size_t i = 0; i < list.on_air.size(); ++i) {
    // Without predictions paths is shorter than on_air, so a broadcast with no verdict counts as
    // not open.
    bool open = i < list.paths.size() && list.paths[i].state == PathState::open;
    if (!only_open || open) rows.push_back(i);
  }
  return rows;
}

}  // namespace wv
