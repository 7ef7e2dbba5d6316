#pragma once
// One update-file record holds up to ten frequencies of one broadcast. Schedule lines that
// differ only in their frequency (same station, country, time, days, language, target and
// remarks) are merged into one record, in the order of their first line; a frequency that
// a record already holds is not repeated. The merger keeps, per record, one copy of the
// fields its lines share and the texts of its frequencies, nothing of the lines themselves,
// so that a schedule can be read a line at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "sked2dbf/schedule_line.hpp"

namespace sked2dbf {

constexpr std::size_t frequencies_per_record = 10;

// One record: the shared fields of its first line, each ended by a line feed (no field
// holds one), then the kHz text of each frequency, ended the same way.
struct MergedBroadcast {
  std::string text;
  std::uint32_t shared_size = 0;  // bytes of `text` that hold the shared fields
  std::uint8_t frequency_count = 0;
};

// The shared fields of the record's lines, pointing into the record; the frequency, the
// persistence code and the dates are empty.
ScheduleEntry shared_entry(const MergedBroadcast& record);
// The kHz texts of the record's frequencies, in the order of their lines.
std::vector<std::string_view> frequency_texts(const MergedBroadcast& record);

class BroadcastMerger {
 public:
  BroadcastMerger();
  BroadcastMerger(const BroadcastMerger&) = delete;
  BroadcastMerger& operator=(const BroadcastMerger&) = delete;

  // Adds the entry's frequency to the open record of its broadcast, or opens one.
  void add(const ScheduleEntry& entry);
  // The records, in the order of their first line; the merger is empty afterwards.
  std::vector<MergedBroadcast> take_records();

 private:
  // The open records by their shared fields: the set holds record numbers and finds them
  // by the text of the fields, as a record or as a key being looked up.
  struct SharedFieldsHash {
    using is_transparent = void;
    const std::vector<MergedBroadcast>* records;
    std::size_t operator()(std::string_view shared) const;
    std::size_t operator()(std::uint32_t record) const;
  };
  struct SameSharedFields {
    using is_transparent = void;
    const std::vector<MergedBroadcast>* records;
    std::string_view shared(std::string_view key) const { return key; }
    std::string_view shared(std::uint32_t record) const;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return shared(a) == shared(b);
    }
  };

  std::vector<MergedBroadcast> records_;
  std::unordered_set<std::uint32_t, SharedFieldsHash, SameSharedFields> open_;
  std::string key_;  // the shared fields of the entry being added
};

}  // namespace sked2dbf
