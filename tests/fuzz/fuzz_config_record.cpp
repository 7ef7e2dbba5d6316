// The configuration record from arbitrary and short bytes: decoding keeps the record's
// bytes, encoding them back changes nothing, and changing the fields that linkmode owns
// changes no other byte. The bytes after the first record give the new field values.
#include <algorithm>
#include <array>

#include "common/config_record.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using common::config_record_length;
using Record = std::array<std::uint8_t, config_record_length>;

// Zero-fills what a short input lacks and cuts a long one at the record length, which gives the
// bytes decode_config is expected to keep for the same input.
Record padded(fuzz::Input input) {
  Record bytes{};
  std::copy_n(input.begin(), std::min(input.size(), bytes.size()), bytes.begin());
  return bytes;
}

bool owned_by_linkmode(std::size_t offset) {
  namespace at = common::config_offset;
  // Each test is a range check in one comparison: the subtraction is unsigned, so an offset before
  // the field wraps to a huge value and fails. For a field at 10, offsets 10 and 11 give 0 and 1,
  // while 9 gives the largest std::size_t.
  return offset - at::set_kind < 2 || offset - at::alt_mode < 2 || offset - at::time_delay < 2 ||
         offset - at::ctrl_signals < 20;
}

void check_round_trip(const Record& bytes, const common::ConfigRecord& record) {
  FUZZ_CHECK(record.bytes == bytes);
  FUZZ_CHECK(common::encode_config(record) == bytes);
  FUZZ_CHECK(record.receiver_latitude.size() == 10 && record.receiver_longitude.size() == 10);
  FUZZ_CHECK(record.tune_prefix.size() == 11 && record.ctrl_signals.size() == 20);
}

// The edits go into a by-value copy, so the caller's record is still unedited when
// check_shared_copy uses it. Encoding must write the four changed fields over the kept bytes, and
// a second decode must give them back.
void check_linkmode_edit(const Record& bytes, common::ConfigRecord record, fuzz::Input rest) {
  common::ConfigRecord values = common::decode_config(rest);
  // Up to 40 bytes, twice the field's 20, so that encoding meets texts to cut as well as texts to
  // fill out.
  std::string ctrl_signals = fuzz::text_of(rest.first(std::min<std::size_t>(rest.size(), 40)));
  record.set_kind = values.set_kind;
  record.alt_mode = values.alt_mode;
  record.time_delay = values.time_delay;
  record.ctrl_signals = ctrl_signals;
  Record edited = common::encode_config(record);
  for (std::size_t offset = 0; offset < edited.size(); ++offset) {
    if (!owned_by_linkmode(offset)) FUZZ_CHECK(edited[offset] == bytes[offset]);
  }
  common::ConfigRecord back = common::decode_config(edited);
  FUZZ_CHECK(back.ctrl_signals == common::fixed_text(ctrl_signals, 20));
  FUZZ_CHECK(back.set_kind == values.set_kind && back.alt_mode == values.alt_mode &&
             back.time_delay == values.time_delay);
}

void check_shared_copy(const common::ConfigRecord& from, const common::ConfigRecord& original) {
  common::ConfigRecord to = original;
  common::copy_shared_fields(from, to);
  for (std::size_t offset = 0; offset < to.bytes.size(); ++offset) {
    bool per_set =
        std::any_of(common::per_set_field_offsets.begin(), common::per_set_field_offsets.end(),
                    [offset](std::size_t field) { return offset - field < 2; });
    // The target began as a copy of original, so its per-set fields must be untouched and every
    // other byte must come from the source.
    FUZZ_CHECK(to.bytes[offset] == (per_set ? original.bytes[offset] : from.bytes[offset]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  Record bytes = padded(input);
  common::ConfigRecord record = common::decode_config(input);
  check_round_trip(bytes, record);
  // A 181-byte copy made by dbselect reads as the same record.
  std::array<std::uint8_t, common::config_copy_length> copy{};
  std::copy(bytes.begin(), bytes.end(), copy.begin());
  FUZZ_CHECK(common::decode_config(copy).bytes == bytes);
  // The clamp keeps subspan within the input. An input no longer than one record leaves rest
  // empty, and the new field values are then those of an all-zero record.
  fuzz::Input rest = input.subspan(std::min(input.size(), bytes.size()));
  check_linkmode_edit(bytes, record, rest);
  check_shared_copy(common::decode_config(rest), record);
  return 0;
}
