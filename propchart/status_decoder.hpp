#pragma once
// The receiver status text of TEMP.DAT turned into the texts of the status screen.

#include <string>
#include <string_view>

#include "common/config_record.hpp"

namespace propchart {

struct ReceiverStatus {
  std::string frequency;
  std::string noise_blanker;
  std::string agc;
  std::string notch;
  std::string antenna;
  std::string mode;
  std::string bandwidth;
  std::string vfo;
  std::string synchro;
  std::string scan;
  std::string channel;
  std::string rf;
};

// `config` is record 1 of the configuration file, read anew for each decoding; it gives
// the CW and RTTY offset correction.
ReceiverStatus decode_receiver_status(std::string_view status_text,
                                      const common::ConfigRecord& config);

}  // namespace propchart
