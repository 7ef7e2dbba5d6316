/*
 * Picks the folder the record files live in and, when that is the user's own data folder and it is
 * missing, makes it and copies the samples in. choose_data_home tries the places in a fixed order
 * and stops at the first that applies, even if that one then fails. installed_samples is called
 * beforehand, and its result comes in through DataHomePlaces.
 */
#include "wv/data_home.hpp"

#include <system_error>

#include "common/config_record.hpp"
#include "platform/disk.hpp"
#include "wv/user_folder.hpp"

namespace wv {
namespace {

namespace fs = std::filesystem;

constexpr const char* suite_folder = "shortwave-suite";

// $XDG_DATA_HOME/shortwave-suite, else ~/.local/share/shortwave-suite.
std::optional<fs::path> user_data_home(const DataHomePlaces& places) {
  return suite_user_folder(places.xdg_data_home, places.home, fs::path(".local") / "share");
}

// The data home made anew: the folder, then a copy of every sample file (none is
// overwritten; a folder without samples starts empty, as the programs create their files).
bool make_data_home(const fs::path& directory, const fs::path& samples, std::string& error) {
  std::error_code failure;
  fs::create_directories(directory, failure);
  if (failure) {
    error = "cannot make " + directory.string() + " (" + failure.message() + ")";
    return false;
  }
  if (samples.empty()) return true;
  for (const fs::directory_entry& entry : fs::directory_iterator(samples, failure)) {
    // Subfolders are passed over, so the copy is one level deep.
    if (!entry.is_regular_file()) continue;
    // With skip_existing a file already there is not an error, so it does not end the loop below.
    fs::copy_file(entry.path(), directory / entry.path().filename(),
                  fs::copy_options::skip_existing, failure);
    if (failure) {
      error = "cannot copy " + entry.path().string() + " (" + failure.message() + ")";
      return false;
    }
  }
  return true;
}

bool is_folder(const fs::path& directory, std::string& error) {
  std::error_code failure;
  // False both for a missing path and for one that is a file; the two share one message.
  if (fs::is_directory(directory, failure)) return true;
  error = directory.string() + " is no folder";
  return false;
}

}  // namespace

bool choose_data_home(const DataHomePlaces& places, DataHomeChoice& choice, std::string& error) {
  // Clears a made_note left by an earlier call with the same choice.
  choice = {};
  // A given folder is not made when missing: a mistyped name ends in an error instead of a new
  // folder.
  if (places.given) {
    choice.directory = *places.given;
    return is_folder(choice.directory, error);
  }
  // Disk finds the name in any letter case, so a com.dat counts as well.
  if (platform::Disk(places.current).exists(common::config_file_name)) {
    choice.directory = places.current;
    return true;
  }
  std::optional<fs::path> home = user_data_home(places);
  if (!home) {
    error = "no data folder: HOME and XDG_DATA_HOME are not set; give one with --data DIR";
    return false;
  }
  choice.directory = *home;
  std::error_code failure;
  // Whatever already stands at this path is left as it is; a plain file there is refused.
  if (fs::exists(*home, failure)) return is_folder(*home, error);
  if (!make_data_home(*home, places.samples, error)) return false;
  choice.made_note = "Made " + home->string() +
                     (places.samples.empty() ? " for the data." : " with the sample data.");
  return true;
}

fs::path installed_samples(const fs::path& program_directory) {
  // With an empty path the candidates would be looked up relative to the current directory.
  if (program_directory.empty()) return {};
  const fs::path candidates[] = {
      program_directory / ".." / ".." / "share" / suite_folder,
      program_directory / ".." / "share" / suite_folder,
      program_directory / ".." / "sample_data",
  };
  std::error_code failure;
  for (const fs::path& candidate : candidates) {
    if (fs::is_regular_file(candidate / std::string(common::config_file_name), failure)) {
      // Takes the ".." steps out of the text: usr/bin/../share becomes usr/share.
      return candidate.lexically_normal();
    }
  }
  return {};
}

}  // namespace wv
