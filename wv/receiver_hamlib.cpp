#include "wv/receiver_hamlib.hpp"

#include <hamlib/rig.h>

#include <cmath>
#include <cstdarg>
#include <mutex>

#include <unistd.h>

namespace wv {
namespace {

// Hamlib writes its trace to standard error, which is WV's terminal: it is dropped.
int drop_trace(enum rig_debug_level_e, rig_ptr_t, const char*, va_list) { return 0; }

void silence_hamlib() {
  static std::once_flag once;
  std::call_once(once, [] {
    rig_set_debug(RIG_DEBUG_NONE);
    rig_set_debug_callback(drop_trace, nullptr);
  });
}

// Hamlib's text of an error code, its first line only (4.5 appends a trace of the call).
std::string error_text(int code) {
  std::string text = rigerror(code);
  std::size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? "error " + std::to_string(code) : text;
}

bool set_conf(RIG* rig, const char* name, const std::string& value, std::string& error) {
  int code = rig_set_conf(rig, rig_token_lookup(rig, name), value.c_str());
  if (code == RIG_OK) return true;
  error = std::string(name) + " \"" + value + "\": " + error_text(code);
  return false;
}

// A level or function the receiver has and answered; a bit it did not answer goes into
// `unanswered` and is not asked for again.
std::optional<int> level_of(RIG* rig, setting_t level, std::uint64_t& unanswered) {
  value_t value{};
  if ((unanswered & level) != 0 || !rig_has_get_level(rig, level)) return std::nullopt;
  if (rig_get_level(rig, RIG_VFO_CURR, level, &value) == RIG_OK) return value.i;
  unanswered |= level;
  return std::nullopt;
}

std::optional<bool> function_of(RIG* rig, setting_t function, std::uint64_t& unanswered) {
  int on = 0;
  if ((unanswered & function) != 0 || !rig_has_get_func(rig, function)) return std::nullopt;
  if (rig_get_func(rig, RIG_VFO_CURR, function, &on) == RIG_OK) return on != 0;
  unanswered |= function;
  return std::nullopt;
}

// Both notches Hamlib knows, the automatic and the manual one.
std::optional<bool> notch_of(RIG* rig, std::uint64_t& unanswered) {
  std::optional<bool> automatic = function_of(rig, RIG_FUNC_ANF, unanswered);
  std::optional<bool> manual = function_of(rig, RIG_FUNC_MN, unanswered);
  if (!automatic && !manual) return std::nullopt;
  return automatic.value_or(false) || manual.value_or(false);
}

// What a listener can mend when a radio's device cannot be opened: Hamlib says only "IO
// error" for a missing device and for one the user may not use.
std::optional<std::string> device_fault(const std::optional<std::string>& rig_file) {
  if (!rig_file || rig_file->find('/') == std::string::npos) return std::nullopt;
  if (::access(rig_file->c_str(), F_OK) != 0) return "no device " + *rig_file;
  if (::access(rig_file->c_str(), R_OK | W_OK) != 0)
    return "no permission for " + *rig_file + " (is the user in its group, dialout?)";
  return std::nullopt;
}

}  // namespace

HamlibReceiver::HamlibReceiver(HamlibSettings settings) : settings_(std::move(settings)) {}

HamlibReceiver::~HamlibReceiver() { close(); }

bool HamlibReceiver::configure(std::string& error) {
  if (settings_.rig_file && !set_conf(rig_, "rig_pathname", *settings_.rig_file, error))
    return false;
  if (settings_.serial_speed &&
      !set_conf(rig_, "serial_speed", std::to_string(*settings_.serial_speed), error))
    return false;
  // One try per call, so that a receiver that does not answer costs one timeout.
  return set_conf(rig_, "timeout", std::to_string(settings_.timeout_milliseconds), error) &&
         set_conf(rig_, "retry", "0", error);
}

bool HamlibReceiver::open(std::string& error) {
  close();
  unanswered_levels_ = unanswered_functions_ = 0;
  silence_hamlib();
  rig_ = rig_init(static_cast<rig_model_t>(settings_.model));
  if (rig_ == nullptr) {
    error = "Hamlib has no model " + std::to_string(settings_.model);
    return false;
  }
  int code = RIG_OK;
  if (configure(error) && (code = rig_open(rig_)) == RIG_OK) return true;
  if (code != RIG_OK) error = device_fault(settings_.rig_file).value_or(error_text(code));
  rig_cleanup(rig_);
  rig_ = nullptr;
  return false;
}

bool HamlibReceiver::read(ReceiverReading& reading, std::string& error) {
  if (rig_ == nullptr) {
    error = "not open";
    return false;
  }
  freq_t frequency = 0;
  rmode_t mode = RIG_MODE_NONE;
  pbwidth_t passband = 0;
  int code = rig_get_freq(rig_, RIG_VFO_CURR, &frequency);
  if (code == RIG_OK) code = rig_get_mode(rig_, RIG_VFO_CURR, &mode, &passband);
  if (code != RIG_OK) {
    error = error_text(code);
    return false;
  }
  reading = ReceiverReading{};
  reading.frequency_hz = std::llround(frequency);
  reading.mode = rig_strrmode(mode);
  reading.passband_hz = passband;
  read_settings(reading);
  return true;
}

// What the receiver can tell beyond frequency and mode; what it cannot stays empty.
void HamlibReceiver::read_settings(ReceiverReading& reading) {
  std::uint64_t& levels = unanswered_levels_;
  std::uint64_t& functions = unanswered_functions_;
  reading.strength_db = level_of(rig_, RIG_LEVEL_STRENGTH, levels);
  reading.noise_blanker = function_of(rig_, RIG_FUNC_NB, functions);
  reading.wide_noise_blanker = function_of(rig_, RIG_FUNC_NB2, functions);
  reading.agc = level_of(rig_, RIG_LEVEL_AGC, levels);
  reading.attenuator_db = level_of(rig_, RIG_LEVEL_ATT, levels);
  reading.preamplifier_db = level_of(rig_, RIG_LEVEL_PREAMP, levels);
  reading.notch = notch_of(rig_, functions);
  vfo_t vfo = RIG_VFO_NONE;
  if (rig_get_vfo(rig_, &vfo) != RIG_OK) return;
  if (vfo == RIG_VFO_A || vfo == RIG_VFO_MAIN) reading.vfo = 'A';
  if (vfo == RIG_VFO_B || vfo == RIG_VFO_SUB) reading.vfo = 'B';
  int channel = 0;
  if (vfo == RIG_VFO_MEM && rig_get_mem(rig_, RIG_VFO_CURR, &channel) == RIG_OK)
    reading.memory_channel = channel;
}

bool HamlibReceiver::tune(const TuneRequest& request, std::string& error) {
  if (rig_ == nullptr) {
    error = "not open";
    return false;
  }
  int code = rig_set_freq(rig_, RIG_VFO_CURR, static_cast<freq_t>(request.frequency_hz));
  rmode_t mode = rig_parse_mode(request.mode.c_str());
  if (code == RIG_OK && mode != RIG_MODE_NONE)
    code = rig_set_mode(rig_, RIG_VFO_CURR, mode, static_cast<pbwidth_t>(request.passband_hz));
  if (code == RIG_OK) return true;
  error = error_text(code);
  return false;
}

void HamlibReceiver::close() {
  if (rig_ == nullptr) return;
  rig_close(rig_);
  rig_cleanup(rig_);
  rig_ = nullptr;
}

}  // namespace wv
