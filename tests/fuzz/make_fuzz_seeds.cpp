// Writes the seed corpus of every fuzz target, made with the suite's own encoders:
//   make_fuzz_seeds DIR   ->   DIR/<target>/<seed>
// A new target adds its seeds to the table at the end.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/broadcast_record.hpp"
#include "common/config_record.hpp"
#include "common/data_set.hpp"
#include "common/dbf_writer.hpp"
#include "common/fixed_text.hpp"
#include "common/numbers.hpp"
#include "common/receiver_state_record.hpp"

namespace {

using Seed = std::vector<std::uint8_t>;
using Seeds = std::vector<std::pair<std::string, Seed>>;

// Bytes above 0x7F survive the copy: where char is signed, \xF8 in a text is -8, and turning it
// into std::uint8_t gives 248, the same byte again.
template <typename Container>
Seed seed_of(const Container& bytes) {
  return Seed(bytes.begin(), bytes.end());
}

// A size past the end of the seed gives the whole seed, so callers may ask for more bytes than
// there are.
Seed prefix_of(const Seed& seed, std::size_t size) {
  return Seed(seed.begin(),
              seed.begin() + static_cast<std::ptrdiff_t>(std::min(size, seed.size())));
}

// The base record for the configuration, update, status and chart seeds; a change here changes the
// files of each of those targets. \xF8 is the degree sign of code page 437, and the blank after it
// also ends the hex escape, which would otherwise swallow digits that follow.
common::ConfigRecord sample_config() {
  common::ConfigRecord record;
  record.receiver_latitude = " 39\xF8 06' N";
  record.receiver_longitude = " 84\xF8 31' W";
  record.offset_correction = 1;
  record.rtty_offset_khz = 2.125f;
  record.cw_offset_khz = 0.8f;
  record.set_kind = 1;
  record.alt_mode = 12;
  record.time_delay = 3;
  record.tune_prefix = "*FA*MD25*F";
  record.ctrl_signals = "DTR RTS";
  return record;
}

Seeds config_seeds() {
  Seed record = seed_of(common::encode_config(sample_config()));
  Seed copy = record;
  // The record with zero bytes added behind it until it has the length of a configuration copy.
  copy.resize(common::config_copy_length, 0);
  // Two whole records end to end: the sample, then one that differs from it only in alt_mode and
  // ctrl_signals.
  Seed linkmode_edit = record;
  common::ConfigRecord edited = sample_config();
  edited.alt_mode = 24;
  edited.ctrl_signals = "XON XOFF 9600 BAUD 8N1";
  Seed values = seed_of(common::encode_config(edited));
  linkmode_edit.insert(linkmode_edit.end(), values.begin(), values.end());
  return {{"record", record},
          {"copy_181", copy},
          {"short", prefix_of(record, 30)},
          {"empty", {}},
          {"with_edit", linkmode_edit}};
}

// The record whole, cut after 40 bytes and empty, so that a decoder also starts from inputs that
// end inside a field or before the first one.
Seeds receiver_state_seeds() {
  common::ReceiverStateRecord record;
  record.sunspot_number = 104.96f;
  record.status_text = "0094100000011120100000100";
  record.solar_flux_text = "150";
  record.transmitter_latitude = " 51\xF8 30' N";
  record.transmitter_longitude = "  0\xF8 07' W";
  record.station_name = "BBC WORLD SERVICE";
  record.display_mode = 1;
  Seed bytes = seed_of(common::encode_receiver_state(record));
  return {{"record", bytes}, {"short", prefix_of(bytes, 40)}, {"empty", {}}};
}

Seeds broadcast_seeds() {
  // The values are given by position, so they must follow the order of the members of
  // BroadcastRecord. The blanks inside the quotes are part of the values.
  common::BroadcastRecord record{
      "09.41000",   "BBC WORLD SERVICE  (E)",   "1000", "1100",   "1234567", "EUROPE    ",
      "NORTH AM  ", "*FA*MD25*F09.41000*mHz  ", "A",    "English"};
  Seed bytes = seed_of(common::encode_broadcast(record));
  return {{"record", bytes}, {"short", prefix_of(bytes, 50)}, {"empty", {}}};
}

// Answers of xterm, tmux and kitty, keys typed among them, and answers cut off.
Seeds terminal_answer_seeds() {
  Seeds seeds;
  // In the third text the two sizes agree: a cell 23 high and 12 wide, on 25 rows of 80 columns,
  // makes the text area of 575 by 960. The fourth has typed keys on both sides of an answer with
  // attribute 4, and the fifth ends before the final c of its answer.
  for (const std::string& text : std::vector<std::string>{
           "\x1B[?63;1;2;4;6;9;15;16;22;28c", "\x1B[?1;2c",
           "\x1B_Gi=31;OK\x1B\\\x1B[6;23;12t\x1B[4;575;960t\x1B[?62;c", "a\x1B[A\x1B[?62;4cb",
           "\x1B[6;20;10t\x1B[?62;4", "\x1B[8;25;80t\x1B[?1c"}) {
    seeds.push_back({"answer_" + std::to_string(seeds.size()), seed_of(text)});
  }
  return seeds;
}

// Both loops number their seeds by the size of the list so far, so the count runs on: format_0 to
// format_6, then text_7 to text_11.
Seeds number_seeds() {
  Seeds seeds;
  for (float value : {2.0f, 44.1f, 0.5f, -3.0f, 104.96f, 12345678.0f, 0.0001f}) {
    seeds.push_back(
        {"format_" + std::to_string(seeds.size()), seed_of(common::format_number(value))});
  }
  // The last text is a point, fifty zeros and a 1, which is 10 to the power -51. That is less than
  // the smallest float above zero, about 1.4 times 10 to the power -45.
  for (const std::string& text : std::vector<std::string>{" 39\xF8 06' N", "1.5.2", "+ 7", "0150",
                                                          "." + std::string(50, '0') + "1"}) {
    seeds.push_back({"text_" + std::to_string(seeds.size()), seed_of(text)});
  }
  return seeds;
}

// A width of 0 keeps each name at its own length, so the empty name gives an empty seed. With
// another width, fixed_text brings the name to the form it has in a record of that width.
Seeds name_seeds(std::size_t width) {
  Seeds seeds;
  std::vector<std::string> names = {"KRV",         "WV",
                                    "TEMP",        "",
                                    "A/B",         "..",
                                    "A.B.C",       "A B",
                                    "a long name", "\xC3\xA9t\xC3\xA9",
                                    "SW_UPD.DBF"};
  // Each file name of the data set with a set name in front, the form the files of a stored set
  // have, such as KRVSWDB.DAT.
  for (std::string_view file : common::data_set_files) names.push_back("KRV" + std::string(file));
  for (const std::string& name : names) {
    std::string text = width == 0 ? name : common::fixed_text(name, width);
    seeds.push_back({"name_" + std::to_string(seeds.size()), seed_of(text)});
  }
  return seeds;
}

// Pools the seeds of the three record kinds. Their names repeat ("record", "short" and "empty"
// come from each), so the running number is needed: the configuration's record becomes record_0
// and the receiver state's record_5. Without it, later seeds would overwrite earlier ones in the
// same folder.
Seeds record_file_seeds() {
  Seeds seeds;
  for (const Seeds& more : {config_seeds(), receiver_state_seeds(), broadcast_seeds()}) {
    for (const auto& [name, bytes] : more)
      seeds.push_back({name + "_" + std::to_string(seeds.size()), bytes});
  }
  return seeds;
}

Seed concatenated(std::initializer_list<Seed> parts) {
  Seed bytes;
  for (const Seed& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// The row gets one slot for each field of the layout before any value is set, so the fields the
// caller does not name are there too, with their default value. `deleted` marks the row as a
// deleted one.
dbf::Row dbf_row(const dbf::Layout& layout,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values,
                 bool deleted = false) {
  dbf::Row row;
  row.deleted = deleted;
  row.values.resize(layout.fields.size());
  for (const auto& [name, value] : values) dbf::set_value(layout, row, name, value);
  return row;
}

// A configuration record followed by an update file, as the conversion targets read them.
Seeds update_seeds(const dbf::Layout& layout, const dbf::Layout& other_layout,
                   const std::vector<dbf::Row>& rows) {
  // The configuration record must come whole and first: split_update_input cuts at its length, so
  // the update file of a seed starts exactly where the target looks for it.
  Seed config = seed_of(common::encode_config(sample_config()));
  Seed update = dbf::encode_dbf(layout, rows, dbf::Date{});
  // Needs at least one row, since front() has no meaning on an empty list.
  Seed one_row = dbf::encode_dbf(layout, {rows.front()}, dbf::Date{});
  Seed other = dbf::encode_dbf(other_layout, {}, dbf::Date{});
  // Forty bytes of the update reach past the fixed 32-byte dBASE header into the first field
  // description. short_config ends inside the configuration record, so the split leaves an empty
  // update file.
  return {{"update", concatenated({config, update})},
          {"one_row", concatenated({config, one_row})},
          {"cut_short", concatenated({config, prefix_of(update, update.size() - 200)})},
          {"header_only", concatenated({config, prefix_of(update, 40)})},
          {"other_layout", concatenated({config, other})},
          {"short_config", prefix_of(config, 20)}};
}

Seeds sw_update_seeds() {
  const dbf::Layout& layout = dbf::sw_update_layout();
  // The first row fills many fields and alone makes the one_row seed; its time from 2230 to 0130
  // passes midnight. The second is marked deleted and starts and stops at the same time. The third
  // starts at 9999, which is no time of day.
  return update_seeds(
      layout, dbf::wv_update_layout(),
      {dbf_row(layout, {{"COUNTRY", "NETHERLANDS"},
                        {"STATION", "RADIO NEDERLAND WERELDOMROEP"},
                        {"START", "2230"},
                        {"STOP", "0130"},
                        {"LANGUAGE", "ENGLISH"},
                        {"FREQ1", "09650"},
                        {"FREQ2", ".6020"},
                        {"MODE1", "A"},
                        {"MODE2", "L"},
                        {"DETAILS", "EUROPE    FLEVO"},
                        {"REMARKS", "NEWS AND MEDIA NETWORK PROGRAM"},
                        {"DAYS", "  DAILY"}}),
       dbf_row(layout,
               {{"START", "1000"}, {"STOP", "1000"}, {"LANGUAGE", "GERMAN"}, {"FREQ1", "15315"}},
               true),
       dbf_row(layout, {{"START", "9999"}, {"STOP", "1100"}, {"FREQ1", "07130"}})});
}

Seeds wv_update_seeds() {
  const dbf::Layout& layout = dbf::wv_update_layout();
  dbf::Row monday = dbf_row(layout, {{"NOTES", "  English  "},
                                     {"STATION", "BBC WORLD SERVICE"},
                                     {"TIME", "1830"},
                                     {"DETAILS", "EUROPE    LONDON"},
                                     {"DAY", "monday"},
                                     {"FREQUENCY", "6.195"}});
  // The same row twice gives the conversion a duplicate, and fuzz_wv_update checks that no two
  // records written are equal. The other rows are a deleted one and one whose time, A100, is not a
  // number.
  return update_seeds(
      layout, dbf::sw_update_layout(),
      {monday, monday,
       dbf_row(layout, {{"TIME", "0000"}, {"DAY", "Sun"}, {"FREQUENCY", "15.070"}}, true),
       dbf_row(layout, {{"TIME", "A100"}, {"FREQUENCY", "9.410"}})});
}

// A 25-character status text, the display mode (two bytes) and a configuration record.
Seeds status_screen_seeds() {
  common::ConfigRecord config = sample_config();
  Seed with_offsets = seed_of(common::encode_config(config));
  config.offset_correction = 0;
  Seed without_offsets = seed_of(common::encode_config(config));
  Seeds seeds;
  // Some texts hold characters that follow 9 in ASCII: taking '0' away from ':' gives 10 and from
  // '?' gives 15. The last text is a single one written in pieces, as adjacent literals join. Six
  // texts with two modes each make status_0 to status_11.
  for (const char* text :
       {"0094100000011120100000100", "0120230900115250000000000", "0057?;1<:1123456700000000",
        "001:01:001000000000000000", "0991;0110010000000000000",
        "0003"
        "55"
        "41"
        "81"
        "99999999999999"}) {
    for (std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{1}}) {
      Seed status = seed_of(common::fixed_text(text, 25));
      // The mode goes in low byte first, and its high byte is 0 for both modes. Mode 1 is paired
      // with the configuration that has the offset correction on, mode 0 with the one that has it
      // off.
      status.push_back(mode);
      status.push_back(0);
      seeds.push_back({"status_" + std::to_string(seeds.size()),
                       concatenated({status, mode == 1 ? with_offsets : without_offsets})});
    }
  }
  return seeds;
}

Seed float_bytes(float value) {
  std::array<std::uint8_t, 4> bytes{};
  common::write_float(bytes, 0, value);
  return seed_of(bytes);
}

// The numbers and texts of fuzz_chart, then a configuration record.
Seed chart_seed(float sunspot_number, float long_path, float chart_mode, std::int16_t target,
                std::initializer_list<std::string> texts) {
  // Four floats take the first 16 bytes, the last of them fixed at 1. The target follows low byte
  // first: 163 is written as A3 00. The texts start at byte 18.
  Seed bytes = concatenated({float_bytes(sunspot_number), float_bytes(long_path),
                             float_bytes(chart_mode), float_bytes(1)});
  bytes.push_back(static_cast<std::uint8_t>(target & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(target >> 8));
  // An empty text still writes its line end, so the texts after it keep their places, as in the
  // region seed with its two empty ones.
  for (const std::string& text : texts) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back('\n');
  }
  return concatenated({bytes, seed_of(common::encode_config(sample_config()))});
}

// The six texts are the longitude and latitude of one place, the same for a second place, a month
// and day, and a last text. Both long_path and region leave the first place empty; same_place
// gives one place twice. The antipode seed also has values out of range: a sunspot number of -700
// and the date 13-40.
Seeds chart_seeds() {
  const std::string london_lat = " 51\xF8 30' N", london_long = "  0\xF8 07' W";
  const std::string kansas_lat = " 39\xF8 06' N", kansas_long = " 84\xF8 31' W";
  return {
      {"region", chart_seed(105, 0, 0, 163, {"", "", kansas_long, kansas_lat, "06-15", "150"})},
      {"long_path", chart_seed(10, 1, 0, 170, {"", "", kansas_long, kansas_lat, "12-21", "070"})},
      {"station", chart_seed(250, 0, 2, 177,
                             {london_long, london_lat, kansas_long, kansas_lat, "03-01", "BBC"})},
      {"same_place",
       chart_seed(0, 0, 2, 177, {kansas_long, kansas_lat, kansas_long, kansas_lat, "01-01", "0"})},
      {"antipode",
       chart_seed(-700, 0, 2, 177,
                  {" 96\xF8 29' E", " 39\xF8 06' S", kansas_long, kansas_lat, "13-40", "999"})},
  };
}

Seeds schedule_seeds() {
  const std::string header = "kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
  // The merged lines differ only in frequency. latin1 has accented letters of one byte and utf8
  // one of two; its literal is broken after \xA1 because the d of "dio" would count as a further
  // hex digit. bad_lines has a frequency that is no number, hours past 24 and a line with too few
  // fields.
  return {
      {"merged", seed_of(header + "6020;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n"
                                  "9895;1830-1925;;HOL;Radio Lage Landen;E;Af;Flevoland;1;;\r\n")},
      {"latin1",
       seed_of(header + "15240;1330-1400;SaSu;S;Radio \xD6stersj\xF6;E;Eu;H\xF6rby;1;;\n"
                        "5005.5;2200-0100;;E;Radio Exterior;S;Am;Noblejas;6;0301;1031\n")},
      {"utf8", seed_of(header + "4930;0300-0500;156;BOT;R\xC3\xA1"
                                "dio Kalahari;P;Af;USB;1;;;\n")},
      {"bad_lines", seed_of(header + "abc;1830-1925;;HOL;Radio;E;Af;;1;;\n"
                                     "6020;2500-2600;;HOL;Radio;E;Af;;8;;\n6020;;\n")},
      {"widths", seed_of(std::string("kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;"
                                     "Target:62;Remarks:135;P:35;Start:60;Stop:60;\n") +
                         "16.4;0000-2400;;NOR;Beacon;-CW;Eu;LSB;1;;\n")},
  };
}

Seeds solar_data_seeds() {
  const std::string header =
      ":Product: Daily Solar Data            DSD.txt\n"
      "#  Date     10.7cm Number  Hemis. Regions Field  Flux   C  M  X  S  1  2  3\n";
  // The missing seed puts -999 and -1 where good has readings, leaves out 30 December and ends its
  // rows in CR LF below a header with plain line feeds. The html seed is a web page without the
  // header.
  return {
      {"good", seed_of(header + "2026 12 28  141   96  380  1  -999  B4.9  2  0  0  3  0  0  0\n"
                                "2026 12 29  148  103  520  1  -999  B5.2  3  0  0  4  0  0  0\n")},
      {"missing", seed_of(header + "2026 12 29 -999  103  520  1  -999  B5.2  3  0  0  4  0  0  0\r\n"
                                   "2026 12 31  150   -1  520  1  -999  B5.2  3  0  0  4  0  0  0\r\n")},
      {"html", seed_of(std::string("<!DOCTYPE html>\n<html><body>404</body></html>\n"))},
  };
}

// The key becomes the folder name under DIR. The functions are stored here and run only from main,
// and they take no arguments, so name_seeds gets its width through a lambda.
const std::vector<std::pair<std::string, std::function<Seeds()>>> corpora = {
    {"fuzz_config_record", config_seeds},
    {"fuzz_config_copy", config_seeds},
    {"fuzz_receiver_state", receiver_state_seeds},
    {"fuzz_broadcast_record", broadcast_seeds},
    {"fuzz_numbers", number_seeds},
    {"fuzz_terminal_answers", terminal_answer_seeds},
    {"fuzz_dos_name", [] { return name_seeds(0); }},
    {"fuzz_set_name", [] { return name_seeds(common::set_name_record_length); }},
    {"fuzz_record_files", record_file_seeds},
    {"fuzz_sw_update", sw_update_seeds},
    {"fuzz_wv_update", wv_update_seeds},
    {"fuzz_status_screen", status_screen_seeds},
    {"fuzz_chart", chart_seeds},
    {"fuzz_schedule", schedule_seeds},
    {"fuzz_solar_data", solar_data_seeds},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR\n");
    return 2;
  }
  // Running again overwrites seeds of the same name but leaves other files in the folders, such as
  // seeds whose name has since changed.
  for (const auto& [target, make_seeds] : corpora) {
    std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : make_seeds()) {
      std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
      // A stream that could not be opened is in a failed state too, so this also catches a file
      // that cannot be created. The first failure ends the run with 1, and the seeds written
      // before it stay.
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
        return 1;
      }
    }
  }
  return 0;
}
