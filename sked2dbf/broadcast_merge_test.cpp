#include "sked2dbf/broadcast_merge.hpp"

#include <gtest/gtest.h>

namespace {

using sked2dbf::MergedBroadcast;
using sked2dbf::ScheduleEntry;

ScheduleEntry broadcast(double khz, std::string_view station = "Radio Lage Landen") {
  ScheduleEntry e;
  e.khz_value = khz;
  e.start_time = "1830";
  e.end_time = "1925";
  e.itu = "HOL";
  e.station = station;
  e.language = "E";
  e.target = "Af";
  e.remarks = "Flevoland";
  return e;
}

TEST(BroadcastMerge, FrequenciesOfOneBroadcastShareARecord) {
  std::vector<ScheduleEntry> entries = {broadcast(6020), broadcast(7000, "Other"), broadcast(9895),
                                        broadcast(11655)};
  EXPECT_EQ(sked2dbf::merge_broadcasts(entries), (std::vector<MergedBroadcast>{{0, 2, 3}, {1}}));
}

TEST(BroadcastMerge, AnyOtherDifferenceKeepsRecordsApart) {
  std::vector<ScheduleEntry> entries(8, broadcast(6020));
  for (std::size_t i = 1; i < entries.size(); ++i)
    entries[i].khz_value = 6020 + 10.0 * static_cast<double>(i);
  entries[1].start_time = "1900";
  entries[2].end_time = "1930";
  entries[3].days = "Sa";
  entries[4].itu = "D";
  entries[5].language = "F";
  entries[6].target = "Eu";
  entries[7].remarks = "Bonaire";
  EXPECT_EQ(sked2dbf::merge_broadcasts(entries).size(), 8u);
}

TEST(BroadcastMerge, TenFrequenciesARecordThenANewOne) {
  std::vector<ScheduleEntry> entries;
  for (int i = 0; i < 23; ++i) entries.push_back(broadcast(6000 + 5 * i));
  std::vector<MergedBroadcast> records = sked2dbf::merge_broadcasts(entries);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].size(), 10u);
  EXPECT_EQ(records[1].size(), 10u);
  EXPECT_EQ(records[2], (MergedBroadcast{20, 21, 22}));
}

TEST(BroadcastMerge, ARepeatedFrequencyIsNotRepeated) {
  std::vector<ScheduleEntry> entries = {broadcast(6020), broadcast(6020), broadcast(9895)};
  EXPECT_EQ(sked2dbf::merge_broadcasts(entries), (std::vector<MergedBroadcast>{{0, 2}}));
}

}  // namespace
