#include "propchart/status_decoder.hpp"

namespace propchart {

ReceiverStatus decode_receiver_status(std::string_view, const common::ConfigRecord&) {
  return ReceiverStatus{};
}

}  // namespace propchart
