/*
 * Decodes the header of a dBASE update file, judges it and walks the records. The three decoded
 * values drive the rest: update_file_fault compares them with the file's size and the width a
 * conversion reads, and for_each_record computes the offsets from them. They are signed and used
 * as they stand, so records_to_visit bounds the loop for zero and negative lengths too.
 */
#include "dbimport/dbf_file.hpp"

#include <algorithm>
#include <array>

#include "platform/block_reader.hpp"

namespace dbimport {

DbfHeader decode_dbf_header(common::Bytes bytes) {
  DbfHeader header;
  header.record_count = common::read_int32(bytes, 4);
  header.header_length = common::read_int16(bytes, 8);
  header.record_length = common::read_int16(bytes, 10);
  return header;
}

DbfHeader read_dbf_header(platform::Disk& disk, std::string_view name) {
  platform::ByteFile file = disk.open_bytes(name);
  std::array<std::uint8_t, dbf_header_prefix_length> bytes{};
  file.read(0, bytes);
  return decode_dbf_header(bytes);
}

std::int64_t record_data_offset(const DbfHeader& header, std::int64_t k) {
  // With a header of 1794 and records of 359 bytes, record 0 gives 1795 and record 1 gives 2154.
  return header.header_length + 1 + k * header.record_length;
}

std::int64_t records_to_visit(const DbfHeader& header, std::int64_t file_size) {
  std::int64_t count = std::max<std::int64_t>(header.record_count, 0);
  std::int64_t first = record_data_offset(header, 0);
  std::int64_t length = header.record_length;
  // Rounding up counts a record that has only its first byte in the file: from 101, length 10,
  // size 125, (24 + 9) / 10 gives 3.
  if (length > 0) {
    // Records k with first + k * length < file_size.
    std::int64_t in_file = first >= file_size ? 0 : (file_size - first + length - 1) / length;
    return std::min(count, in_file);
  }
  if (length < 0) {
    // Records k with first + k * length >= 0.
    std::int64_t in_file = first < 0 ? 0 : first / -length + 1;
    return std::min(count, in_file);
  }
  // Every record at the same place: no more of them than records of one byte would give.
  std::int64_t in_file = first < 0 || first >= file_size ? 0 : file_size - first;
  return std::min(count, in_file);
}

namespace {

// The fault of update_file_fault, without what it means for the import.
std::optional<std::string> update_file_reason(const platform::ByteFile& file,
                                              const DbfHeader& header, std::size_t width) {
  // Must come first: a header of zeros would otherwise pass below as a file without records.
  if (!file.is_open()) return "cannot be read (" + file.last_error() + ")";
  if (header.record_count < 0) return "has a record count below 0";
  if (header.record_count == 0) return std::nullopt;
  std::int64_t size = file.size();
  // The extra byte is the deletion flag, so a width of 135 needs records of 136.
  if (header.record_length < static_cast<std::int64_t>(width) + 1) {
    return "has records of " + std::to_string(header.record_length) + " bytes, too short";
  }
  if (header.header_length < 0 || header.header_length > size) {
    return "has a header past the end of the file";
  }
  // Widened to 64 bits, since a large count times the length can overflow an int.
  if (std::int64_t{header.record_count} * header.record_length > size - header.header_length) {
    return "cannot hold the " + std::to_string(header.record_count) + " records it counts";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> update_file_fault(const platform::ByteFile& file,
                                             const DbfHeader& header, std::size_t width) {
  std::optional<std::string> reason = update_file_reason(file, header, width);
  if (reason) *reason += "; nothing imported";
  return reason;
}

std::string_view dbf_field(common::Bytes record, std::size_t offset, std::size_t width) {
  // Offset 1 is the first byte of record, as the flag is not part of it. Nothing is checked here:
  // offset - 1 + width must stay within the record.
  return std::string_view(reinterpret_cast<const char*>(record.data() + offset - 1), width);
}

void for_each_record(const platform::ByteFile& file, const DbfHeader& header, std::size_t width,
                     const std::function<void(common::Bytes)>& convert) {
  platform::BlockReader reader(file);
  std::int64_t count = records_to_visit(header, file.size());
  // The bytes read start after the deletion flag, so convert gets records marked as deleted like
  // any others and cannot tell them apart.
  for (std::int64_t k = 0; k < count; ++k)
    convert(reader.read(record_data_offset(header, k), width));
}

}  // namespace dbimport
