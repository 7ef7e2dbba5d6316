#pragma once
// Data sets: the four files of the set in use carry the plain names, a stored set carries
// its set name in front of each. FILENAME.DAT names the set in use.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_record.hpp"
#include "platform/disk.hpp"

namespace common {

constexpr std::string_view set_name_file = "FILENAME.DAT";
constexpr int set_name_record_length = 4;
constexpr std::string_view broadcast_file_name = "SWDB.DAT";
constexpr std::string_view flag_file_name = "FLAG.DAT";
constexpr std::string_view index_file_name = "INDX.DAT";
// In the order the renames of a swap take them.
constexpr std::array<std::string_view, 4> data_set_files = {broadcast_file_name, flag_file_name,
                                                            index_file_name, config_file_name};

// The kind of a data set, kept in the set_kind field of its configuration and told by the
// first letters of the set's name. Any other value of the field is a set of no kind.
enum class SetKind : std::int16_t { krv = 1, wv = 2 };
constexpr std::int16_t no_set_kind = 0;
constexpr std::string_view krv_set_name = "KRV";
constexpr std::string_view wv_set_name = "WV";

// The set_kind field's value for a kind.
constexpr std::int16_t set_kind_field(SetKind kind) { return static_cast<std::int16_t>(kind); }
// SetKind::krv for a name that begins with "KRV", SetKind::wv for one that begins with "WV"
// (in any case), none for every other name.
std::optional<SetKind> kind_of_set(std::string_view name);

// True when the name, with its blanks removed, can stand in front of every file name of a
// data set: no path separator, dot, blank or control character, at most four characters.
// The empty name (the set in use) is a set name too.
bool is_set_name(std::string_view name);

// Record 1 of FILENAME.DAT as it stands (4 characters; zero bytes of an empty file read
// as blanks). False when the file cannot be opened or read.
bool read_set_name_record(platform::Disk& disk, std::string& record);
// The set name in use: record 1 without leading and trailing blanks ("" when unreadable).
std::string read_set_name(platform::Disk& disk);
// Writes the name, padded with blanks or cut to 4 characters, as record 1.
bool write_set_name(platform::Disk& disk, std::string_view name);

struct PlannedRename {
  std::string from;
  std::string to;
  bool operator==(const PlannedRename&) const = default;
};

// The four renames that store the set in use under `name`, or bring the stored set `name`
// into use, in the order a swap does them; none for a name that is no set name (blanks
// around the name are dropped). Each stands by itself: one that cannot be done is skipped.
std::vector<PlannedRename> store_renames(std::string_view name);
std::vector<PlannedRename> bring_renames(std::string_view name);

// The first of the four files of the stored set `name` that exists already, if any.
std::optional<std::string> file_in_the_way(const platform::Disk& disk, std::string_view name);
// Makes the stored set `name`: empty broadcast, flag and index files and a 181-byte copy
// of the configuration in use. False, creating nothing, when the name is no set name or
// one of the set's files exists already (a stray file is never adopted nor emptied), or
// when a file cannot be made (what was made is removed; the disk's last error says why).
// The record `set_creation_file` names the set from before its first file is made until
// finish_set_creation, which the maker calls once the swap that brings the set into use
// has ended.
bool create_data_set(platform::Disk& disk, std::string_view name);

// The record of a set being made.
constexpr std::string_view set_creation_file = "SET-NEW.intent";
// Ends the making of a set, also one that a kill or a power cut interrupted: the files of
// the set that are still stored under its name (none after a swap that brought it into
// use) are removed, then the record. While a swap's intent record stands nothing is done:
// the swap is finished or undone first. False when the record stays.
bool finish_set_creation(platform::Disk& disk);

}  // namespace common
