// sked2dbf's reading of a schedule: arbitrary bytes, in each encoding. A file is either
// refused whole or gives records of one to ten valid entries, each of whose update-file
// rows is one 359-byte record, with times of four digits, frequency fields whose first five
// characters read as a number above 0 (so that dbimport converts them) and no control
// character in any text field.
#include <string>

#include "common/dbf_writer.hpp"
#include "common/numbers.hpp"
#include "sked2dbf/schedule_conversion.hpp"
#include "sked2dbf/sw_update_row.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

bool all_digits(std::string_view text) {
  return text.size() == 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void check_row(const dbf::Row& row) {
  const dbf::Layout& layout = dbf::sw_update_layout();
  std::string record;
  dbf::append_record(record, layout, row);
  FUZZ_CHECK(record.size() == static_cast<std::size_t>(dbf::record_length(layout)));
  for (char c : record) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
  int first_frequency = dbf::field_offset(layout, "FREQ1");
  FUZZ_CHECK(common::numeric_value(std::string_view(record).substr(
                 static_cast<std::size_t>(first_frequency), 5)) > 0);
}

void check_conversion(std::string_view bytes, sked2dbf::TextEncoding encoding) {
  sked2dbf::FilterOptions filter;
  std::size_t problems = 0;
  sked2dbf::ScheduleConversion result = sked2dbf::convert_schedule(
      bytes, encoding, filter, [&problems](const sked2dbf::LineProblem&) { ++problems; });
  if (!result.failure.empty()) {
    FUZZ_CHECK(result.records.empty());
    return;
  }
  FUZZ_CHECK(result.counts.lines_read > 0);
  FUZZ_CHECK(problems == result.counts.unreadable);
  dbf::Row row;
  for (const sked2dbf::MergedBroadcast& record : result.records) {
    std::vector<std::string_view> frequencies = sked2dbf::frequency_texts(record);
    FUZZ_CHECK(!frequencies.empty() && frequencies.size() <= sked2dbf::frequencies_per_record);
    FUZZ_CHECK(frequencies.size() == record.frequency_count);
    sked2dbf::ScheduleEntry shared = sked2dbf::shared_entry(record);
    FUZZ_CHECK(all_digits(shared.start_time) && all_digits(shared.end_time));
    for (std::string_view khz : frequencies) {
      double value = common::numeric_value_double(khz);
      FUZZ_CHECK(value >= filter.lowest_khz && value <= filter.highest_khz);
    }
    sked2dbf::fill_sw_update_row(record, result.encoding, row);
    check_row(row);
  }
  // The same bytes in two pieces, cut anywhere, give the same records.
  std::size_t cut = bytes.size() / 3;
  sked2dbf::ScheduleReader reader(encoding, filter, {});
  if (reader.take(bytes.substr(0, cut))) reader.take(bytes.substr(cut));
  sked2dbf::ScheduleConversion pieces = reader.finish();
  FUZZ_CHECK(pieces.failure == result.failure && pieces.records.size() == result.records.size());
  for (std::size_t i = 0; i < pieces.records.size(); ++i) {
    FUZZ_CHECK(pieces.records[i].text == result.records[i].text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes = fuzz::text_of(fuzz::Input(data, size));
  for (auto encoding : {sked2dbf::TextEncoding::detect, sked2dbf::TextEncoding::utf8,
                        sked2dbf::TextEncoding::windows_1252}) {
    check_conversion(bytes, encoding);
  }
  return 0;
}
