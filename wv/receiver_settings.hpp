#pragma once
// How WV reaches the receiver: the Hamlib model, the device or rigctld address, the
// serial speed. They come from the command line (named as rigctl names them) and from
// receiver.conf in the suite's configuration directory; an option wins over the file.
// Without any of them WV has no receiver link.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.hpp"

namespace wv {

// The variable of the environment that names the configuration folder.
constexpr const char* config_home_variable = "XDG_CONFIG_HOME";

// Hamlib's model numbers that need no device: the dummy rig, and rigctld over the network.
constexpr int dummy_rig_model = 1;
constexpr int network_rig_model = 2;

struct ReceiverSettings {
  std::optional<int> rig_model;
  std::optional<std::string> rig_file;  // a device, or HOST:PORT of a rigctld
  std::optional<int> serial_speed;      // baud
  bool no_rig = false;
};

// The options of WV for the receiver, for --help.
std::span<const platform::ProgramOption> receiver_options();

// rigctl's short forms (-m N, -r PATH, -s BAUD, also -mN) as their long names, so the
// command line reader sees only long options. Every other argument stays as it is.
std::vector<std::string> long_receiver_options(std::span<const char* const> arguments);

// Takes the receiver options among `given` into `settings`. False, with `error`, for a
// value that is no number or out of range.
bool apply_receiver_options(const platform::GivenOptions& given, ReceiverSettings& settings,
                            std::string& error);

// Reads receiver.conf: one "key = value" a line (rig_model, rig_file, serial_speed); blank
// lines and lines starting with "#" are skipped. False, with `error` naming the line, for
// an unknown key, a line without "=" or a wrong value.
bool parse_receiver_conf(std::string_view text, ReceiverSettings& settings, std::string& error);

// $XDG_CONFIG_HOME/shortwave-suite/receiver.conf, else ~/.config/shortwave-suite/...; empty
// when neither variable is set.
std::filesystem::path receiver_conf_path(const char* config_home, const char* home);

// The settings of the file first, then the options over them; with --no-rig the file is
// not read. False, with `error`, when the file cannot be read (a missing file is no fault)
// or a value is wrong.
bool read_receiver_settings(const std::filesystem::path& conf_path,
                            const platform::GivenOptions& given, ReceiverSettings& settings,
                            std::string& error);

// The settings in receiver.conf's form, for the WV that the programs start again (they
// start it without options): the model to open with its file and speed, or an empty text
// when there is no link.
std::string receiver_settings_text(const ReceiverSettings& settings);

// The model to open, when there is to be a link: none with --no-rig or without a model and
// a file; a HOST:PORT without a model is a rigctld.
std::optional<int> model_to_open(const ReceiverSettings& settings);

}  // namespace wv
