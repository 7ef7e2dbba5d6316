#pragma once
// Reading a dBASE III update file: the three header values the conversions use, and the
// records at their offsets. The field descriptors are not read; each conversion takes
// its fields from fixed offsets.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/fixed_text.hpp"
#include "platform/disk.hpp"

namespace dbimport {

struct DbfHeader {
  std::int32_t record_count = 0;   // bytes 4 to 7
  std::int16_t header_length = 0;  // bytes 8 and 9: offset of the first record
  std::int16_t record_length = 0;  // bytes 10 and 11
};

constexpr std::size_t dbf_header_prefix_length = 12;

// From the first 12 bytes of the file.
DbfHeader decode_dbf_header(common::Bytes bytes);
// Opens the file for byte reads (creating it, empty, when missing), reads the header and
// closes it again. A missing or short file reads as zeros.
DbfHeader read_dbf_header(platform::Disk& disk, std::string_view name);

// File offset of byte 1 of record k (counted from 0), the byte after its deletion flag.
std::int64_t record_data_offset(const DbfHeader& header, std::int64_t k);

// How many of the header's records the loop visits. A record whose first byte lies beyond
// the end of the file (or before its start) reads as zero bytes and gives nothing, and so
// does every record after it, so the loop ends there instead of running on through a
// record_count that the file does not hold. A record length of 0 puts every record at the
// same place; the loop then visits at most one record per byte of the file from there on,
// so that a header with a huge count and no length ends as fast as one of 1-byte records.
std::int64_t records_to_visit(const DbfHeader& header, std::int64_t file_size);

// Why the update file cannot be converted as its header describes it, as the end of a
// message after the file's name; nothing when it can. The file could not be opened (it
// is refused: a symlink, FIFO, device or case twin), the record count is below 0, or,
// for a file with records: a record is shorter than its deletion flag and the `width`
// bytes the conversion reads, the header runs past the end of the file, or the file
// cannot hold the records the header counts.
std::optional<std::string> update_file_fault(const platform::ByteFile& file,
                                             const DbfHeader& header, std::size_t width);

// The `width` characters of a record's field at `offset`, counted from 1 as the field
// tables of the conversions give it; a view of the record's bytes.
std::string_view dbf_field(common::Bytes record, std::size_t offset, std::size_t width);

// Reads, in order, the `width` bytes from offset 1 of every record to visit and hands
// them to `convert`. The file is read in large blocks, not record by record.
void for_each_record(const platform::ByteFile& file, const DbfHeader& header, std::size_t width,
                     const std::function<void(common::Bytes)>& convert);

}  // namespace dbimport
