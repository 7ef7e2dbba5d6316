#pragma once
// The receiver link through Hamlib's C API: a radio on a serial or USB line, a rigctld on
// the network (model 2), or Hamlib's dummy rig (model 1). Each call waits at most the
// link's timeout for an answer, so a receiver that does not answer costs that long, never
// more; the link is used from one thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "wv/receiver.hpp"

struct s_rig;

namespace wv {

struct HamlibSettings {
  int model = 0;
  std::optional<std::string> rig_file;
  std::optional<int> serial_speed;
  int timeout_milliseconds = 500;
};

class HamlibReceiver : public ReceiverLink {
 public:
  explicit HamlibReceiver(HamlibSettings settings);
  ~HamlibReceiver() override;
  HamlibReceiver(const HamlibReceiver&) = delete;
  HamlibReceiver& operator=(const HamlibReceiver&) = delete;

  bool open(std::string& error) override;
  bool read(ReceiverReading& reading, std::string& error) override;
  bool tune(const TuneRequest& request, std::string& error) override;
  void close() override;

 private:
  bool configure(std::string& error);
  void read_settings(ReceiverReading& reading);

  HamlibSettings settings_;
  s_rig* rig_ = nullptr;
  // The levels and functions (Hamlib's bits) that the receiver did not answer: they are not
  // asked again while the link is open, so one it cannot tell costs one timeout, not one
  // at every look.
  std::uint64_t unanswered_levels_ = 0;
  std::uint64_t unanswered_functions_ = 0;
};

}  // namespace wv
