/*
 * Predicts the MUF and the lower limit of a radio path in two stages. plan_path does the work that
 * does not depend on the hour: it cuts the path into hops from the receiver outward, plans the
 * control points of each hop and stores the points for the lower limit. predict_hour then
 * evaluates that plan for an hour without changing it, so one plan serves many hours.
 * estimate_segment_muf goes through both stages for a single segment. Segment code works in
 * radians, while positions and beams are in degrees.
 */
#include "propagation/muf_model.hpp"

#include <cmath>
#include <vector>

#include "common/numbers.hpp"

namespace propagation {
namespace {

// The segment estimate works with its own value of pi and degree factor.
constexpr float p = 3.141593f;
constexpr float k_prime = p / 180;
constexpr float half_pi_of_arc_cos = 1.5708f;

constexpr float first_minimum = 100;
constexpr float replace_margin = 1.15f;

float sgn(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }

// Rounding can carry a computed cosine just past 1 or -1; this brings it back into the range of an
// arc cosine.
float unit_range(float x) {
  if (x < -1) return -1;
  if (x > 1) return 1;
  return x;
}

struct ChartDate {
  float month = 0;
  float day = 0;
};

// "06-15" gives month 6 and day 15. The length test keeps substr from throwing on a text that ends
// before the day, which then stays 0.
ChartDate read_date(std::string_view chart_date) {
  ChartDate date;
  date.month = common::numeric_value(chart_date.substr(0, 2));
  if (chart_date.size() > 3) date.day = common::numeric_value(chart_date.substr(3, 2));
  return date;
}

// Latitude and longitude (radians) of the control point at the angle W from
// B toward A. A control point at a pole keeps B's meridian.
void locate_control_point(float w_angle, float z, float lat_b, float lon_a, float lon_b,
                          float& latitude, float& longitude) {
  float s2 = std::sin(lat_b);
  float c2 = std::cos(lat_b);
  // s is the sine of the control point's latitude; z is the cosine of the angle at B between the
  // pole and A.
  float s = std::cos(w_angle) * s2 + std::sin(w_angle) * c2 * z;
  float root = 1 - s * s;
  float denominator = (root > 0 ? std::sqrt(root) : 0.0f) * c2;
  float y = denominator != 0 ? (std::cos(w_angle) - s * s2) / denominator : 1.0f;
  y = arc_cos(unit_range(y));
  // An arc cosine has no sign, so the side of B is taken from the shorter way round to A. With A
  // on B's meridian, or on the one opposite, the sign is 0 and the longitude stays B's.
  longitude = sgn(std::sin(lon_a - lon_b)) * y + lon_b;
  if (longitude < 0) longitude = longitude + 2 * p;
  if (longitude >= 2 * p) longitude = longitude - 2 * p;
  latitude = p / 2 - arc_cos(unit_range(s));
}

// What a control point's estimate needs that does not depend on the hour: local noon,
// daylight, sunrise and sunset, the time constant, and the factors of the point estimate.
ControlPoint plan_control_point(float latitude, float longitude, const ChartDate& date) {
  ControlPoint point;
  float y_angle = ((date.month - 1) * 30.4f + 10 + date.day) * 0.0172f;
  // n is the sun's declination with its sign reversed: 06-15 gives the angle (152 + 25) x 0.0172 =
  // 3.04 and n about -0.41, in northern summer.
  float n = 0.409f * std::cos(y_angle);
  // 3.82 is about 12 / pi and turns radians into hours: a longitude of 90 degrees puts noon 6
  // hours later in UTC, so longitudes count positive to the west.
  float noon = 3.82f * longitude + 12 + 0.13f * (std::sin(y_angle) + 1.2f * std::sin(2 * y_angle));
  if (noon > 24) noon = noon - 24;
  // latitude + n is the sun's distance from the zenith at noon. Here it stays some 15 degrees or
  // more below the horizon all day, and ionisation() returns 0 without using sunrise or sunset.
  if (std::cos(latitude + n) <= -0.26f) {
    point.low_sun = true;
  } else {
    float q = (std::sin(n) * std::sin(latitude) - 0.26f) /
              (std::cos(n) * std::cos(latitude) + 0.000999999f);
    // The atan expression is the arc sine of q, and 7.639437 is 24 / pi: q = 0 gives 12 hours of
    // daylight, q = -0.5 gives 12 + 4 = 16. fabs keeps the root real when q lies beyond 1 or -1.
    point.daylight = 12 - std::atan(q / std::sqrt(std::fabs(1 - q * q))) * 7.639437f;
    point.sunrise = noon - point.daylight / 2;
    if (point.sunrise < 0) point.sunrise = point.sunrise + 24;
    point.sunset = noon + point.daylight / 2;
    if (point.sunset > 24) point.sunset = point.sunset - 24;
    point.a = std::fabs(std::cos(latitude + n));
    point.tau = 9.7f * std::pow(point.a, 9.6f);
    // tau is a divisor in the exponents below and falls towards 0 with a low sun, so it is held at
    // 0.1.
    if (point.tau <= 0.1f) point.tau = 0.1f;
    point.k2 = p * point.tau / point.daylight;
    point.k2_term = point.k2 * point.k2 + 1;
    // Divided by k2_term this is the day curve's value at sunset, so day passes into night without
    // a jump. day_floor is the night curve's value at the end of the night, below which the day
    // does not fall.
    point.night_scale = point.a * point.k2 * (std::exp(-point.daylight / point.tau) + 1);
    point.day_floor = point.night_scale * std::exp((point.daylight - 24) / 2) / point.k2_term;
  }
  point.day_length_factor = 1 - 0.1f * std::exp((point.daylight - 24) / 3);
  // 1 where the latitude is below 45 degrees north or south, 0.8 beyond it.
  point.latitude_factor = 1 - 0.1f * (1 + sgn(std::fabs(std::sin(latitude)) - std::cos(latitude)));
  return point;
}

// The segment's angle, its control points and the factors common to them.
SegmentPlan plan_segment(float sunspot_number, SignedPosition a, SignedPosition b,
                         const ChartDate& date) {
  float lat_a = a.latitude * k_prime, lon_a = a.longitude * k_prime;
  float lat_b = b.latitude * k_prime, lon_b = b.longitude * k_prime;
  float g = std::sin(lat_a) * std::sin(lat_b) +
            std::cos(lat_a) * std::cos(lat_b) * std::cos(lon_b - lon_a);
  float gamma = arc_cos(unit_range(g));
  float nu = 1.59f * gamma;
  if (nu < 1) nu = 1;
  float w = 1 / nu;

  float z_denominator = std::sin(gamma) * std::cos(lat_b);
  float z = z_denominator != 0
                ? (std::sin(lat_a) - std::cos(gamma) * std::sin(lat_b)) / z_denominator
                : 0.0f;
  SegmentPlan plan;
  for (float f : control_point_fractions(nu)) {
    // The obliquity below uses 2.5 x angle x w. A segment longer than about 36 degrees
    // (nu above 1) has w = 1 / nu until its first control point sets it to 0.5, as the
    // model's steps have it; a shorter one keeps w = 1.
    if (w != 1) w = 0.5f;
    float latitude = 0, longitude = 0;
    locate_control_point(f * gamma, z, lat_b, lon_a, lon_b, latitude, longitude);
    plan.points.push_back(plan_control_point(latitude, longitude, date));
  }
  float v = 2.5f * gamma * w;
  // The cap keeps the sine from falling again on long segments, so the obliquity lies between 1
  // and 3.5.
  if (v > p / 2) v = p / 2;
  v = std::sin(v);
  plan.obliquity = 1 + 2.5f * v * std::sqrt(v);
  plan.sunspot_factor = 1 + sunspot_number / 250;
  // 1 when both ends lie in the same hemisphere, 1.2 when the equator is between them, 1.1 when
  // one end is on it.
  plan.hemisphere_factor = 1 + 0.1f * (1 - sgn(lat_a) * sgn(lat_b));
  return plan;
}

// The ionisation at a control point at the hour t, by day or by night.
float ionisation(const ControlPoint& point, float t) {
  if (point.low_sun) return 0;
  bool day;
  // Sunset before sunrise on the clock means that the day runs across 0 UTC, so day is then
  // whatever lies outside the night: with sunrise 20 and sunset 8, the hour 22 is day.
  if (point.sunset >= point.sunrise) {
    day = (t - point.sunrise) * (point.sunset - t) > 0;
  } else {
    day = !((t - point.sunset) * (point.sunrise - t) > 0);
  }
  if (day) {
    float u = t;
    // Such an hour belongs to a day begun before midnight: sunrise 20 and t = 2 give u = 26, 6
    // hours after sunrise.
    if (point.sunrise > t) u = u + 24;
    float x = (u - point.sunrise) * p / point.daylight;
    float g = point.a *
              (std::sin(x) + point.k2 * (std::exp((point.sunrise - u) / point.tau) - std::cos(x))) /
              point.k2_term;
    if (g < point.day_floor) g = point.day_floor;
    return g;
  }
  float u = t;
  if (point.sunset > t) u = u + 24;
  return point.night_scale * std::exp((point.sunset - u) / 2) / point.k2_term;
}

// The point estimate at every control point and the least of them (starting from 100).
// An estimate that is not a number stores nothing.
float evaluate_segment(const SegmentPlan& plan, float t) {
  float m = first_minimum;
  for (const ControlPoint& point : plan.points) {
    // The 6 keeps the estimate above zero at night: without ionisation the root is still about
    // 2.45.
    float f =
        plan.sunspot_factor * std::sqrt(6 + 58 * std::sqrt(ionisation(point, t))) * plan.obliquity;
    f = f * point.day_length_factor;
    f = f * plan.hemisphere_factor;
    f = f * point.latitude_factor;
    if (f <= m) m = f;
  }
  return m;
}

float shifted_by(float t, float shift, float beam) {
  // At hour 22 a shift of 5 gives 27, wrapped to 3, for a beam of 90, and 17 for a beam of 270.
  float hour = beam < 180 ? t + shift : t - shift;
  if (hour > 24) hour = hour - 24;
  if (hour < 0) hour = hour + 24;
  return hour;
}

float path_muf(const PathPlan& plan, float t) {
  float ma = first_minimum, mb = first_minimum;
  // fb takes each hop at the hour t, fa at the hour shifted for the hop's start. The first hop
  // starts at the receiver with no shift, so one evaluation serves both.
  float start_hour = t;
  for (const Hop& hop : plan.hops) {
    float fb = evaluate_segment(hop.segment, t);
    float fa = start_hour == t ? fb : evaluate_segment(hop.segment, start_hour);
    fa = fa * plan.hop_factor;
    fb = fb * plan.hop_factor;
    // A later hop replaces the least so far only when it is clearly lower: against 20, a value of
    // 18 gives 20.7 and is passed over, while 17 gives 19.55 and is stored as 17.
    if (replace_margin * fa < ma) ma = fa;
    if (replace_margin * fb < mb) mb = fb;
    start_hour = shifted_by(t, hop.shift, plan.geometry.beam);
  }
  return ma + (mb - ma) / 2;
}

float path_lower_limit(const PathPlan& plan, float t) {
  float sum = 0;
  for (const LowerLimitPoint& point : plan.lower_points) {
    // The cosine of the sun's distance from the zenith; the sun moves 15 degrees an hour and
    // stands over longitude 0 at 12 UTC.
    float cos_chi =
        point.sine_term +
        point.cosine_term * std::cos(degrees_to_radians(point.longitude - 15 * (t - 12)));
    float chi = radians_to_degrees(geometry_arc_cos(cos_chi));
    // Near and below the horizon the cosine falls to zero and turns negative, where this power is
    // not a number. The other branch uses chi - 80, which is above 5 there, and gives a small
    // value at night instead of none.
    float e = chi <= 85 ? plan.absorption_base * std::pow(cos_chi, 0.3f)
                        : plan.absorption_base * std::pow(chi - 80, -0.5f);
    sum = sum + 0.028f * (e * e) * plan.secant;
  }
  return lower_limit_of(sum);
}

}  // namespace

float arc_cos(float x) {
  // atan of the infinite quotient at 1 and -1 is the single-precision pi/2.
  if (x >= 1) return half_pi_of_arc_cos - geometry_pi() / 2;
  if (x <= -1) return half_pi_of_arc_cos + geometry_pi() / 2;
  return half_pi_of_arc_cos - std::atan(x / std::sqrt(1 - x * x));
}

float estimate_segment_muf(float hour, float sunspot_number, SignedPosition start,
                           SignedPosition end, std::string_view chart_date) {
  return evaluate_segment(plan_segment(sunspot_number, start, end, read_date(chart_date)), hour);
}

std::vector<float> control_point_fractions(float nu) {
  std::vector<float> fractions;
  // nu = 1 gives start and end 0.5 and a step of -0.0001, so one point in the middle. nu = 1.59
  // gives about 0.3145 and 0.6854; 0.9999 instead of 1 keeps the last point just inside the end.
  float start = 0.5f / nu, end = 1 - 0.5f / nu, step = 0.9999f - 1 / nu;
  for (float f = start; step >= 0 ? f <= end : f >= end; f = f + step) {
    fractions.push_back(f);
    // A step of exactly zero would never reach the end: its first point is the only one.
    if (step == 0) break;
  }
  return fractions;
}

float hop_length_factor(float hop_length_km) {
  constexpr float factors[] = {1, 1.004f, 1.02f, 1.042f, 1.066f, 1.09f, 1.114f, 1.146f, 1.188f};
  // Bands are 500 km wide: 1200 km is band 2, factor 1.02. The limit of 8 keeps the index inside
  // the table, so 4000 km and more share the last factor.
  int band = 0;
  while (band < 8 && hop_length_km >= 500 * static_cast<float>(band + 1)) ++band;
  return factors[band];
}

float solar_declination(float month) {
  // Takes the month alone: June gives about 23.2 degrees and December about -23.2.
  return 23.4f * std::cos(degrees_to_radians((month - 6.25f) * 30));
}

float shifted_hour(float hour, float receiver_longitude, float point_longitude, float beam) {
  return shifted_by(hour, std::fabs(receiver_longitude - point_longitude) / 15, beam);
}

float lower_limit_of(float absorption_sum) {
  float doubled = 2 * absorption_sum;
  // Above 14 only a quarter of the excess counts: a sum of 11 doubles to 22 and gives 14 + 2 = 16.
  if (doubled > 14) return 14 + (doubled - 14) / 4;
  return doubled;
}

PathPlan plan_path(float sunspot_number, const SignedPosition& transmitter,
                   const SignedPosition& receiver, std::string_view chart_date, float long_path) {
  const ChartDate date = read_date(chart_date);
  PathPlan plan;
  const PathGeometry& path = plan.geometry =
      compute_path_geometry(transmitter, receiver, sunspot_number, long_path);
  plan.hop_factor = hop_length_factor(path.path_length / path.hop_count);
  SignedPosition start = receiver;
  for (float i = 1; i <= path.hop_count; i = i + 1) {
    // Measured from the receiver each time, not from the previous end, so rounding does not add up
    // over the hops.
    SignedPosition end = point_along_beam(receiver, path.beam, i * path.hop_angle);
    Hop hop;
    hop.segment = plan_segment(sunspot_number, start, end, date);
    // Hours of longitude between the receiver and this hop's end; path_muf applies them to the
    // start of the next hop.
    hop.shift = std::fabs(receiver.longitude - end.longitude) / 15;
    plan.hops.push_back(std::move(hop));
    start = end;
  }
  float declination = degrees_to_radians(solar_declination(date.month));
  // Two points a hop, at a quarter and three quarters of it: two hops give 0.25, 0.75, 1.25 and
  // 1.75.
  for (float j = 0.25f; j <= path.hop_count - 0.25f; j = j + 0.5f) {
    SignedPosition point = point_along_beam(receiver, path.beam, j * path.hop_angle);
    float latitude = degrees_to_radians(point.latitude);
    plan.lower_points.push_back({std::sin(latitude) * std::sin(declination),
                                 std::cos(latitude) * std::cos(declination), point.longitude});
  }
  plan.absorption_base = 3.4f + 0.00544f * sunspot_number;
  float cos_e = std::cos(degrees_to_radians(path.elevation));
  // 0.965 keeps the base above zero even at elevation 0, where the result is about 5.3; straight
  // up it is 1.
  plan.secant = std::pow(1 - 0.965f * (cos_e * cos_e), -0.5f);
  return plan;
}

HourPrediction predict_hour(const PathPlan& plan, float hour) {
  HourPrediction prediction;
  prediction.muf = path_muf(plan, hour);
  prediction.lower_limit = path_lower_limit(plan, hour);
  prediction.miles = plan.geometry.miles;
  prediction.hop_count = plan.geometry.hop_count;
  prediction.beam = plan.geometry.beam;
  return prediction;
}

}  // namespace propagation
