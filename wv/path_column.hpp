#pragma once
// The path column of the on-now screen: for a broadcast whose transmitter is known, whether
// its frequency lies inside the window that propchart's model predicts for the path from
// the transmitter to the receiving station at the current UTC hour. The window is the
// chart's: the MUF (already lifted to the lower limit where that lies above it) and the
// lower limit of the hour, for the sunspot number, the date and the path (short or long)
// that a chart of the same transmitter would take.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/broadcast_record.hpp"
#include "propagation/hour_curves.hpp"

namespace wv {

enum class PathState {
  open,       // above the lower limit and at most the MUF
  above_muf,  // above the MUF
  absorbed,   // at or below the lower limit
  unknown,    // no transmitter position
};

struct PathVerdict {
  PathState state = PathState::unknown;
  float muf_mhz = 0;
  float lower_mhz = 0;
};

struct PathSettings {
  float sunspot_number = 0;
  std::string chart_date;  // "MM-DD"
  float long_path = 0;     // non-zero: the long path
  propagation::SignedPosition receiver;
  float utc_hour = 0;  // a whole hour, as the chart's points stand
};

// Where a frequency (MHz) lies in the window of an hour's curves.
PathState path_state(float frequency_mhz, const propagation::HourCurves& curves);

// The column's text, at most path_column_width characters: "open 14.2" (with the MUF),
// "MUF 9.8", "absorbed", "?".
constexpr std::size_t path_column_width = 10;
std::string path_column_text(const PathVerdict& verdict);

// Predicts the paths of one screen: each distinct transmitter position once, each record's
// transmitter looked up once per distinct code and site.
class PathPredictor {
 public:
  explicit PathPredictor(PathSettings settings);

  PathVerdict verdict(const common::BroadcastRecord& record);
  // The curves of the path from a position (as propagation::SignedPosition).
  const propagation::HourCurves& curves(const propagation::SignedPosition& transmitter);
  std::size_t paths_predicted() const { return curves_.size(); }
  const PathSettings& settings() const { return settings_; }

 private:
  PathSettings settings_;
  std::map<std::pair<float, float>, propagation::HourCurves> curves_;
  // "title's code and site" to the transmitter's model position, or none.
  std::map<std::string, std::optional<propagation::SignedPosition>, std::less<>> transmitters_;
};

}  // namespace wv
