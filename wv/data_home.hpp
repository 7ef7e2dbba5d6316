#pragma once
// Where WV and the programs it starts keep their record files. The programs work in the
// current directory; WV chooses it for them: the folder given with --data; else the
// current directory when it holds COM.DAT (a station's data set); else the suite's own
// folder in the user's data home, $XDG_DATA_HOME/shortwave-suite (~/.local/share/
// shortwave-suite), which is made on first use with the sample data the suite installs.
// So WV typed in the home folder never fills it with record files.

#include <filesystem>
#include <optional>
#include <string>

namespace wv {

struct DataHomeChoice {
  std::filesystem::path directory;
  // Set when the folder was made now: the line WV shows once on its menu.
  std::string made_note;
};

struct DataHomePlaces {
  std::optional<std::filesystem::path> given;  // --data DIR
  std::filesystem::path current;               // the current directory
  const char* xdg_data_home = nullptr;         // $XDG_DATA_HOME, may be unset
  const char* home = nullptr;                  // $HOME, may be unset
  std::filesystem::path samples;               // the installed sample files, may be ""
};

// Chooses the folder and makes the data home when it is missing. False, with the reason
// in `error`, when the folder is not there (a given one), is no folder, or cannot be made.
bool choose_data_home(const DataHomePlaces& places, DataHomeChoice& choice, std::string& error);

// The installed sample files beside the program in `program_directory`: share/
// shortwave-suite two or one folder up (libexec/shortwave-suite/ or bin/), or the
// sample_data/ of a build tree; "" when there is none.
std::filesystem::path installed_samples(const std::filesystem::path& program_directory);

}  // namespace wv
