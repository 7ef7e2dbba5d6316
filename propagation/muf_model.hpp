#pragma once
// The MUF prediction of one hour for one path: the MINIMUF estimate of every hop at its
// control points, twice (at the UTC hour and at the hour shifted by the hop's longitude),
// scaled by the hop length, the running minima of both series, and the absorption lower
// limit. Single precision throughout; the constants are those of this model, also where
// other published forms differ.

#include <string_view>
#include <vector>

#include "propagation/path_geometry.hpp"

namespace propagation {

struct HourPrediction {
  float muf = 0;          // MHz
  float lower_limit = 0;  // MHz
  float miles = 0;
  float hop_count = 0;
  float beam = 0;  // degrees
};

// 1.5708 - atan(x / sqrt(1 - x^2)): the constant is 1.5708, not pi/2. At 1 and -1 it
// gives the limits of the formula, 1.5708 - pi/2 and 1.5708 + pi/2.
float arc_cos(float x);

// MINIMUF estimate in MHz for the hop from `start` to `end` at the hour `hour` (UTC).
// `chart_date` is "MM-DD".
float estimate_segment_muf(float hour, float sunspot_number, SignedPosition start,
                           SignedPosition end, std::string_view chart_date);

// The fractions f of a segment's length, measured from its end point, at which its
// control points lie, for nu = 1.59 x its angle in radians (at least 1): from 0.5 / nu to
// 1 - 0.5 / nu in steps of 0.9999 - 1 / nu, the end included.
std::vector<float> control_point_fractions(float nu);

// The factor every hop estimate is multiplied by, chosen by the hop length in km.
float hop_length_factor(float hop_length_km);

// Declination of the sun in degrees for a month; the day does not enter.
float solar_declination(float month);

// The hour at a point, shifted from `hour` by one hour per 15 degrees of longitude
// between the receiver and the point: later along a beam below 180, earlier otherwise.
float shifted_hour(float hour, float receiver_longitude, float point_longitude, float beam);

// The lower limit from the absorption sum of all sample points: 2 x sum, and above 14
// only a quarter of the excess.
float lower_limit_of(float absorption_sum);

// The hour-free part of a path's prediction, planned once per chart.
// One control point of a segment with everything that does not depend on the hour.
struct ControlPoint {
  bool low_sun = false;  // the sun stays low all day: no daylight, no ionisation
  float daylight = 0;    // H, hours
  float sunrise = 0;     // tr
  float sunset = 0;      // ts
  float a = 0;           // |cos(latitude + N)|
  float tau = 0;         // time constant
  float k2 = 0;
  float k2_term = 0;      // k2^2 + 1
  float night_scale = 0;  // a k2 (exp(-H / tau) + 1)
  float day_floor = 0;    // G', the least ionisation by day
  float day_length_factor = 0;
  float latitude_factor = 0;
};

// A segment's estimate, ready to be evaluated at any hour.
struct SegmentPlan {
  std::vector<ControlPoint> points;
  float sunspot_factor = 0;  // 1 + R / 250
  float obliquity = 0;       // mu
  float hemisphere_factor = 0;
};

struct Hop {
  SegmentPlan segment;
  float shift = 0;  // hours between the receiver and the hop's end point
};

struct LowerLimitPoint {
  float sine_term = 0;    // sin(latitude) sin(declination)
  float cosine_term = 0;  // cos(latitude) cos(declination)
  float longitude = 0;
};

// Everything of a path that does not depend on the hour.
struct PathPlan {
  PathGeometry geometry;
  float hop_factor = 0;
  std::vector<Hop> hops;
  std::vector<LowerLimitPoint> lower_points;
  float absorption_base = 0;  // 3.4 + 0.00544 R
  float secant = 0;
};

// The plan of the path for the sunspot number and the date ("MM-DD"). A non-zero
// long_path selects the long path.
PathPlan plan_path(float sunspot_number, const SignedPosition& transmitter,
                   const SignedPosition& receiver, std::string_view chart_date, float long_path);

// The prediction of the planned path for the UTC hour `hour` (0 to 24).
HourPrediction predict_hour(const PathPlan& plan, float hour);

}  // namespace propagation
