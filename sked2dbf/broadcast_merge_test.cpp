/*
 * Tests the merging of schedule entries by feeding small hand-made lists to a merger and checking
 * the records it gives back. One helper builds entries that are alike except for the frequency
 * and, if asked, the station; another turns records into lists of kHz texts that compare easily.
 * The entries only view their strings, so the tests keep the kHz strings in an array or vector
 * that lives through the adding.
 */
#include "sked2dbf/broadcast_merge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sked2dbf::BroadcastMerger;
using sked2dbf::MergedBroadcast;
using sked2dbf::ScheduleEntry;

// An entry whose kHz text points into `khz`, which must outlive it.
ScheduleEntry broadcast(const std::string& khz, std::string_view station = "Radio Lage Landen") {
  ScheduleEntry e;
  e.khz = khz;
  e.khz_value = std::stod(khz);
  e.start_time = "1830";
  e.end_time = "1925";
  e.itu = "HOL";
  e.station = station;
  e.language = "E";
  e.target = "Af";
  e.remarks = "Flevoland";
  return e;
}

// The frequencies of each record, as "6020 9895".
std::vector<std::string> frequencies_of(const std::vector<MergedBroadcast>& records) {
  // The lists own their characters, so they stay valid when the records passed in were a
  // temporary.
  std::vector<std::string> lists;
  for (const MergedBroadcast& record : records) {
    std::string list;
    for (std::string_view khz : sked2dbf::frequency_texts(record)) {
      if (!list.empty()) list += ' ';
      list += khz;
    }
    lists.push_back(list);
  }
  return lists;
}

TEST(BroadcastMerge, FrequenciesOfOneBroadcastShareARecord) {
  const std::string khz[] = {"6020", "7000", "9895", "11655"};
  BroadcastMerger merger;
  merger.add(broadcast(khz[0]));
  // Placed between lines of the first broadcast, to show that 9895 and 11655 still join the
  // earlier record and that records keep the order of their first lines.
  merger.add(broadcast(khz[1], "Other"));
  merger.add(broadcast(khz[2]));
  merger.add(broadcast(khz[3]));
  std::vector<MergedBroadcast> records = merger.take_records();
  EXPECT_EQ(frequencies_of(records), (std::vector<std::string>{"6020 9895 11655", "7000"}));
  ScheduleEntry shared = sked2dbf::shared_entry(records[1]);
  EXPECT_EQ(shared.station, "Other");
  EXPECT_EQ(shared.start_time, "1830");
  EXPECT_EQ(shared.end_time, "1925");
  EXPECT_EQ(shared.itu, "HOL");
  EXPECT_EQ(shared.language, "E");
  EXPECT_EQ(shared.target, "Af");
  EXPECT_EQ(shared.remarks, "Flevoland");
  // The helper sets no days, so this checks that an empty field keeps its place and does not shift
  // the ones after it.
  EXPECT_EQ(shared.days, "");
}

TEST(BroadcastMerge, AnyOtherDifferenceKeepsRecordsApart) {
  std::vector<std::string> khz;
  for (int i = 0; i < 8; ++i) khz.push_back(std::to_string(6020 + 10 * i));
  std::vector<ScheduleEntry> entries;
  // Starts only once `khz` is complete: growing the vector could move the strings that the entries
  // point into.
  for (const std::string& k : khz) entries.push_back(broadcast(k));
  // Entry 0 stays as built; each of the others differs from it in one shared field besides its
  // frequency, so a field left out of the key would give fewer than 8 records.
  entries[1].start_time = "1900";
  entries[2].end_time = "1930";
  entries[3].days = "Sa";
  entries[4].itu = "D";
  entries[5].language = "F";
  entries[6].target = "Eu";
  entries[7].remarks = "Bonaire";
  BroadcastMerger merger;
  for (const ScheduleEntry& entry : entries) merger.add(entry);
  EXPECT_EQ(merger.take_records().size(), 8u);
}

// Fields are kept apart: "AB" + "C" is not "A" + "BC".
TEST(BroadcastMerge, FieldsDoNotRunIntoEachOther) {
  const std::string khz[] = {"6020", "9895"};
  ScheduleEntry first = broadcast(khz[0]), second = broadcast(khz[1]);
  // Joined without separators, both pairs would read "AfElevoland" and the two entries would
  // merge.
  first.target = "AfE";
  first.remarks = "levoland";
  second.target = "Af";
  second.remarks = "Elevoland";
  BroadcastMerger merger;
  merger.add(first);
  merger.add(second);
  EXPECT_EQ(merger.take_records().size(), 2u);
}

TEST(BroadcastMerge, TenFrequenciesARecordThenANewOne) {
  std::vector<std::string> khz;
  // 6000 to 6110 in steps of 5: ten fill the first record, 6050 to 6095 the second, and 6100, 6105
  // and 6110 open the third, which then also takes the repeated 6000.
  for (int i = 0; i < 23; ++i) khz.push_back(std::to_string(6000 + 5 * i));
  BroadcastMerger merger;
  for (const std::string& k : khz) merger.add(broadcast(k));
  merger.add(broadcast(khz[0]));  // held by the first record, which is full now
  std::vector<MergedBroadcast> records = merger.take_records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].frequency_count, 10u);
  EXPECT_EQ(records[1].frequency_count, 10u);
  EXPECT_EQ(frequencies_of(records)[2], "6100 6105 6110 6000");
}

TEST(BroadcastMerge, ARepeatedFrequencyIsNotRepeated) {
  // The second text differs but has the same value; the text that came first is the one kept.
  const std::string khz[] = {"6020", "6020.0", "9895"};
  BroadcastMerger merger;
  for (const std::string& k : khz) merger.add(broadcast(k));
  EXPECT_EQ(frequencies_of(merger.take_records()), (std::vector<std::string>{"6020 9895"}));
}

}  // namespace
