#pragma once
// Writes dBASE III files the way dBASE III PLUS writes them: a 32-byte header (version
// 0x03, date of the last update, record count, header length, record length), one 32-byte
// descriptor per field, the terminator 0x0D and a 0x00 byte, then the records (each with
// its deletion flag, blank or "*") and the end-of-file mark 0x1A. The two layouts are
// those of the broadcast update files that dbimport reads.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dbf {

struct Field {
  std::string name;  // up to 10 characters
  char type = 'C';
  int width = 1;
};

struct Layout {
  std::vector<Field> fields;
};

struct Date {
  int year = 1996;
  int month = 6;
  int day = 15;
};

// One record: a value per field in the order of the layout; a missing value is blank,
// and every value is cut or padded with blanks to its field's width.
struct Row {
  bool deleted = false;
  std::vector<std::string> values;
};

// SW_UPD.DBF: 55 fields, 359-byte records, header length 1794.
const Layout& sw_update_layout();
// WV_UPD.DBF: 11 fields, 136-byte records.
const Layout& wv_update_layout();

// Index of the field in the layout, or -1.
int field_index(const Layout& layout, std::string_view name);
// Offset of the field in a record (the deletion flag is offset 0), or -1.
int field_offset(const Layout& layout, std::string_view name);
int record_length(const Layout& layout);
int header_length(const Layout& layout);

// Sets the named field of the row; false when the layout has no such field.
bool set_value(const Layout& layout, Row& row, std::string_view name, std::string_view value);

// The header's language driver byte (offset 29) that names the text's code page; 0 names
// none.
constexpr std::uint8_t code_page_437_driver = 0x01;

// The header bytes, and one record's bytes appended to `out`.
std::string encode_header(const Layout& layout, std::int32_t record_count, Date date,
                          std::uint8_t language_driver = 0);
void append_record(std::string& out, const Layout& layout, const Row& row);
constexpr char dbf_end_of_file_mark = 0x1A;

// For files too large to hold in memory: the header, then each record, then the end mark.
void write_header(std::ostream& out, const Layout& layout, std::int32_t record_count, Date date);
void write_record(std::ostream& out, const Layout& layout, const Row& row);
void write_end(std::ostream& out);

// A whole file in memory.
std::vector<std::uint8_t> encode_dbf(const Layout& layout, const std::vector<Row>& rows, Date date);

// Readable rows: lines of values separated by "|". The first line that is neither empty
// nor a comment (starting with "#") names the fields of the columns; the column named
// DELETED marks a deleted record with "*". Values are taken exactly as they stand
// between the bars. False, with `error` set, on an unknown field name or a row with more
// values than the header has names.
bool parse_rows(const Layout& layout, std::string_view text, std::vector<Row>& rows,
                std::string& error);

}  // namespace dbf
