#include "wv/wv_menu.hpp"

#include <string>
#include <string_view>

#include "platform/cp437.hpp"
#include "wv/on_now_screen.hpp"
#include "wv/receiver_state_file.hpp"
#include "wv/receiver_status_line.hpp"
#include "wv/solar_data.hpp"
#include "wv/wv_screen.hpp"

namespace wv {
namespace {

constexpr Colour key_foreground = Colour::yellow;
constexpr Colour note_foreground = Colour::light_red;

struct MenuEntry {
  char key;
  const char* program;
  const char* description;
  bool returns_here;  // run as a child: the program ends instead of starting WV
};

constexpr MenuEntry entries[] = {
    {'1', "propchart", "Receiver status and propagation chart", false},
    {'2', "dbimport", "Rebuild the broadcast database from an update file", false},
    {'3', "dbselect", "Swap or create data sets", false},
    {'4', "linkmode", "Terminal-link settings of every data set", true},
};

// The menu keeps to rows 1 to 8 and the prompt row: the programs started from it draw
// over this screen, dbimport asking on row 9 and dbselect using rows 9 to 13 and 15 on,
// so none of them writes on a row that still shows the menu's text.
constexpr int title_row = 1;
constexpr int first_entry_row = 3;
constexpr char on_now_key = 'N';
constexpr int data_note_row = 23;
constexpr int note_row = 24;
constexpr int prompt_row = 25;
constexpr std::string_view prompt = "Press 1, 2, 3, 4, N or Q";
// The receiver's line stands on the prompt row, right of the prompt.
constexpr int receiver_column = 27, receiver_width = 54;

void write_entry(platform::Console& console, int row, char key, std::string_view name,
                 std::string_view description) {
  write_in_colour(console, row, 14, key_foreground, std::string(1, key));
  write_in_colour(console, row, 18, text_foreground, name);
  write_in_colour(console, row, 30, text_foreground, description);
}

void place_cursor_after_prompt(platform::Console& console) {
  console.color(text_foreground, screen_background);
  console.locate(prompt_row, static_cast<int>(prompt.size()) + 1);
}

void draw_menu(platform::Console& console) {
  console.screen_text();
  console.color(text_foreground, screen_background);
  console.cls();
  write_in_colour(console, title_row, 27, title_foreground, "WV  -  SHORTWAVE SUITE MENU");
  write_in_colour(console, title_row + 1, 27, title_foreground,
                  std::string(27, platform::cp437::double_horizontal));
  int row = first_entry_row;
  for (const MenuEntry& entry : entries) {
    write_entry(console, row++, entry.key, entry.program, entry.description);
  }
  write_entry(console, row++, on_now_key, "on now", "Broadcasts on the air now (UTC)");
  write_entry(console, row, 'Q', "Quit", "");
  write_in_colour(console, prompt_row, 1, text_foreground, prompt);
  place_cursor_after_prompt(console);
}

void show_note(platform::Console& console, const std::string& note,
               Colour foreground = note_foreground) {
  write_in_colour(console, note_row, 14, foreground, note.substr(0, 66));
  place_cursor_after_prompt(console);
}

// The menu with the line about today's solar flux under it.
void draw_menu(platform::Console& console, const SolarNote& solar) {
  draw_menu(console);
  if (!solar.text.empty()) {
    show_note(console, solar.text, solar.refused ? note_foreground : text_foreground);
  }
}

const MenuEntry* entry_for(const std::string& key) {
  for (const MenuEntry& entry : entries) {
    if (platform::is_key(key, entry.key)) return &entry;
  }
  return nullptr;
}

// The receiver's last state goes into TEMP.DAT as WV ends, and the link is closed; a file
// that cannot be written is no reason to keep the listener from the program asked for.
// The status line leaves the screen, which the next program draws over.
void leave_receiver_state(platform::Machine& machine, ReceiverStatusLine& status,
                          ReceiverMonitor* receiver) {
  status.clear(machine.console);
  if (receiver == nullptr) return;
  receiver->stop();
  std::string error;
  write_receiver_status(machine.disk, receiver->snapshot(), error);
}

}  // namespace

int run_wv(platform::Machine& machine) { return run_wv(machine, nullptr); }

int run_wv(platform::Machine& machine, ReceiverMonitor* receiver) {
  return run_wv(machine, receiver, std::nullopt);
}

int run_wv(platform::Machine& machine, ReceiverMonitor* receiver,
           const std::optional<std::filesystem::path>& solar_file, std::string_view data_note) {
  platform::Console& console = machine.console;
  ReceiverStatusLine status(receiver, prompt_row, receiver_column, receiver_width);
  SolarNote solar = take_solar_data(machine, solar_file);
  draw_menu(console, solar);
  if (!data_note.empty()) {
    write_in_colour(console, data_note_row, 1, text_foreground, data_note.substr(0, 80));
    place_cursor_after_prompt(console);
  }
  status.draw(console);
  while (true) {
    std::string key = status.wait_key(console);
    if (platform::is_letter_key(key, 'Q')) {
      leave_receiver_state(machine, status, receiver);
      return 0;
    }
    if (platform::is_letter_key(key, on_now_key)) {
      show_on_now(machine, receiver);
      draw_menu(console, solar);
      status.draw(console);
      continue;
    }
    const MenuEntry* entry = entry_for(key);
    if (entry == nullptr) continue;
    if (entry->returns_here) {
      status.clear(console);
      bool ran = machine.programs.run_and_wait(entry->program);
      draw_menu(console, solar);
      status.draw(console);
      if (!ran) {
        console.beep();
        show_note(console, std::string("Cannot start ") + entry->program + ".");
      }
      continue;
    }
    leave_receiver_state(machine, status, receiver);
    // The program draws over the menu's rows; the notes below them go first.
    platform::blank_row(console, data_note_row);
    platform::blank_row(console, note_row);
    machine.programs.start_in_place(entry->program);
    return 0;
  }
}

}  // namespace wv
