#pragma once
// The two broadcast update files, SW_UPD.DBF and WV_UPD.DBF: their character fields in the
// order of a record, each with its width (a numbered field stands for `count` fields of
// the width, NAME1 to NAMEcount). The offsets follow from the widths, the deletion flag
// being offset 0. The dBASE writer, dbimport's reads and sked2dbf's rows all take the
// fields from here.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace common {

struct UpdateField {
  std::string_view name;  // for a numbered field, the name without its number
  std::size_t width;
  std::size_t count = 1;
};

constexpr std::array<UpdateField, 19> sw_update_fields = {{
    {"COUNTRY", 20},    {"SITE", 6},      {"STATION", 24}, {"TARGET", 2},   {"START", 4},
    {"STOP", 4},        {"LANGUAGE", 13}, {"FREQ", 7, 10}, {"MODE", 1, 10}, {"POWER", 4, 10},
    {"AZIMUTH", 3, 10}, {"TXSITE", 20},   {"ADDRESS", 20}, {"CONTACT", 20}, {"DETAILS", 24},
    {"SOURCE", 4},      {"REMARKS", 30},  {"DAYS", 8},     {"UPDATED", 9},
}};

constexpr std::array<UpdateField, 11> wv_update_fields = {{
    {"NOTES", 20},
    {"COUNTRY", 22},
    {"STATION", 24},
    {"POWER", 4},
    {"TIME", 4},
    {"MODE", 1},
    {"DETAILS", 20},
    {"TARGET", 16},
    {"DAY", 10},
    {"FREQUENCY", 13},
    {"SOURCE", 1},
}};

// The field of the name; a name that is none stops the build where it is evaluated at
// compile time.
constexpr const UpdateField& update_field(std::span<const UpdateField> fields,
                                          std::string_view name) {
  for (const UpdateField& field : fields) {
    if (field.name == name) return field;
  }
  throw "no such field";
}

// The offset of the field (of the first, for a numbered field) in a record.
constexpr std::size_t field_offset(std::span<const UpdateField> fields, std::string_view name) {
  std::size_t offset = 1;
  for (const UpdateField& field : fields) {
    if (field.name == name) return offset;
    offset += field.width * field.count;
  }
  throw "no such field";
}

constexpr std::size_t field_width(std::span<const UpdateField> fields, std::string_view name) {
  return update_field(fields, name).width;
}

// The bytes of a record after its deletion flag.
constexpr std::size_t record_width(std::span<const UpdateField> fields) {
  std::size_t width = 0;
  for (const UpdateField& field : fields) width += field.width * field.count;
  return width;
}

// How many fields the file's header describes.
constexpr std::size_t field_count(std::span<const UpdateField> fields) {
  std::size_t count = 0;
  for (const UpdateField& field : fields) count += field.count;
  return count;
}

// SW_UPD.DBF's frequency field holds the kHz with five digits before any point ("06020");
// its days field holds the days in characters 3 to 8, the first two being blank.
constexpr std::size_t sw_frequency_digits = 5;
constexpr std::size_t sw_days_first_used = 2;

}  // namespace common
