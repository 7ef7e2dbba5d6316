/*
 * Runs an interactive menu under a status screen: it loads two record files, draws both parts,
 * then carries out single-key commands until Q. One RunValues object holds the state of the run.
 * Dialogs and the position editor change it, and the next chart is drawn from it, so edits last
 * until the menu ends and are not written to the files. The region list is both display and
 * selection: drawing it wraps the highlight and sets the chart target, so it has to be drawn
 * before a chart is asked for. After a chart the text screen is rebuilt from the same values.
 */
#include "propchart/propagation_menu.hpp"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_record.hpp"
#include "common/data_directory.hpp"
#include "common/main_program.hpp"
#include "common/receiver_state_record.hpp"
#include "platform/cp437.hpp"
#include "propagation/regions.hpp"
#include "propchart/dialogs.hpp"
#include "propchart/muf_chart.hpp"
#include "propchart/position_editor.hpp"
#include "propchart/region_table.hpp"
#include "propchart/status_decoder.hpp"
#include "propchart/status_screen.hpp"

namespace propchart {
namespace {

namespace cp437 = platform::cp437;
using common::command_row;
using platform::Colour;
using platform::write_at;

// The highlight is chart_target_offset plus a list position from 1 to 16, so these limits have to
// move together with that offset and with the length of region_list.
constexpr std::int16_t first_highlight = 161;
constexpr std::int16_t last_highlight = 176;

constexpr std::string_view menu_title = "                                 PROPAGATION MENU";
// The left heading fills columns 1 to 39 and the right one columns 41 to 80, which leaves column
// 40 for the vertical line; the right half is therefore one character wider.
constexpr std::string_view left_heading = "       REGION           LONG      LAT  ";
constexpr std::string_view right_heading = "       REGION            LONG      LAT  ";
constexpr std::string_view command_prompt = "Enter Command:";
constexpr std::string_view transmitter_title = "Transmitter";
// Padded to the 11 characters of "Transmitter", so that both titles take up the same width in the
// position editor.
constexpr std::string_view receiver_title = "Receiver   ";

struct LegendEntry {
  int row;
  int column;
  std::string_view text;
};

// The entry at row 25, column 60 is tied to write_long_path_mark, which writes over its L at
// column 61; move one and the other has to follow.
constexpr LegendEntry legend[] = {
    {24, 1, "<ENTER>"},        {24, 18, "]/[ = Dwn/Up"}, {24, 40, "(S)tation"},
    {24, 60, "(D)ate"},        {24, 73, "(F)lux#"},      {25, 1, "(P)lot"},
    {25, 18, "(T)ransmitter"}, {25, 40, "(R)eceiver"},   {25, 60, "(L)ong"},
    {25, 73, "(Q)uit"},
};

// The values of the run: read from the two files at start, changed only in memory. What
// a chart reads of them is their ChartValues part.
struct RunValues : ChartValues {
  std::string status_text;
  std::int16_t display_mode = 0;
  // Moves in whole steps, which a float holds exactly at this size, so the equality test in
  // draw_region_list is reliable. It may be one step out of range until the list is next drawn.
  float highlight = first_highlight;
  std::int16_t chart_target = 0;
};

// The two files stay open for the whole run; `config` is record 1 of the configuration
// file as it was last read.
struct RunFiles {
  platform::RecordFile state_file;
  platform::RecordFile config_file;
  common::ConfigRecord config;
};

// Reads record 1 of the configuration file anew; a record that cannot be read leaves the
// one read before.
void read_config(RunFiles& files) { common::read_config(files.config_file, files.config); }

// If the record cannot be read, the position comes from the last record that could be, or from the
// defaults of ConfigRecord when there was none.
void take_receiver_position(RunFiles& files, RunValues& values) {
  read_config(files);
  values.receiver_latitude = files.config.receiver_latitude;
  values.receiver_longitude = files.config.receiver_longitude;
}

// When the record cannot be read, the function returns before any assignment and the values keep
// their defaults. The receiver position is not set here; it comes from the configuration record.
void read_receiver_state(RunFiles& files, RunValues& values) {
  std::vector<std::uint8_t> bytes;
  if (!files.state_file.read(1, bytes)) return;
  common::ReceiverStateRecord state = common::decode_receiver_state(bytes);
  values.sunspot_number = state.sunspot_number;
  values.status_text = state.status_text;
  values.solar_flux_text = state.solar_flux_text;
  values.transmitter_latitude = state.transmitter_latitude;
  values.transmitter_longitude = state.transmitter_longitude;
  values.station_name = state.station_name;
  values.display_mode = state.display_mode;
}

void start_run(platform::Machine& machine, RunFiles& files, RunValues& values) {
  machine.console.cls();
  // Keeps month and day, such as 06-15, and drops the rest of the date.
  values.chart_date = machine.console.system_date().substr(0, 5);
  // Has to come before the files are opened: tidying may finish an interrupted swap by renaming a
  // file to the configuration file's name, and the run must read that file.
  common::tidy_data_directory(machine.disk);
  files.state_file = machine.disk.open_record(common::receiver_state_file_name,
                                              common::receiver_state_record_length);
  files.config_file =
      machine.disk.open_record(common::config_file_name, common::config_record_length);
  take_receiver_position(files, values);
  values.highlight = first_highlight;
  read_receiver_state(files, values);
}

void blank_rows(platform::Console& console, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) platform::blank_row(console, row);
}

// The double line of row 14 between the status screen and the menu.
void draw_divider(platform::Console& console) {
  write_at(console, 14, 1, std::string(platform::text_columns, cp437::double_horizontal));
}

void clear_text_screen(platform::Console& console) {
  console.color(Colour::white, Colour::blue);
  blank_rows(console, 1, 25);
}

// The status text is decoded anew for every redraw, with the configuration read again.
void show_status_screen(platform::Console& console, RunFiles& files, RunValues& values) {
  // The frame goes first because the values are written into it. The function ends in white on
  // blue, the colours the divider is drawn in.
  draw_status_frame(console, values.display_mode);
  read_config(files);
  ReceiverStatus status = decode_receiver_status(values.status_text, files.config);
  show_status_values(console, status, values.display_mode);
  console.color(Colour::white, Colour::blue);
  draw_divider(console);
}

// Reversed colours mean the long path is chosen; otherwise the L looks like the rest of the
// legend. The colours stay changed afterwards, so callers set their own before writing on.
void write_long_path_mark(platform::Console& console, const RunValues& values) {
  if (values.long_path == 1) {
    console.color(Colour::black, Colour::white);
  } else {
    console.color(Colour::light_red, Colour::blue);
  }
  write_at(console, 25, 61, "L");
}

void draw_menu_frame(platform::Console& console, const RunValues& values) {
  console.color(Colour::white, Colour::blue);
  console.locate(command_row, 1);
  console.show_cursor(true);
  blank_rows(console, command_row, 13);
  write_at(console, 1, 68, std::string(12, ' '));
  write_at(console, 13, 1, menu_title);
  draw_divider(console);
  blank_rows(console, 24, 25);
  console.color(Colour::light_red, Colour::blue);
  for (const LegendEntry& entry : legend) write_at(console, entry.row, entry.column, entry.text);
  // Must follow the legend, which would otherwise paint the L in its ordinary colours and hide
  // that the long path is chosen.
  write_long_path_mark(console, values);
  console.color(Colour::black, Colour::light_cyan);
  blank_rows(console, 15, 23);
  console.color(Colour::white, Colour::blue);
  // Replaces one character of the divider drawn above, so it has to come after it; the vertical
  // line then hangs from this junction.
  write_at(console, 14, 40, std::string(1, cp437::double_junction_down));
  for (int row = 15; row <= 23; ++row)
    write_at(console, row, 40, std::string(1, cp437::double_vertical));
  console.color(Colour::black, Colour::brown);
  write_at(console, 15, 1, left_heading);
  write_at(console, 15, 41, right_heading);
}

// The 17 characters of a region's position: 94°38'W  39°06'N.
std::string shown_position(const propagation::Region& region) {
  // Picks degrees from characters 0 to 2, minutes from 5 and 6 and the hemisphere letter from 9,
  // so a text needs at least ten characters. Each part comes to 8 characters, and two parts with a
  // space between them to 17.
  auto part = [](std::string_view text) {
    return std::string(text.substr(0, 3)) + cp437::degree_sign + std::string(text.substr(5, 2)) +
           "'" + text[9];
  };
  return part(region.longitude) + " " + part(region.latitude);
}

void write_command_prompt(platform::Console& console) {
  console.color(Colour::white, Colour::blue);
  // Written last by the commands, because it leaves the cursor just behind the prompt, at column
  // 15.
  write_at(console, command_row, 1, command_prompt);
}

void draw_region_list(platform::Console& console, RunValues& values) {
  // Wraps at both ends: a step down from 176 gives 177 and becomes 161, a step up from 161 gives
  // 160 and becomes 176.
  if (values.highlight > last_highlight) values.highlight = first_highlight;
  if (values.highlight < first_highlight) values.highlight = last_highlight;
  for (int position = 1; position <= 16; ++position) {
    const RegionListEntry& entry = region_list[position - 1];
    if (values.highlight == static_cast<float>(chart_target_offset + position)) {
      console.color(Colour::white, Colour::red);
      // List order and region numbers differ, so the target is built from the entry's region.
      // Position 1 (highlight 161) is region 16 and gives target 176; position 2 (highlight 162)
      // is region 1 and gives 161.
      values.chart_target = static_cast<std::int16_t>(chart_target_offset + entry.region);
    } else {
      console.color(Colour::black, Colour::light_cyan);
    }
    // Entries of the right half get one more space, since that half is 40 columns wide and the
    // left one 39.
    std::string shown = std::string(entry.label) + (entry.column > 1 ? " " : "");
    write_at(console, entry.row, entry.column,
             shown + shown_position(propagation::region_table[entry.region - 1]));
  }
  write_command_prompt(console);
}

void draw_menu(platform::Console& console, RunValues& values) {
  draw_menu_frame(console, values);
  draw_region_list(console, values);
}

// After the chart the menu builds the whole text screen again, with the same entry
// highlighted.
void plot_a_chart(platform::Machine& machine, RunFiles& files, RunValues& values) {
  plot_chart(machine, files.config_file, values, values.chart_target);
  // The chart leaves the console in graphics mode, so text mode has to return before anything is
  // redrawn. Drawing the menu also derives chart_target from the highlight again.
  machine.console.screen_text();
  machine.console.locate(1, 1);
  clear_text_screen(machine.console);
  show_status_screen(machine.console, files, values);
  draw_menu(machine.console, values);
}

void edit_receiver(platform::Console& console, RunFiles& files, RunValues& values) {
  // The first use starts from the position in the file; later uses keep what was entered before.
  // The flag is set even when nothing was changed, and from then on charts take the receiver
  // position from these values instead of the file.
  if (values.receiver_edited == 0) take_receiver_position(files, values);
  edit_station_position(console, values.receiver_latitude, values.receiver_longitude,
                        receiver_title);
  values.receiver_edited = 1;
}

void toggle_long_path(platform::Console& console, RunValues& values) {
  // Switches between 0 and 1, and relies on the value being one of the two.
  values.long_path = 1 - values.long_path;
  write_long_path_mark(console, values);
  console.color(Colour::white, Colour::blue);
  console.locate(command_row, 1);
}

void plot_transmitter(platform::Machine& machine, RunFiles& files, RunValues& values) {
  if (plot_dialog(machine.console, values.station_name, values.transmitter_longitude,
                  values.transmitter_latitude, values.receiver_longitude, values.receiver_latitude,
                  values.chart_mode, values.chart_target)) {
    plot_a_chart(machine, files, values);
    return;
  }
  // Reached when the dialog was declined; after a chart, draw_menu has already written the prompt.
  write_command_prompt(machine.console);
}

// Carries out one command key of the loop; keys that are no command change nothing.
void dispatch_command(platform::Machine& machine, RunFiles& files, RunValues& values, char key) {
  platform::Console& console = machine.console;
  // The cast keeps characters above 127 from reaching toupper as negative values, for which its
  // behaviour is undefined. Brackets and Enter pass through unchanged.
  switch (std::toupper(static_cast<unsigned char>(key))) {
    case ']':
      values.highlight += 1;
      draw_region_list(console, values);
      break;
    case '[':
      values.highlight -= 1;
      draw_region_list(console, values);
      break;
    case platform::key_enter:
      // Set on every Enter, because the P command hands chart_mode to its dialog and a value left
      // from there would carry over into this chart.
      values.chart_mode = 0;
      plot_a_chart(machine, files, values);
      break;
    case 'F':
      flux_dialog(console, values.solar_flux_text, values.sunspot_number);
      write_command_prompt(console);
      break;
    case 'P':
      plot_transmitter(machine, files, values);
      break;
    case 'T':
      edit_station_position(console, values.transmitter_latitude, values.transmitter_longitude,
                            transmitter_title);
      write_command_prompt(console);
      break;
    case 'S':
      station_dialog(console, values.station_name);
      write_command_prompt(console);
      break;
    case 'R':
      edit_receiver(console, files, values);
      write_command_prompt(console);
      break;
    case 'D':
      date_dialog(console, values.chart_date);
      write_command_prompt(console);
      break;
    case 'L':
      toggle_long_path(console, values);
      write_command_prompt(console);
      break;
    default:
      break;
  }
}

void end_run(platform::Machine& machine, RunFiles& files) {
  machine.console.color(Colour::white, Colour::blue);
  // Draws the whole row again, which removes the junction at column 40; the rest of the menu stays
  // on the screen.
  draw_divider(machine.console);
  machine.console.locate(command_row, 1);
  // Both files are closed before the main program is started, rather than when run_propchart
  // returns and its RunFiles goes away.
  files.state_file.close();
  files.config_file.close();
  machine.programs.start_in_place(common::main_program);
}

// The command a key stands for: Up and Down move the highlight as [ and ] do; other
// cursor and function keys (two characters), and no key, give 0.
char command_key(const std::string& key) {
  // Cursor and function keys arrive as a zero character followed by a scan code. The braces build
  // a string of exactly these two characters; a plain literal would end at the zero.
  if (key == std::string{'\0', platform::scan_up}) return '[';
  if (key == std::string{'\0', platform::scan_down}) return ']';
  return key.size() == 1 ? key[0] : '\0';
}

// Reads keys until Q.
void command_loop(platform::Machine& machine, RunFiles& files, RunValues& values) {
  while (true) {
    std::string key = machine.console.inkey();
    char command = command_key(key);
    if (command == '\0') continue;
    // Q is handled here and not in dispatch_command, since it has to end the loop; either case
    // works.
    if (std::toupper(static_cast<unsigned char>(command)) == 'Q') return;
    dispatch_command(machine, files, values, command);
  }
}

}  // namespace

int run_propchart(platform::Machine& machine) {
  RunFiles files;
  RunValues values;
  start_run(machine, files, values);
  clear_text_screen(machine.console);
  show_status_screen(machine.console, files, values);
  draw_menu(machine.console, values);
  command_loop(machine, files, values);
  end_run(machine, files);
  return 0;
}

}  // namespace propchart
