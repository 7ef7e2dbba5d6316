#pragma once
// Positions and the geometry of the path between a transmitter and the receiver: the
// great-circle angle, distance, beam heading, layer height and F-layer hops, and the
// points that lie a given distance along the beam. Single precision throughout.

#include <string_view>

namespace propagation {

// Degrees, North and West positive (South and East negative).
struct SignedPosition {
  float latitude = 0;
  float longitude = 0;
};

struct PathGeometry {
  float short_path_angle = 0;  // degrees, 0 to 180
  float path_angle = 0;        // degrees: the short-path angle, or 360 minus it on the long path
  float path_length = 0;       // km
  float miles = 0;             // statute miles
  float beam = 0;              // degrees clockwise from North, at the receiver
  float layer_height = 0;      // km
  float hop_count = 0;         // a whole number of at least 1
  float hop_angle = 0;         // degrees: the short-path angle / hop count, on both paths
  float hop_length = 0;        // km
  float elevation = 0;         // degrees
};

// The path geometry's degree factor: pi / 180 with pi = 4 atan(1) in single precision.
float geometry_pi();
float degrees_to_radians(float degrees);
float radians_to_degrees(float radians);

// pi/2 - atan(x / sqrt(1 - x^2)) with geometry_pi(), in radians. At 1 and -1, and beyond
// them where rounding puts an argument, it gives the limits 0 and pi.
float geometry_arc_cos(float x);

// Latitude from characters 2-4 (degrees), 6-7 (minutes) and 10 ("S" negates) of its
// text; longitude from characters 1-3, 6-7 and 10 ("E" negates). Missing characters and
// fields without digits count as 0.
SignedPosition parse_position(std::string_view latitude_text, std::string_view longitude_text);

// A non-zero long_path selects the long path.
PathGeometry compute_path_geometry(const SignedPosition& transmitter,
                                   const SignedPosition& receiver, float sunspot_number,
                                   float long_path);

// The point reached from the receiver after `distance` degrees of great circle in the
// heading `beam` (degrees).
SignedPosition point_along_beam(const SignedPosition& receiver, float beam, float distance);

}  // namespace propagation
