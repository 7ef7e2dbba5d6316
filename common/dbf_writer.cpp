/*
 * Builds the bytes of dBASE III tables from a layout and rows, and reads rows from bar-separated
 * text. Header length, record length, field offsets and the width of each value are all computed
 * from the layout, so a header and its records agree only when both are written with the same one.
 * A whole table is encoded through the stream functions, which must be called in the order header,
 * records, end mark when used singly. Parsing takes the order of the columns from the first usable
 * line and places the values of later lines by it.
 */
#include "common/dbf_writer.hpp"

#include <algorithm>
#include <ostream>
#include <span>
#include <sstream>

#include "common/update_layouts.hpp"

namespace dbf {
namespace {

constexpr std::uint8_t dbase3_version = 0x03;
constexpr std::uint8_t header_terminator = 0x0D;
constexpr int header_fixed_length = 32;
constexpr int descriptor_length = 32;
// dBASE III PLUS follows the terminator with one 0x00 byte and counts it in the header.
constexpr int terminator_length = 2;

// The layout of an update file's table: a numbered field becomes NAME1 to NAMEcount.
Layout layout_of(std::span<const common::UpdateField> fields) {
  Layout layout;
  for (const common::UpdateField& field : fields) {
    std::string name(field.name);
    int width = static_cast<int>(field.width);
    // A count of 1 keeps the bare name, while a field X with count 3 becomes X1, X2 and X3. A
    // count of 0 adds no field.
    if (field.count == 1) {
      layout.fields.push_back({name, 'C', width});
      continue;
    }
    for (std::size_t i = 1; i <= field.count; ++i) {
      layout.fields.push_back({name + std::to_string(i), 'C', width});
    }
  }
  return layout;
}

// Low byte first: 1794 is 0x0702 and is stored as 02 07. The bytes must already exist in the
// string, since indexing does not lengthen it.
void put_int16(std::string& out, std::size_t offset, int value) {
  out[offset] = static_cast<char>(value & 0xFF);
  out[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put_int32(std::string& out, std::size_t offset, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) out[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::string descriptor(const Field& field) {
  std::string bytes(descriptor_length, '\0');
  // At most 10 characters are copied, so byte 10 stays zero and ends the name before the type at
  // byte 11. The zeros the string starts with fill up a shorter name.
  std::copy_n(field.name.begin(), std::min<std::size_t>(field.name.size(), 10), bytes.begin());
  bytes[11] = field.type;
  // The width has a single byte here, so a field can be at most 255 wide.
  bytes[16] = static_cast<char>(field.width);
  return bytes;
}

std::vector<std::string> split_bars(std::string_view line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = line.find('|', start);
    // At the last part bar is npos, and substr cuts the oversized length to the end of the line. A
    // bar at the very end leaves start equal to the size, which substr accepts, so "A|" gives "A"
    // and an empty part.
    parts.emplace_back(line.substr(start, bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// Column i of the text goes to field columns[i] of the layout; -1 is the deletion mark.
constexpr int deleted_column = -1;

bool parse_header(const Layout& layout, std::string_view line, std::vector<int>& columns,
                  std::string& error) {
  for (const std::string& name : split_bars(line)) {
    if (name == "DELETED") {
      columns.push_back(deleted_column);
      continue;
    }
    // The name must match exactly, including case and any blanks around it.
    int index = field_index(layout, name);
    if (index < 0) {
      error = "unknown field name: " + name;
      return false;
    }
    columns.push_back(index);
  }
  return true;
}

bool parse_row(const Layout& layout, std::string_view line, const std::vector<int>& columns,
               std::vector<Row>& rows, std::string& error) {
  std::vector<std::string> values = split_bars(line);
  // This must come before the loop, which indexes columns by the position of the value. Fewer
  // values than names are accepted, and the fields left over stay empty.
  if (values.size() > columns.size()) {
    error = "more values than field names: " + std::string(line);
    return false;
  }
  Row row;
  // Sized by the layout and not by the line, so that fields the header line does not name have
  // their place too.
  row.values.resize(layout.fields.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (columns[i] == deleted_column) {
      // Only a value of exactly "*" marks the row deleted.
      row.deleted = values[i] == "*";
    } else {
      row.values[static_cast<std::size_t>(columns[i])] = values[i];
    }
  }
  rows.push_back(std::move(row));
  return true;
}

}  // namespace

const Layout& sw_update_layout() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Layout layout = layout_of(common::sw_update_fields);
  return layout;
}

const Layout& wv_update_layout() {
  static const Layout layout = layout_of(common::wv_update_fields);
  return layout;
}

int field_index(const Layout& layout, std::string_view name) {
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    if (layout.fields[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int field_offset(const Layout& layout, std::string_view name) {
  // The deletion flag takes byte 0. With widths 8 and 4 the fields lie at offsets 1 and 9, and
  // record_length gives 13.
  int offset = 1;
  for (const Field& field : layout.fields) {
    if (field.name == name) return offset;
    offset += field.width;
  }
  return -1;
}

int record_length(const Layout& layout) {
  int length = 1;
  for (const Field& field : layout.fields) length += field.width;
  return length;
}

int header_length(const Layout& layout) {
  // For 55 fields this is 32 + 32 * 55 + 2 = 1794.
  return header_fixed_length + descriptor_length * static_cast<int>(layout.fields.size()) +
         terminator_length;
}

bool set_value(const Layout& layout, Row& row, std::string_view name, std::string_view value) {
  int index = field_index(layout, name);
  if (index < 0) return false;
  // A new row has no values yet. Bringing it to the layout's size first makes the index valid and
  // leaves the other fields empty.
  row.values.resize(layout.fields.size());
  row.values[static_cast<std::size_t>(index)] = std::string(value);
  return true;
}

std::string encode_header(const Layout& layout, std::int32_t record_count, Date date,
                          std::uint8_t language_driver) {
  std::string header(header_fixed_length, '\0');
  header[0] = static_cast<char>(dbase3_version);
  // The year is stored as the years since 1900 in one byte, so 1996 becomes 96 and 2000 becomes
  // 100.
  header[1] = static_cast<char>(date.year - 1900);
  header[2] = static_cast<char>(date.month);
  header[3] = static_cast<char>(date.day);
  put_int32(header, 4, record_count);
  put_int16(header, 8, header_length(layout));
  put_int16(header, 10, record_length(layout));
  header[29] = static_cast<char>(language_driver);
  // The descriptors and the two closing bytes must add up to the length header_length gave above,
  // because readers find the first record by that number.
  for (const Field& field : layout.fields) header += descriptor(field);
  header += static_cast<char>(header_terminator);
  // Added as a char, the zero counts as one byte; the string literal "\0" would add nothing.
  header += '\0';
  return header;
}

void append_record(std::string& out, const Layout& layout, const Row& row) {
  out += row.deleted ? '*' : ' ';
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    auto width = static_cast<std::size_t>(layout.fields[i].width);
    std::string_view value = i < row.values.size() ? std::string_view(row.values[i]) : "";
    value = value.substr(0, width);
    out += value;
    // The cut above keeps the value no longer than the width, so this unsigned subtraction cannot
    // wrap around.
    out.append(width - value.size(), ' ');
  }
}

void write_header(std::ostream& out, const Layout& layout, std::int32_t record_count, Date date) {
  // The count goes out before the records and is not corrected later, so the caller must know it
  // beforehand. The language driver stays 0.
  out << encode_header(layout, record_count, date);
}

void write_record(std::ostream& out, const Layout& layout, const Row& row) {
  std::string record;
  append_record(record, layout, row);
  out << record;
}

void write_end(std::ostream& out) { out << dbf_end_of_file_mark; }

std::vector<std::uint8_t> encode_dbf(const Layout& layout, const std::vector<Row>& rows,
                                     Date date) {
  std::ostringstream out;
  // Deleted rows are counted as well, since they are written as records with their mark.
  write_header(out, layout, static_cast<std::int32_t>(rows.size()), date);
  for (const Row& row : rows) write_record(out, layout, row);
  write_end(out);
  std::string bytes = out.str();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool parse_rows(const Layout& layout, std::string_view text, std::vector<Row>& rows,
                std::string& error) {
  std::vector<int> columns;
  bool have_header = false;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    // Text with CRLF line ends reads like text with LF. This has to precede the test for an empty
    // line, or a lone "\r" would be taken for a header or a row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!have_header) {
      if (!parse_header(layout, line, columns, error)) return false;
      have_header = true;
    } else if (!parse_row(layout, line, columns, rows, error)) {
      // Rows parsed before the faulty line remain in the caller's vector.
      return false;
    }
  }
  // Text without a header line also ends here, with no row added.
  return true;
}

}  // namespace dbf
