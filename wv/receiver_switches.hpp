#pragma once
// Between Hamlib's words for a receiver's state and the suite's codes: a reading becomes
// the switches of the status text, and a broadcast's tuning command becomes a tuning.

#include <optional>
#include <string>
#include <string_view>

#include "common/broadcast_record.hpp"
#include "common/receiver_status_code.hpp"
#include "wv/receiver.hpp"

namespace wv {

// The suite's mode for one of Hamlib's. `exact` is false where the suite has no code for
// the mode and the nearest was taken (the status line says so).
struct SuiteMode {
  std::string_view mode;  // "AM", "USB", ...
  bool synchro = false;   // synchronous detection (SAM, ECSS)
  bool exact = true;
};
SuiteMode suite_mode_of(std::string_view hamlib_mode, std::int64_t passband_hz);

// The filter width of the status text nearest to the passband ("6.0" for 6 kHz).
std::string_view nearest_bandwidth(std::int64_t passband_hz);

// The status text's switches for what the receiver said; what it could not tell is off.
common::ReceiverSwitches switches_of(const ReceiverReading& reading);

// Whether the status text can carry the frequency (0.01 to 999.99999 MHz).
bool frequency_in_status_range(std::int64_t frequency_hz);

// The tuning for a broadcast: its freq_mhz, and the mode and filter of characters 7 and 8
// of its tuning command (no mode when they are no code: the receiver keeps its own).
// nullopt when freq_mhz is no frequency the status text can carry.
std::optional<TuneRequest> tune_request_of(const common::BroadcastRecord& broadcast);

}  // namespace wv
