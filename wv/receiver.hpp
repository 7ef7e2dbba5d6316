#pragma once
// A receiver as WV sees it: what one look at it reads, how it is tuned, and the link that
// does both. The Hamlib link is the real one; tests put links of their own in its place.

#include <cstdint>
#include <optional>
#include <string>

namespace wv {

// What the receiver answered. Everything but frequency, mode and passband is optional:
// a receiver that cannot tell a setting leaves it empty, and the status text codes it as off.
struct ReceiverReading {
  std::int64_t frequency_hz = 0;
  std::string mode;  // as Hamlib names it: "AM", "USB", "CW", "SAM", ...
  std::int64_t passband_hz = 0;
  std::optional<int> strength_db;  // the S-meter, in dB above S9 (negative below)
  std::optional<bool> noise_blanker;
  std::optional<bool> wide_noise_blanker;  // a second, wider blanker
  std::optional<int> agc;                  // Hamlib's AGC level number
  std::optional<int> attenuator_db;
  std::optional<int> preamplifier_db;
  std::optional<bool> notch;
  std::optional<char> vfo;           // 'A' or 'B'
  std::optional<int> memory_channel;  // set only while the receiver tunes from a channel
};

// What a tuning asks for.
struct TuneRequest {
  std::int64_t frequency_hz = 0;
  std::string mode;  // Hamlib's name
  std::int64_t passband_hz = 0;
};

class ReceiverLink {
 public:
  virtual ~ReceiverLink() = default;
  // Each returns whether it worked; when not, `error` says why in a few words.
  virtual bool open(std::string& error) = 0;
  virtual bool read(ReceiverReading& reading, std::string& error) = 0;
  virtual bool tune(const TuneRequest& request, std::string& error) = 0;
  virtual void close() = 0;
};

}  // namespace wv
