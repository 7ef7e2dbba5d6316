/*
 * Compares a broadcast's frequency with one hour's MUF and lower limit and words the result for a
 * narrow column. A record leads to a transmitter position, that to the path's curves, and those to
 * a state. Two maps keep the positions and curves already found, and no method clears them or
 * changes the settings, so another hour or path needs a new predictor.
 */
#include "wv/path_column.hpp"

#include <cstdio>

#include "common/numbers.hpp"
#include "wv/broadcast_transmitter.hpp"

namespace wv {

PathState path_state(float frequency_mhz, const propagation::HourCurves& curves) {
  // Where the MUF equals the lower limit no frequency is open: with both at 5.0, 5.0 is absorbed
  // and 5.1 is above the MUF.
  if (frequency_mhz <= curves.lower_mhz) return PathState::absorbed;
  if (frequency_mhz > curves.muf_mhz) return PathState::above_muf;
  return PathState::open;
}

std::string path_column_text(const PathVerdict& verdict) {
  char text[32];
  switch (verdict.state) {
    case PathState::open:
      std::snprintf(text, sizeof text, "open %.1f", static_cast<double>(verdict.muf_mhz));
      break;
    case PathState::above_muf:
      std::snprintf(text, sizeof text, "MUF %.1f", static_cast<double>(verdict.muf_mhz));
      break;
    case PathState::absorbed:
      return "absorbed";
    case PathState::unknown:
      return "?";
  }
  return std::string(text).substr(0, path_column_width);
}

PathPredictor::PathPredictor(PathSettings settings) : settings_(std::move(settings)) {}

const propagation::HourCurves& PathPredictor::curves(
    const propagation::SignedPosition& transmitter) {
  auto key = std::make_pair(transmitter.latitude, transmitter.longitude);
  auto found = curves_.find(key);
  if (found != curves_.end()) return found->second;
  propagation::PathPlan plan =
      propagation::plan_path(settings_.sunspot_number, transmitter, settings_.receiver,
                             settings_.chart_date, settings_.long_path);
  // Inserting into a std::map moves no entry, so references returned earlier stay valid while the
  // predictor lives.
  return curves_.emplace(key, propagation::hour_curves(plan, settings_.utc_hour)).first->second;
}

PathVerdict PathPredictor::verdict(const common::BroadcastRecord& record) {
  // The line break keeps "A" with "BC" and "AB" with "C" two different keys.
  std::string key = broadcast_itu_code(record) + '\n' + record.detail_2;
  auto found = transmitters_.find(key);
  if (found == transmitters_.end()) {
    std::optional<common::GeoPosition> position = broadcast_transmitter(record);
    std::optional<propagation::SignedPosition> model;
    if (position) model = model_position(*position);
    // A lookup that found nothing is stored too, as an empty position, and is not repeated.
    found = transmitters_.emplace(std::move(key), model).first;
  }
  if (!found->second) return {};
  const propagation::HourCurves& hour = curves(*found->second);
  return {path_state(common::numeric_value(record.freq_mhz), hour), hour.muf_mhz, hour.lower_mhz};
}

}  // namespace wv
