/*
 * Gathers the receiver settings from a configuration file and the command line, and writes them
 * back as file text. Lines of the file and long options both end in take_setting, so one set of
 * checks serves both. The file is parsed first and the options are applied after it, which is what
 * lets an option replace a value from the file. A failure comes back as false with a message, to
 * which the file's readers add the line number and the path. Whether there is a link at all is
 * decided last, from the finished settings.
 */
#include "wv/receiver_settings.hpp"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/fixed_text.hpp"
#include "wv/user_folder.hpp"

namespace wv {
namespace {

constexpr std::string_view model_option = "--rig-model", file_option = "--rig-file";
constexpr std::string_view speed_option = "--serial-speed", no_rig_option = "--no-rig";

constexpr std::array<platform::ProgramOption, 4> options = {{
    {model_option, "N", "-m: the receiver's Hamlib model (2: a rigctld)"},
    {file_option, "PATH", "-r: its device, or HOST:PORT of a rigctld"},
    {speed_option, "N", "-s: the speed of its serial line in baud"},
    {no_rig_option, "", "no receiver, whatever receiver.conf says"},
}};

struct ShortOption {
  std::string_view short_name;
  std::string_view long_name;
};
constexpr std::array<ShortOption, 3> short_options = {
    {{"-m", model_option}, {"-r", file_option}, {"-s", speed_option}}};

// The highest model number Hamlib 4 gives out is a few tens of thousands; a serial line
// runs at most at a few megabaud.
constexpr int highest_model = 99'999;
constexpr int highest_speed = 10'000'000;

// True only if the whole text is a number from 1 to highest. "12x" fails because parsing ends
// before the text does, "-3" fails the range, and a number too big for int is reported by
// from_chars. Value may be changed even when the result is false, so callers pass a local
// variable.
bool whole_number(std::string_view text, int highest, int& value) {
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value >= 1 &&
         value <= highest;
}

// One setting by its name in receiver.conf; false, with the reason, for a wrong value.
bool take_setting(std::string_view key, std::string_view value, ReceiverSettings& settings,
                  std::string& error) {
  int number = 0;
  if (key == "rig_model") {
    if (!whole_number(value, highest_model, number)) {
      error = "rig model \"" + std::string(value) + "\" is no Hamlib model number";
      return false;
    }
    settings.rig_model = number;
  } else if (key == "rig_file") {
    if (value.empty()) {
      error = "the rig file is empty";
      return false;
    }
    settings.rig_file = std::string(value);
  } else if (key == "serial_speed") {
    if (!whole_number(value, highest_speed, number)) {
      error = "serial speed \"" + std::string(value) + "\" is no baud rate";
      return false;
    }
    settings.serial_speed = number;
  } else {
    error = "unknown setting \"" + std::string(key) + "\"";
    return false;
  }
  return true;
}

bool parse_line(std::string_view line, ReceiverSettings& settings, std::string& error) {
  std::string_view text = common::blanks_trimmed(line);
  if (text.empty() || text.front() == '#') return true;
  // The first "=" divides the line, so a value may contain more of them. A "#" counts as a comment
  // only at the start: "rig_model = 2 # net" is refused as a wrong number.
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = "no \"key = value\"";
    return false;
  }
  return take_setting(common::blanks_trimmed(text.substr(0, equals)),
                      common::blanks_trimmed(text.substr(equals + 1)), settings, error);
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const platform::ProgramOption> receiver_options() { return options; }

std::vector<std::string> long_receiver_options(std::span<const char* const> arguments) {
  std::vector<std::string> result;
  for (std::string_view argument : arguments) {
    const ShortOption* found = nullptr;
    for (const ShortOption& option : short_options) {
      // Long options begin with "--" and so match no short name. An empty argument is fine too, as
      // substr(0, 2) then gives an empty text.
      if (argument.substr(0, 2) == option.short_name) found = &option;
    }
    if (found == nullptr) {
      result.emplace_back(argument);
      continue;
    }
    result.emplace_back(found->long_name);
    // "-m2" becomes "--rig-model" and "2". A bare "-m" gives only the long name, and its value
    // follows as the next argument, copied unchanged.
    if (argument.size() > 2) result.emplace_back(argument.substr(2));
  }
  return result;
}

bool apply_receiver_options(const platform::GivenOptions& given, ReceiverSettings& settings,
                            std::string& error) {
  for (const auto& [name, value] : given) {
    if (name == no_rig_option) {
      settings.no_rig = true;
      continue;
    }
    // Option names are mapped to the file's keys so that take_setting can check them. An option
    // that is not about the receiver gives an empty key and is passed over.
    std::string_view key = name == model_option   ? "rig_model"
                           : name == file_option  ? "rig_file"
                           : name == speed_option ? "serial_speed"
                                                  : "";
    if (key.empty()) continue;
    if (!take_setting(key, value, settings, error)) return false;
  }
  return true;
}

bool parse_receiver_conf(std::string_view text, ReceiverSettings& settings, std::string& error) {
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A file written on DOS or Windows ends its lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A last line without a line feed empties the text and ends the loop. A line feed at the very
    // end starts no further line, so "a\nb\n" counts two.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!parse_line(line, settings, error)) {
      error = "line " + std::to_string(line_number) + ": " + error;
      return false;
    }
  }
  return true;
}

std::filesystem::path receiver_conf_path(const char* config_home, const char* home) {
  std::optional<std::filesystem::path> folder = suite_user_folder(config_home, home, ".config");
  return folder ? *folder / "receiver.conf" : std::filesystem::path();
}

bool read_receiver_settings(const std::filesystem::path& conf_path,
                            const platform::GivenOptions& given, ReceiverSettings& settings,
                            std::string& error) {
  bool no_rig = false;
  // The option is looked for ahead of time because apply_receiver_options sets no_rig only after
  // the file would have been read.
  for (const auto& option : given) no_rig = no_rig || option.first == no_rig_option;
  std::error_code missing;
  // With --no-rig the file is not read: a faulty one does not keep WV from starting.
  if (!no_rig && !conf_path.empty() && std::filesystem::exists(conf_path, missing)) {
    std::ifstream file(conf_path);
    std::ostringstream text;
    text << file.rdbuf();
    // The file stream is tested, not the text stream: copying an empty file sets the fail bit on
    // the text stream, yet an empty file is valid and sets nothing.
    if (!file) {
      error = conf_path.string() + ": cannot be read";
      return false;
    }
    if (!parse_receiver_conf(text.str(), settings, error)) {
      error = conf_path.string() + ": " + error;
      return false;
    }
  }
  return apply_receiver_options(given, settings, error);
}

std::optional<int> model_to_open(const ReceiverSettings& settings) {
  if (settings.no_rig) return std::nullopt;
  if (settings.rig_model) return settings.rig_model;
  // "localhost:4532" has a colon and no slash, so it means a rigctld. A device path stays without
  // a model even if it contains a colon, because of its slash.
  if (settings.rig_file && settings.rig_file->find('/') == std::string::npos &&
      settings.rig_file->find(':') != std::string::npos)
    return network_rig_model;
  return std::nullopt;
}

std::string receiver_settings_text(const ReceiverSettings& settings) {
  std::optional<int> model = model_to_open(settings);
  if (!model) return "";
  // The model is written even when it was worked out from the address: a rig file "localhost:4532"
  // alone gives "rig_model = 2" and then the rig_file line. Reading the text back therefore leads
  // to the same model.
  std::string text = "rig_model = " + std::to_string(*model) + "\n";
  if (settings.rig_file) text += "rig_file = " + *settings.rig_file + "\n";
  if (settings.serial_speed)
    text += "serial_speed = " + std::to_string(*settings.serial_speed) + "\n";
  return text;
}

}  // namespace wv
