#pragma once
// WV_UPD.DBF: records with one frequency, one time and a day of the week, written into a
// new SWDB.DAT without duplicates.

#include <optional>
#include <string>
#include <string_view>

#include "common/broadcast_record.hpp"
#include "common/fixed_text.hpp"
#include "common/update_layouts.hpp"
#include "dbimport/duplicate_index.hpp"
#include "dbimport/new_database.hpp"
#include "platform/machine.hpp"

namespace dbimport {

constexpr std::string_view wv_update_file = "WV_UPD.DBF";
// Bytes read of every record, from offset 1 (after the deletion flag).
constexpr std::size_t wv_record_width = common::record_width(common::wv_update_fields);

// The day field without its blanks, in upper case, and a day of the week in full
// shortened to three letters ("MONDAY" gives "Mon"); any other text as it is.
std::string wv_day(std::string_view day_field);

// Sets every field of the broadcast record from one update record (its bytes from
// offset 1), the tuning command beginning with `tune_prefix`.
void fill_wv_record(common::Bytes record, std::string_view tune_prefix,
                    common::StoredBroadcast& broadcast);

// Converts one record: the time check, the progress display, and the broadcast record
// written unless an identical one was written before.
void convert_wv_record(common::Bytes record, std::string_view tune_prefix,
                       platform::Console& console, NewDatabase& database, DuplicateIndex& index);

// The refusal of row 9 ("WV_UPD.DBF has ...; nothing imported") for an update file whose
// header the file cannot hold; nothing when it can be converted. Creates a missing file,
// empty, as the conversion does.
std::optional<std::string> wv_update_fault(platform::Disk& disk);

// Reads the tune_prefix of COM.DAT and rebuilds SWDB.DAT from WV_UPD.DBF. A file whose
// header it cannot hold is refused with a message and leaves the database as it was; the
// result says whether the database was rebuilt.
bool convert_wv_update(platform::Machine& machine);

}  // namespace dbimport
