/*
 * Builds one record of the update file from a merged broadcast. fill_sw_update_row places the
 * texts by field indexes that are looked up a single time, while the helpers turn language codes,
 * frequencies, days and remarks into the forms the fields hold. Texts that may hold more than
 * ASCII are converted to code page 437 on their way into the row. A language code or a days text
 * that is not recognised is passed on as written rather than refused.
 */
#include "sked2dbf/sw_update_row.hpp"

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>

#include "common/broadcast_days.hpp"
#include "common/fixed_text.hpp"
#include "common/update_layouts.hpp"
#include "platform/text.hpp"

namespace sked2dbf {
namespace {

struct LanguageName {
  std::string_view code;
  std::string_view name;
};

// The language codes of the public schedules that most broadcasts use, with the names
// the notes show (ten letters or fewer where a name allows, as dbimport keeps ten of a
// language that is not English); the codes that begin with "-" are no speech. Codes are compared
// without regard to case.
constexpr LanguageName language_table[] = {
    {"A", "ARABIC"},      {"AF", "AFRIKAANS"},  {"AH", "AMHARIC"},      {"AL", "ALBANIAN"},
    {"AM", "AMOY"},       {"AR", "ARMENIAN"},   {"AZ", "AZERI"},        {"B", "BRAZILIAN"},
    {"BE", "BENGALI"},    {"BR", "BURMESE"},    {"BU", "BULGARIAN"},    {"BY", "BELARUSIAN"},
    {"C", "CHINESE"},     {"CA", "CANTONESE"},  {"CT", "CATALAN"},      {"CZ", "CZECH"},
    {"D", "GERMAN"},      {"DA", "DANISH"},     {"DR", "DARI"},         {"E", "ENGLISH"},
    {"EO", "ESPERANTO"},  {"ES", "ESTONIAN"},   {"F", "FRENCH"},        {"FI", "FINNISH"},
    {"FS", "FARSI"},      {"G", "GERMAN"},      {"GE", "GEORGIAN"},     {"GR", "GREEK"},
    {"H", "HINDI"},       {"HA", "HAUSA"},      {"HB", "HEBREW"},       {"HK", "HAKKA"},
    {"HR", "CROATIAN"},   {"HU", "HUNGARIAN"},  {"I", "ITALIAN"},       {"IN", "INDONESIAN"},
    {"IS", "ICELANDIC"},  {"J", "JAPANESE"},    {"K", "KOREAN"},        {"KU", "KURDISH"},
    {"KZ", "KAZAKH"},     {"LT", "LITHUANIAN"}, {"LV", "LATVIAN"},      {"M", "MANDARIN"},
    {"MC", "MACEDONIAN"}, {"ML", "MALAY"},      {"MO", "MONGOLIAN"},    {"NE", "NEPALI"},
    {"NL", "DUTCH"},      {"NO", "NORWEGIAN"},  {"P", "PORTUGUESE"},    {"PJ", "PUNJABI"},
    {"PO", "POLISH"},     {"PS", "PASHTO"},     {"R", "RUSSIAN"},       {"RO", "ROMANIAN"},
    {"S", "SPANISH"},     {"SI", "SINHALA"},    {"SK", "SLOVAK"},       {"SO", "SOMALI"},
    {"SR", "SERBIAN"},    {"SWA", "SWAHILI"},   {"SWE", "SWEDISH"},     {"T", "THAI"},
    {"TB", "TIBETAN"},    {"TK", "TURKMEN"},    {"TU", "TURKISH"},      {"UI", "UIGHUR"},
    {"UK", "UKRAINIAN"},  {"UR", "URDU"},       {"UZ", "UZBEK"},        {"VN", "VIETNAMESE"},
    {"-CW", "MORSE"},     {"-MX", "MUSIC"},     {"-TS", "TIME SIGNAL"}, {"-TY", "TELETYPE"},
};

// The days that the days field holds (characters 3 to 8), after its blank first two.
constexpr std::size_t days_kept =
    common::field_width(common::sw_update_fields, "DAYS") - common::sw_days_first_used;
constexpr std::string_view daily = "DAILY";

// The fields of sw_update_layout() that a row fills, found once.
struct FieldIndexes {
  std::size_t country, site, station, start, stop, language, details, remarks, days;
  std::array<std::size_t, frequencies_per_record> frequency, mode;
};

std::size_t index_of(std::string_view name) {
  return static_cast<std::size_t>(dbf::field_index(dbf::sw_update_layout(), name));
}

FieldIndexes find_fields() {
  // The values follow the order of the members. All are of one type, so a swapped pair would
  // compile and put texts in the wrong fields.
  FieldIndexes f{index_of("COUNTRY"),
                 index_of("SITE"),
                 index_of("STATION"),
                 index_of("START"),
                 index_of("STOP"),
                 index_of("LANGUAGE"),
                 index_of("DETAILS"),
                 index_of("REMARKS"),
                 index_of("DAYS"),
                 {},
                 {}};
  for (std::size_t i = 0; i < frequencies_per_record; ++i) {
    f.frequency[i] = index_of("FREQ" + std::to_string(i + 1));
    f.mode[i] = index_of("MODE" + std::to_string(i + 1));
  }
  return f;
}

// An unknown code comes back as it was written. The result then points into the argument,
// otherwise into the table, so it must not outlive the text of the code.
std::string_view language_name(std::string_view code) {
  std::string upper = platform::upper_case(code);
  for (const LanguageName& entry : language_table) {
    if (entry.code == upper) return entry.name;
  }
  return code;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// True when the word stands in the text, in any case, not as part of a longer word.
bool has_word(std::string_view text, std::string_view word) {
  // Only the text is put in capitals, so the word must be given in them.
  std::string upper = platform::upper_case(text);
  // Adding on the left keeps a text shorter than the word out of the loop; an unsigned text.size()
  // - word.size() would wrap.
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    bool same = upper.compare(at, word.size(), word) == 0;
    // Digits and signs count as ends of a word: USB is found in "(usb)" but not in "USBEK".
    bool starts = at == 0 || !is_letter(text[at - 1]);
    bool ends = at + word.size() == text.size() || !is_letter(text[at + word.size()]);
    if (same && starts && ends) return true;
  }
  return false;
}

}  // namespace

std::string language_names(std::string_view codes) {
  std::string names;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = codes.find(',', start);
    // For the last code comma is npos, and substr stops at the end of the text. "E,F" gives
    // "ENGLISH,FRENCH", "E,XX" gives "ENGLISH,XX", and an empty text stays empty.
    names += language_name(codes.substr(start, comma - start));
    if (comma == std::string_view::npos) return names;
    names += ',';
    start = comma + 1;
  }
}

// USB wins when both words stand in the remarks.
char mode_letter(std::string_view remarks) {
  if (has_word(remarks, "USB")) return 'U';
  if (has_word(remarks, "LSB")) return 'L';
  return 'A';
}

// Fills the whole part to five digits and drops closing zeros of the fraction: "16.4" becomes
// "00016.4", "9650.0" becomes "09650".
std::string frequency_field(std::string_view khz) {
  std::size_t point = khz.find('.');
  std::string_view whole = khz.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : khz.substr(point + 1);
  // For a part of zeros only, or an empty one, find_first_not_of gives npos; min limits the cut to
  // the length, since removing more than that is undefined.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  // npos + 1 is 0, so a fraction of zeros becomes empty and its point is left out below.
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
  constexpr std::size_t digits = common::sw_frequency_digits;
  std::string field =
      whole.size() < digits ? std::string(digits - whole.size(), '0') : std::string();
  field += whole;
  if (!fraction.empty()) {
    field += '.';
    field += fraction;
  }
  constexpr std::size_t width = common::field_width(common::sw_update_fields, "FREQ");
  // Digits beyond the seven characters of the field are cut, not rounded: "05005.25" becomes
  // "05005.2".
  return field.substr(0, width);
}

// A text of up to six characters stays as it is, so "Mo-Fr" is not turned into digits. A longer
// one whose days can be read becomes day digits, or DAILY when it names all seven; one that cannot
// be read is returned at its full length.
std::string days_that_fit(std::string_view days) {
  if (days.size() <= days_kept) return std::string(days);
  std::optional<std::bitset<8>> named = common::named_days(days);
  if (!named) return std::string(days);
  return named->count() == 7 ? std::string(daily) : common::day_digits(*named);
}

// Empty days are daily: "" gives "  DAILY", and "1245" gives "  1245".
std::string days_field(std::string_view days) {
  return std::string(common::sw_days_first_used, ' ') +
         (days.empty() ? std::string(daily) : days_that_fit(days));
}

void fill_sw_update_row(const MergedBroadcast& record, TextEncoding encoding, dbf::Row& row) {
  static const FieldIndexes f = find_fields();
  const ScheduleEntry first = shared_entry(record);
  auto text = [encoding](std::string_view bytes) { return to_cp437(bytes, encoding); };
  row.deleted = false;
  // Empties what the row held before, as write_update_file reuses one row: a record with fewer
  // frequencies would otherwise keep those of the last in the fields it does not fill.
  row.values.assign(dbf::sw_update_layout().fields.size(), std::string());
  row.values[f.country] = text(first.itu);
  row.values[f.station] = text(first.station);
  row.values[f.site] = text(first.remarks);
  row.values[f.start] = first.start_time;
  row.values[f.stop] = first.end_time;
  row.values[f.language] = text(language_names(first.language));
  // The target is converted before it is filled to ten, so that the width counts characters of one
  // byte each.
  row.values[f.details] = common::fixed_text(text(first.target), 10) + text(first.remarks);
  // The converted text is measured both in days_field and for the remarks, so the days go in front
  // of the remarks just when their own field cannot take them as written.
  std::string days = text(first.days);
  row.values[f.days] = days_field(days);
  // Days that the days field cannot hold as they are written stand in front of the remarks.
  row.values[f.remarks] =
      days.size() > days_kept ? days + " " + text(first.remarks) : text(first.remarks);
  char mode = mode_letter(first.remarks);
  std::vector<std::string_view> frequencies = frequency_texts(record);
  // There must be no more frequencies than frequencies_per_record, the length of both index
  // arrays. Unused pairs keep the empty strings set above.
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    row.values[f.frequency[i]] = frequency_field(frequencies[i]);
    row.values[f.mode[i]] = std::string(1, mode);
  }
}

}  // namespace sked2dbf
