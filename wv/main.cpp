#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal_machine.hpp"
#include "wv/data_home.hpp"
#include "wv/receiver_settings.hpp"
#include "wv/receiver_startup.hpp"
#include "wv/wv_menu.hpp"

namespace {

constexpr platform::EnvironmentSetting receiver_environment[] = {
    {wv::config_home_variable, "holds shortwave-suite/receiver.conf (default ~/.config)"},
};

// The receiver's options and the solar data file.
const std::vector<platform::ProgramOption> options = [] {
  std::vector<platform::ProgramOption> all(wv::receiver_options().begin(),
                                           wv::receiver_options().end());
  all.push_back({"--solar", "FILE", "NOAA daily solar data (DSD.txt) giving today's flux"});
  all.push_back({"--data", "DIR", "the folder of the record files (default: see WV(1))"});
  return all;
}();

const platform::ProgramDescription program{
    "WV",
    "A stand-in for the main program WV: a menu that starts propchart, dbimport,\n"
    "dbselect and linkmode by the keys 1 to 4 in the current directory, and shows\n"
    "the broadcasts of SWDB.DAT on the air now (N); Q ends it.\n"
    "With a receiver (through Hamlib) it shows the receiver's state, leaves it in\n"
    "TEMP.DAT for propchart, and Enter on a broadcast on now tunes the receiver.\n"
    "A radio on a serial or USB line: WV -m MODEL -r /dev/ttyUSB0 -s 9600 (rigctl -l\n"
    "lists the models). Through rigctld: rigctld -m MODEL -r /dev/ttyUSB0 &, then\n"
    "WV -m 2 -r localhost:4532. The same settings may stand in receiver.conf:\n"
    "rig_model = N, rig_file = PATH, serial_speed = BAUD, one a line.\n"
    "The day's solar flux comes from NOAA's daily solar data, DSD.txt in the data\n"
    "directory or the file --solar names; the on-now screen predicts the path of\n"
    "every broadcast with it.\n"
    "The record files are in the folder --data names; without it in the current\n"
    "directory when it holds COM.DAT, else in $XDG_DATA_HOME/shortwave-suite\n"
    "(~/.local/share/shortwave-suite), made on first use with the sample data.",
    options, receiver_environment};

// The installed suite's one command, shortwave-suite, is a link to the stand-in; started
// by that name, the stand-in answers --help, --version and a wrong option under it.
constexpr std::string_view suite_command = "shortwave-suite";

platform::ProgramDescription described_as(const char* started_as) {
  platform::ProgramDescription description = program;
  if (started_as != nullptr && std::filesystem::path(started_as).filename() == suite_command)
    description.name = suite_command;
  return description;
}

// The receiver link and the solar data file of this run, for the main procedure, which
// takes only the machine.
wv::ReceiverMonitor* receiver = nullptr;
std::optional<std::filesystem::path> solar_file;
std::string data_note;

int run_wv_with_receiver(platform::Machine& machine) {
  return wv::run_wv(machine, receiver, solar_file, data_note);
}

std::optional<std::filesystem::path> named_file(const platform::GivenOptions& given,
                                                std::string_view option) {
  std::optional<std::filesystem::path> file;
  for (const auto& [name, value] : given) {
    if (name == option) file = value;
  }
  return file;
}

// WV and the programs it starts work in the data folder: WV makes it the current
// directory. False after a message when there is none to be had.
bool enter_data_home(const platform::ProgramDescription& description,
                     const platform::GivenOptions& given) {
  wv::DataHomePlaces places;
  places.given = named_file(given, "--data");
  std::error_code failure;
  places.current = std::filesystem::current_path(failure);
  places.xdg_data_home = std::getenv("XDG_DATA_HOME");
  places.home = std::getenv("HOME");
  places.samples = wv::installed_samples(platform::program_directory());
  wv::DataHomeChoice choice;
  std::string error;
  if (failure) places.current = ".";
  if (wv::choose_data_home(places, choice, error)) {
    std::filesystem::current_path(choice.directory, failure);
    if (!failure) {
      data_note = choice.made_note;
      return true;
    }
    error = "cannot enter " + choice.directory.string() + " (" + failure.message() + ")";
  }
  std::cerr << description.name << ": " << error << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ProgramDescription description = described_as(argc > 0 ? argv[0] : nullptr);
  std::vector<std::string> words = wv::receiver_arguments(argc, argv);
  std::vector<const char*> arguments;
  for (const std::string& word : words) arguments.push_back(word.c_str());
  platform::CommandLine command_line =
      platform::read_command_line(description, arguments, std::cout, std::cerr);
  if (command_line.exit_status) return *command_line.exit_status;
  // A solar data file named on the command line is found where it was named.
  solar_file = named_file(command_line.options, "--solar");
  if (solar_file) solar_file = std::filesystem::absolute(*solar_file);
  if (!enter_data_home(description, command_line.options)) return 1;
  std::unique_ptr<wv::ReceiverMonitor> monitor;
  if (auto status = wv::start_receiver(description, command_line.options, monitor)) return *status;
  receiver = monitor.get();
  return platform::run_on_terminal(run_wv_with_receiver);
}
