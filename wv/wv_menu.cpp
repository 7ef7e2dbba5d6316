#include "wv/wv_menu.hpp"

#include <string>

#include "platform/cp437.hpp"
#include "wv/on_now_screen.hpp"
#include "wv/receiver_state_file.hpp"
#include "wv/receiver_status_line.hpp"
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

constexpr int first_entry_row = 8;
constexpr int on_now_row = 18;
constexpr char on_now_key = 'N';
constexpr int note_row = 20;
constexpr int receiver_row = 22, receiver_column = 14, receiver_width = 66;

void draw_menu(platform::Console& console) {
  console.screen_text();
  console.color(text_foreground, screen_background);
  console.cls();
  write_in_colour(console, 3, 27, title_foreground, "WV  -  SHORTWAVE SUITE MENU");
  write_in_colour(console, 4, 27, title_foreground,
                  std::string(27, platform::cp437::double_horizontal));
  int row = first_entry_row;
  for (const MenuEntry& entry : entries) {
    write_in_colour(console, row, 14, key_foreground, std::string(1, entry.key));
    write_in_colour(console, row, 18, text_foreground, std::string(entry.program));
    write_in_colour(console, row, 30, text_foreground, std::string(entry.description));
    row += 2;
  }
  write_in_colour(console, row, 14, key_foreground, "Q");
  write_in_colour(console, row, 18, text_foreground, "Quit");
  write_in_colour(console, on_now_row, 14, key_foreground, std::string(1, on_now_key));
  write_in_colour(console, on_now_row, 18, text_foreground, "on now");
  write_in_colour(console, on_now_row, 30, text_foreground, "Broadcasts on the air now (UTC)");
  write_in_colour(console, 25, 1, text_foreground, "Press 1, 2, 3, 4 or Q");
  console.locate(25, 22);
}

void show_note(platform::Console& console, const std::string& note) {
  write_in_colour(console, note_row, 14, note_foreground, note);
  console.color(text_foreground, screen_background);
  console.locate(25, 22);
}

const MenuEntry* entry_for(const std::string& key) {
  for (const MenuEntry& entry : entries) {
    if (platform::is_key(key, entry.key)) return &entry;
  }
  return nullptr;
}

// The receiver's last state goes into TEMP.DAT as WV ends, and the link is closed; a file
// that cannot be written is no reason to keep the listener from the program asked for.
void leave_receiver_state(platform::Disk& disk, ReceiverMonitor* receiver) {
  if (receiver == nullptr) return;
  receiver->stop();
  std::string error;
  write_receiver_status(disk, receiver->snapshot(), error);
}

}  // namespace

int run_wv(platform::Machine& machine) { return run_wv(machine, nullptr); }

int run_wv(platform::Machine& machine, ReceiverMonitor* receiver) {
  platform::Console& console = machine.console;
  ReceiverStatusLine status(receiver, receiver_row, receiver_column, receiver_width);
  draw_menu(console);
  status.draw(console);
  while (true) {
    std::string key = status.wait_key(console);
    if (platform::is_letter_key(key, 'Q')) {
      leave_receiver_state(machine.disk, receiver);
      return 0;
    }
    if (platform::is_letter_key(key, on_now_key)) {
      show_on_now(machine, receiver);
      draw_menu(console);
      status.draw(console);
      continue;
    }
    const MenuEntry* entry = entry_for(key);
    if (entry == nullptr) continue;
    if (entry->returns_here) {
      bool ran = machine.programs.run_and_wait(entry->program);
      draw_menu(console);
      status.draw(console);
      if (!ran) {
        console.beep();
        show_note(console, std::string("Cannot start ") + entry->program + ".");
      }
      continue;
    }
    leave_receiver_state(machine.disk, receiver);
    machine.programs.start_in_place(entry->program);
    return 0;
  }
}

}  // namespace wv
