#pragma once
// SW_UPD.DBF: records with a name, a start and an end time and up to ten frequencies,
// each frequency written as hourly segments into a new SWDB.DAT.

#include <string>
#include <string_view>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
#include "common/update_layouts.hpp"
#include "dbimport/new_database.hpp"
#include "platform/machine.hpp"

namespace dbimport {

constexpr std::string_view sw_update_file = "SW_UPD.DBF";
// The header length of the only version of the file that is accepted.
constexpr int sw_update_header_length = 1794;
// Bytes read of every record, from offset 1 (after the deletion flag).
constexpr std::size_t sw_record_width = common::record_width(common::sw_update_fields);
constexpr int sw_frequency_count = 10;

// Sets notes: the first 25 characters of the remarks for a language that begins with ENG
// (in any case), else the first 10 characters of the language, "; " and the first 13 of
// the remarks.
void write_sw_notes(common::StoredBroadcast& broadcast, std::string_view language,
                    std::string_view remarks);
// The first five characters of a frequency field; when they begin with ".", every "." is
// taken out.
std::string sw_frequency_text(std::string_view frequency_field);
// The frequency in MHz for the tuning command: five digits of kHz with a point after the
// second digit and "00" behind ("09650" gives "09.65000").
std::string sw_frequency_mhz(std::string_view frequency_text);

// Converts one record (its bytes from offset 1): the time check, the progress display and
// the broadcast records of every frequency up to the first blank one.
void convert_sw_record(common::Bytes record, std::string_view tune_prefix,
                       platform::Console& console, NewDatabase& database);

// Rebuilds SWDB.DAT from SW_UPD.DBF with the tune_prefix of `config`. A file whose header
// length is not 1794 gets the version message and leaves the database as it was; the
// result says whether the database was rebuilt.
bool convert_sw_update(platform::Machine& machine, const common::ConfigRecord& config);

}  // namespace dbimport
