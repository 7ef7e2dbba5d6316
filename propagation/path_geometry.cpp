#include "propagation/path_geometry.hpp"

#include <cmath>

#include "common/numbers.hpp"

namespace propagation {
namespace {

constexpr float km_per_degree = 111.1f;
constexpr float miles_per_km = 0.6214f;
constexpr float earth_radius_km = 6367;
constexpr float longest_hop_km = 4000;
constexpr float lowest_elevation = 1.5f;
constexpr float highest_layer_km = 420;
// The hop search ends here whatever its tests say. Any path of at most 360 degrees
// passes both tests long before at a layer height of 300 km or more; only a layer that is
// barely above the ground or below it (sunspot numbers near -600 and below) keeps failing
// the elevation test, for ever at zero height or less.
constexpr float most_hops = 100;

const float single_pi = 4 * std::atan(1.0f);
const float degree = single_pi / 180;
const float radian = 180 / single_pi;

// Number in characters first..first+count-1 (counted from 1) of a text, 0 where absent.
float field_value(std::string_view text, std::size_t first, std::size_t count) {
  if (text.size() < first) return 0;
  return common::numeric_value(text.substr(first - 1, count));
}

bool hemisphere_is(std::string_view text, char letter) {
  if (text.size() < 10) return false;
  char c = text[9];
  return c == letter || c == letter - 'A' + 'a';
}

float beam_heading(const PathGeometry& path, const SignedPosition& transmitter,
                   const SignedPosition& receiver, float long_path) {
  float receiver_latitude = degrees_to_radians(receiver.latitude);
  float transmitter_latitude = degrees_to_radians(transmitter.latitude);
  float short_angle = degrees_to_radians(path.short_path_angle);
  float denominator = std::cos(receiver_latitude) * std::sin(short_angle);
  // Coincident ends (sin D exactly 0) have no heading; they get the heading North. The
  // heading of antipodal ends is as rounding makes it, finite either way.
  float q2 = 1;
  if (denominator != 0) {
    q2 = (std::sin(transmitter_latitude) - std::sin(receiver_latitude) * std::cos(short_angle)) /
         denominator;
  }
  float beam = radians_to_degrees(geometry_arc_cos(q2));
  float longitude_difference = receiver.longitude - transmitter.longitude;
  if (long_path != 0) beam = beam + 180;
  if (longitude_difference <= 0) beam = 360 - beam;
  if (std::fabs(longitude_difference) >= 180) beam = 360 - beam;
  return beam;
}

void find_hops(PathGeometry& path) {
  float n = 0;
  while (true) {
    n = n + 1;
    if (path.path_length / n > longest_hop_km && n < most_hops) continue;
    path.hop_angle = path.short_path_angle / n;
    float half = degrees_to_radians(path.hop_angle) / 2;
    path.elevation = radians_to_degrees(
        std::atan((std::cos(half) - earth_radius_km / (earth_radius_km + path.layer_height)) /
                  std::sin(half)));
    if (path.elevation < lowest_elevation && n < most_hops) continue;
    break;
  }
  path.hop_count = n;
  path.hop_length = path.path_length / n;
}

}  // namespace

float geometry_pi() { return single_pi; }

float degrees_to_radians(float degrees) { return degrees * degree; }

float radians_to_degrees(float radians) { return radians * radian; }

float geometry_arc_cos(float x) {
  if (x >= 1) return 0;
  if (x <= -1) return single_pi;
  return single_pi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

SignedPosition parse_position(std::string_view latitude_text, std::string_view longitude_text) {
  SignedPosition position;
  position.latitude = field_value(latitude_text, 2, 3) + field_value(latitude_text, 6, 2) / 60;
  if (hemisphere_is(latitude_text, 'S')) position.latitude = -position.latitude;
  position.longitude = field_value(longitude_text, 1, 3) + field_value(longitude_text, 6, 2) / 60;
  if (hemisphere_is(longitude_text, 'E')) position.longitude = -position.longitude;
  return position;
}

PathGeometry compute_path_geometry(const SignedPosition& transmitter,
                                   const SignedPosition& receiver, float sunspot_number,
                                   float long_path) {
  float receiver_latitude = degrees_to_radians(receiver.latitude);
  float transmitter_latitude = degrees_to_radians(transmitter.latitude);
  // Each position is converted to radians by itself, before the difference is taken.
  float q = std::sin(receiver_latitude) * std::sin(transmitter_latitude) +
            std::cos(receiver_latitude) * std::cos(transmitter_latitude) *
                std::cos(degrees_to_radians(receiver.longitude) -
                         degrees_to_radians(transmitter.longitude));
  PathGeometry path;
  path.short_path_angle = radians_to_degrees(geometry_arc_cos(q));
  path.path_angle = long_path != 0 ? 360 - path.short_path_angle : path.short_path_angle;
  path.path_length = path.path_angle * km_per_degree;
  path.miles = path.path_length * miles_per_km;
  path.beam = beam_heading(path, transmitter, receiver, long_path);
  path.layer_height = sunspot_number / 2 + 300;
  if (path.layer_height > highest_layer_km) path.layer_height = highest_layer_km;
  find_hops(path);
  return path;
}

SignedPosition point_along_beam(const SignedPosition& receiver, float beam, float distance) {
  float receiver_latitude = degrees_to_radians(receiver.latitude);
  float delta = degrees_to_radians(distance);
  float heading = degrees_to_radians(beam);
  float s = std::sin(receiver_latitude) * std::cos(delta) +
            std::cos(receiver_latitude) * std::sin(delta) * std::cos(heading);
  SignedPosition point;
  if (s >= 1 || s <= -1) {
    point.latitude = radians_to_degrees(std::copysign(single_pi / 2, s));
  } else {
    point.latitude = radians_to_degrees(std::atan(s / std::sqrt(1 - s * s)));
  }
  float point_latitude = degrees_to_radians(point.latitude);
  float denominator = std::cos(point_latitude) * std::cos(receiver_latitude);
  // A point or receiver exactly at a pole has every longitude; it keeps the receiver's.
  float q = 1;
  if (denominator != 0) {
    q = (std::cos(delta) - std::sin(receiver_latitude) * std::sin(point_latitude)) / denominator;
  }
  float longitude_change = radians_to_degrees(geometry_arc_cos(q));
  if (beam < 180) longitude_change = -longitude_change;
  point.longitude = receiver.longitude + longitude_change;
  if (point.longitude > 180) point.longitude -= 360;
  if (point.longitude < -180) point.longitude += 360;
  return point;
}

}  // namespace propagation
