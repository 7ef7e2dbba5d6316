/*
 * Gathers schedule entries into records by a text key: the eight shared fields, each ended by a
 * line feed, start the record's text, and kHz texts follow. A set of record numbers, hashed and
 * compared through that leading text, finds the record still open for a broadcast. Adding looks
 * the key up, then drops a repeat, appends to the open record or starts a new one. The reading
 * functions walk the same text back by its line feeds, so writer and readers must agree on the
 * field order.
 */
#include "sked2dbf/broadcast_merge.hpp"

#include <array>
#include <charconv>
#include <functional>

namespace sked2dbf {
namespace {

constexpr char field_end = '\n';
constexpr std::size_t shared_field_count = 8;

// Everything of an entry but its frequency that goes into the record.
std::array<std::string_view, shared_field_count> shared_fields(const ScheduleEntry& entry) {
  return {entry.start_time, entry.end_time, entry.days,   entry.itu,
          entry.station,    entry.language, entry.target, entry.remarks};
}

std::string_view shared_text(const MergedBroadcast& record) {
  return std::string_view(record.text).substr(0, record.shared_size);
}

// The field that starts at `at`, moving past its end.
std::string_view next_field(std::string_view text, std::size_t& at) {
  // The field must have its line feed: without one, `end` is npos and `end + 1` wraps to 0,
  // sending a caller's loop back to the start of the text.
  std::size_t end = text.find(field_end, at);
  std::string_view field = text.substr(at, end - at);
  at = end + 1;
  return field;
}

// Text that does not start with a number gives 0, since from_chars then leaves `value` as it was.
double khz_value(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Compares by value, not by text, so 6020.0 matches a stored 6020.
bool holds_frequency(const MergedBroadcast& record, double khz) {
  std::string_view text = record.text;
  for (std::size_t at = record.shared_size; at < text.size();) {
    if (khz_value(next_field(text, at)) == khz) return true;
  }
  return false;
}

void add_frequency(MergedBroadcast& record, std::string_view khz) {
  record.text += khz;
  record.text += field_end;
  ++record.frequency_count;
}

}  // namespace

// The pointers below must stand in the order of shared_fields, or the fields come back swapped.
ScheduleEntry shared_entry(const MergedBroadcast& record) {
  std::string_view text = shared_text(record);
  std::size_t at = 0;
  ScheduleEntry entry;
  for (std::string_view* field : {&entry.start_time, &entry.end_time, &entry.days, &entry.itu,
                                  &entry.station, &entry.language, &entry.target, &entry.remarks}) {
    *field = next_field(text, at);
  }
  return entry;
}

std::vector<std::string_view> frequency_texts(const MergedBroadcast& record) {
  std::string_view text = record.text;
  std::vector<std::string_view> texts;
  texts.reserve(record.frequency_count);
  for (std::size_t at = record.shared_size; at < text.size();) {
    texts.push_back(next_field(text, at));
  }
  return texts;
}

std::size_t BroadcastMerger::SharedFieldsHash::operator()(std::string_view shared) const {
  return std::hash<std::string_view>()(shared);
}

// Must hash the same text as the key overload, or a lookup by key would miss its record.
std::size_t BroadcastMerger::SharedFieldsHash::operator()(std::uint32_t record) const {
  return (*this)(shared_text((*records)[record]));
}

std::string_view BroadcastMerger::SameSharedFields::shared(std::uint32_t record) const {
  return shared_text((*records)[record]);
}

BroadcastMerger::BroadcastMerger()
    : open_(0, SharedFieldsHash{&records_}, SameSharedFields{&records_}) {}

void BroadcastMerger::add(const ScheduleEntry& entry) {
  key_.clear();
  for (std::string_view field : shared_fields(entry)) {
    key_ += field;
    key_ += field_end;
  }
  auto open = open_.find(std::string_view(key_));
  if (open != open_.end()) {
    MergedBroadcast& record = records_[*open];
    // Only the open record is searched, so a frequency held by a closed one can appear again in a
    // later record.
    if (holds_frequency(record, entry.khz_value)) return;
    if (record.frequency_count < frequencies_per_record) {
      add_frequency(record, entry.khz);
      return;
    }
    // The full record is closed; the broadcast's next frequencies open another.
    open_.erase(open);
  }
  MergedBroadcast record;
  record.text = key_;
  record.shared_size = static_cast<std::uint32_t>(key_.size());
  add_frequency(record, entry.khz);
  // The record goes in before its number, because inserting the number hashes the text found at
  // that index.
  records_.push_back(std::move(record));
  open_.insert(static_cast<std::uint32_t>(records_.size() - 1));
}

std::vector<MergedBroadcast> BroadcastMerger::take_records() {
  open_.clear();
  std::vector<MergedBroadcast> records = std::move(records_);
  // A moved-from vector has no promised contents; clearing makes it surely empty for the next add.
  records_.clear();
  return records;
}

}  // namespace sked2dbf
