// Runs one program of the suite on the virtual backend and shows how the run went:
//
//   replay PROGRAM [--dir DIR] [--keys KEYS] [--date MM-DD-YYYY] [--out OUTDIR]
//
// It prints "ended: ...", the event log and the final screen (25 lines of UTF-8); with
// --out it writes screen.txt, screen.attr, events.txt and, when the run ends on the
// graphics screen, the chart images. PROGRAM may also be WV: a program it starts in its
// place ends the run, and one it waits for (linkmode) is logged, not run.
// SUITE_NOW=YYYY-MM-DDTHH:MM in the environment sets the virtual clock (UTC time and
// system date), as it sets the clock of the real programs.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dbimport/dbimport_program.hpp"
#include "dbselect/dbselect_program.hpp"
#include "linkmode/linkmode_program.hpp"
#include "platform/clock.hpp"
#include "platform/cp437.hpp"
#include "platform/local_date.hpp"
#include "platform/machine.hpp"
#include "platform/virtual/virtual_console.hpp"
#include "platform/virtual/virtual_programs.hpp"
#include "propchart/propagation_menu.hpp"
#include "tools/chart_image.hpp"
#include "wv/wv_menu.hpp"

namespace {

const std::map<std::string, platform::MainProcedure> main_procedures = {
    {"propchart", propchart::run_propchart},
    {"dbimport", dbimport::run_dbimport},
    {"dbselect", dbselect::run_dbselect},
    {"linkmode", linkmode::run_linkmode},
    {"WV", wv::run_wv},
};

struct Options {
  std::string program;
  std::filesystem::path directory = ".";
  std::string keys;
  std::string date;
  bool date_given = false;
  std::filesystem::path out;
};

bool parse_options(int argc, char** argv, Options& options) {
  if (argc < 2 || main_procedures.count(argv[1]) == 0) return false;
  options.program = argv[1];
  options.date = platform::local_date();
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return false;
    std::string option = argv[i];
    std::string value = argv[i + 1];
    if (option == "--dir") {
      options.directory = value;
    } else if (option == "--keys") {
      options.keys = value;
    } else if (option == "--date") {
      options.date = value;
      options.date_given = true;
    } else if (option == "--out") {
      options.out = value;
    } else {
      return false;
    }
  }
  return true;
}

std::string screen_text(const platform::VirtualConsole& console) {
  std::string text;
  for (int row = 1; row <= platform::text_rows; ++row) {
    text += platform::cp437_text_to_utf8(console.row_text(row)) + "\n";
  }
  return text;
}

// Each cell as two hex digits: foreground, then background.
std::string screen_attributes(const platform::VirtualConsole& console) {
  static const char digits[] = "0123456789abcdef";
  int columns = static_cast<int>(console.row_text(1).size());
  std::string text;
  for (int row = 1; row <= platform::text_rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const platform::Cell& cell = console.cell(row, column);
      text += digits[cell.foreground & 15];
      text += digits[cell.background & 15];
    }
    text += "\n";
  }
  return text;
}

std::string event_log(const platform::VirtualConsole& console) {
  std::string text;
  for (const std::string& event : console.events()) text += event + "\n";
  return text;
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

bool write_outputs(const std::filesystem::path& out, const platform::VirtualConsole& console) {
  std::error_code error;
  std::filesystem::create_directories(out, error);
  bool written = write_file(out / "screen.txt", screen_text(console)) &&
                 write_file(out / "screen.attr", screen_attributes(console)) &&
                 write_file(out / "events.txt", event_log(console));
  if (written && console.screen_mode() == platform::ScreenMode::graphics) {
    written = tools::write_chart_images(console, out);
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse_options(argc, argv, options)) {
    std::fputs(
        "usage: replay propchart|dbimport|dbselect|linkmode|WV [--dir DIR] [--keys KEYS]"
        " [--date MM-DD-YYYY] [--out OUTDIR]\n",
        stderr);
    return 2;
  }
  std::vector<std::string> keys;
  try {
    keys = platform::parse_key_script(options.keys);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "replay: %s\n", error.what());
    return 2;
  }
  if (!std::filesystem::is_directory(options.directory)) {
    std::fprintf(stderr, "replay: no directory %s\n", options.directory.c_str());
    return 2;
  }
  std::optional<platform::UtcTime> now;
  std::string clock_error;
  if (!platform::clock_override_from_environment(now, clock_error)) {
    std::fprintf(stderr, "replay: %s\n", clock_error.c_str());
    return 2;
  }
  if (now && options.date_given) {
    std::fputs("replay: give either --date or SUITE_NOW, not both\n", stderr);
    return 2;
  }
  platform::VirtualConsole console(keys, options.date);
  if (now) console.set_clock(*now);
  platform::Disk disk(options.directory);
  platform::VirtualPrograms programs(console);
  platform::Machine machine{console, disk, programs};
  std::string ended = platform::run_to_end(main_procedures.at(options.program), machine, programs);

  std::cout << "ended: " << ended << "\n" << event_log(console) << screen_text(console);
  if (!options.out.empty() && !write_outputs(options.out, console)) {
    std::fprintf(stderr, "replay: cannot write to %s\n", options.out.c_str());
    return 1;
  }
  return 0;
}
