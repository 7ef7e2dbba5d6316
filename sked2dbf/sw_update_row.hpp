#pragma once
// A merged broadcast as a record of SW_UPD.DBF, filled so that dbimport's conversion makes
// good broadcast records of it: the station leads the title (STATION, then COUNTRY), the
// language is a name (so that English broadcasts take the remarks as their notes), the
// frequencies in kHz with five digits before any fraction, the mode letter U or L for
// sideband broadcasts, the days behind two blanks, target and site in DETAILS.

#include <string>
#include <string_view>
#include <vector>

#include "common/dbf_writer.hpp"
#include "sked2dbf/broadcast_merge.hpp"
#include "sked2dbf/schedule_line.hpp"
#include "sked2dbf/text_encoding.hpp"

namespace sked2dbf {

// "E" gives "ENGLISH"; a list ("D,E") is named code by code ("D,ENGLISH"); a code that
// the table lacks stays as it is.
std::string language_names(std::string_view codes);
// 'U' when the remarks say USB, 'L' when they say LSB, else 'A'.
char mode_letter(std::string_view remarks);
// The kHz as the 7-character frequency field: at least five digits before the point, so
// that its first five characters are what dbimport reads ("9650" gives "09650", "5005.5"
// gives "05005.5"); a fraction of zeros is left out.
std::string frequency_field(std::string_view khz);
// Days longer than the six characters that the days field keeps, in a form that fits and
// that the on-now screen reads: the digits of the days ("Mo,We,Fr" gives "135"), or DAILY
// for all seven. A text that names no days in a form read as days stays as it is, and is
// cut by the field.
std::string days_that_fit(std::string_view days);
// The 8-character days field, whose characters 3 to 8 dbimport keeps: "" (daily) gives
// "  DAILY", other days two blanks and days_that_fit.
std::string days_field(std::string_view days);

// Fills `row` (of sw_update_layout()) for the record; the text is turned from `encoding`
// (utf8 or windows_1252) into code page 437.
void fill_sw_update_row(const MergedBroadcast& record, TextEncoding encoding, dbf::Row& row);

}  // namespace sked2dbf
