#include "sked2dbf/broadcast_merge.hpp"

#include <array>
#include <string_view>
#include <unordered_map>

namespace sked2dbf {
namespace {

// Everything of an entry but its frequency.
std::array<std::string_view, 8> shared_fields(const ScheduleEntry& entry) {
  return {entry.start_time, entry.end_time, entry.days,   entry.itu,
          entry.station,    entry.language, entry.target, entry.remarks};
}

struct SharedFieldsHash {
  std::size_t operator()(const ScheduleEntry* entry) const {
    std::size_t hash = 0;
    for (std::string_view field : shared_fields(*entry)) {
      hash = hash * 31 + std::hash<std::string_view>()(field);
    }
    return hash;
  }
};

struct SameSharedFields {
  bool operator()(const ScheduleEntry* a, const ScheduleEntry* b) const {
    return shared_fields(*a) == shared_fields(*b);
  }
};

bool holds_frequency(const MergedBroadcast& record, const std::vector<ScheduleEntry>& entries,
                     const ScheduleEntry& entry) {
  for (std::size_t index : record) {
    if (entries[index].khz_value == entry.khz_value) return true;
  }
  return false;
}

}  // namespace

std::vector<MergedBroadcast> merge_broadcasts(const std::vector<ScheduleEntry>& entries) {
  std::vector<MergedBroadcast> records;
  // The record that a broadcast's next frequency joins while it has room.
  std::unordered_map<const ScheduleEntry*, std::size_t, SharedFieldsHash, SameSharedFields>
      open_record;
  open_record.reserve(entries.size());
  for (std::size_t index = 0; index < entries.size(); ++index) {
    auto [place, is_new] = open_record.try_emplace(&entries[index], records.size());
    if (!is_new) {
      MergedBroadcast& record = records[place->second];
      if (holds_frequency(record, entries, entries[index])) continue;
      if (record.size() < frequencies_per_record) {
        record.push_back(index);
        continue;
      }
      place->second = records.size();
    }
    records.push_back({index});
  }
  return records;
}

}  // namespace sked2dbf
