#include "sked2dbf/broadcast_merge.hpp"

#include <string>
#include <unordered_map>

namespace sked2dbf {
namespace {

// Everything of an entry but its frequency; NUL cannot stand in a schedule's text.
std::string shared_fields(const ScheduleEntry& entry) {
  std::string key;
  for (const std::string* field : {&entry.start_time, &entry.end_time, &entry.days, &entry.itu,
                                   &entry.station, &entry.language, &entry.target,
                                   &entry.remarks}) {
    key += *field;
    key += '\0';
  }
  return key;
}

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
  std::unordered_map<std::string, std::size_t> open_record;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    auto [place, is_new] = open_record.try_emplace(shared_fields(entries[index]), records.size());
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
