/*
 * Compares the propagation model's geometry with tables of expected numbers. Position texts become
 * signed degrees, compute_path_geometry turns a transmitter, a receiver, a sunspot number and a
 * long-path flag into angle, beam, layer height and hops, and point_along_beam walks back along
 * that beam. Latitudes are positive to the north and longitudes positive to the west, so 15 E is
 * -15.
 */
#include "propagation/path_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/regions.hpp"

namespace {

using propagation::SignedPosition;

using propagation::region_position;

struct PositionCase {
  const char* latitude_text;
  const char* longitude_text;
  float latitude;
  float longitude;
};

TEST(ParsePosition, ReadsDegreesMinutesAndHemisphere) {
  // Minutes count as sixtieths and S or E turns the sign: 15 47 S is -(15 + 47 / 60) = -15.783334.
  // Texts without digits give 0 instead of a failure.
  const PositionCase cases[] = {
      {" 17  00  N", " 88  45  W", 17, 88.75f},
      {" 15  47  S", "139  46  E", -15.783334f, -139.76666f},
      {" 17\xF8 00' N", " 88\xF8 45' W", 17, 88.75f},  // as the position editor writes them
      {" 15  47  s", "139  46  e", -15.783334f, -139.76666f},
      {" 17", " 88", 17, 88},                            // cut short after the degrees
      {" 51  30  X", " 00  07  ?", 51.5f, 0.11666667f},  // other letters leave it positive
      {"", "", 0, 0},
      {"          ", "  abc     ", 0, 0},
      {" 39  06  N", " 94  38  W", 39.1f, 94.63333f},
  };
  for (const PositionCase& c : cases) {
    SignedPosition position = propagation::parse_position(c.latitude_text, c.longitude_text);
    EXPECT_FLOAT_EQ(position.latitude, c.latitude) << '"' << c.latitude_text << '"';
    EXPECT_FLOAT_EQ(position.longitude, c.longitude) << '"' << c.longitude_text << '"';
  }
}

struct ExampleCase {
  float sunspot_number;
  float long_path;
  float path_angle;
  float path_length;
  float miles;
  float beam;
  float layer_height;
  float hop_count;
  float elevation;
};

// Receiver at Kansas (region 16), transmitter at London (region 3).
TEST(PathGeometry, ExamplePathShortAndLong) {
  // Row one: 62.90 degrees at 111.1 km each is about 6988 km, so 2 hops of at most 4000 km. The
  // long way is 360 - 62.90 = 297.10 degrees, about 33008 km and 9 hops, with the beam turned by
  // 180 degrees.
  const ExampleCase cases[] = {
      {100, 0, 62.90f, 6988.3f, 4342.5f, 44.1955f, 350, 2, 3.10f},
      {0, 0, 62.90f, 6988.3f, 4342.5f, 44.1955f, 300, 2, 1.60f},
      {100, 1, 297.10f, 33007.7f, 20511.0f, 224.1955f, 350, 9, 39.50f},
  };
  for (const ExampleCase& c : cases) {
    propagation::PathGeometry path = propagation::compute_path_geometry(
        region_position(3), region_position(16), c.sunspot_number, c.long_path);
    SCOPED_TRACE(testing::Message() << "R " << c.sunspot_number << " long " << c.long_path);
    EXPECT_NEAR(path.short_path_angle, 62.90f, 0.01f);
    EXPECT_NEAR(path.path_angle, c.path_angle, 0.01f);
    EXPECT_NEAR(path.path_length, c.path_length, 0.1f);
    EXPECT_NEAR(path.miles, c.miles, 0.1f);
    EXPECT_NEAR(path.beam, c.beam, 0.0005f);
    EXPECT_EQ(path.layer_height, c.layer_height);
    EXPECT_EQ(path.hop_count, c.hop_count);
    // The hop angle divides the short path's angle even when the long path is asked for, so row
    // three expects 62.90 / 9, about 6.99 degrees, while its hop length is 33007.7 / 9, about
    // 3667.5 km.
    EXPECT_FLOAT_EQ(path.hop_angle, path.short_path_angle / c.hop_count);
    EXPECT_FLOAT_EQ(path.hop_length, path.path_length / c.hop_count);
    EXPECT_NEAR(path.elevation, c.elevation, 0.01f);
  }
}

TEST(PathGeometry, LayerHeightFollowsSunspotsUpTo420) {
  // The rows follow 300 + R / 2 with a ceiling of 420 km: 239 gives 419.5, 240 just reaches 420,
  // and 500 stays there instead of giving 550.
  const float cases[][2] = {{0, 300}, {100, 350}, {239, 419.5f}, {240, 420}, {500, 420}};
  for (const auto& c : cases) {
    EXPECT_EQ(propagation::compute_path_geometry(region_position(3), region_position(16), c[0], 0)
                  .layer_height,
              c[1])
        << c[0];
  }
}

// Two points on the equator `km` apart, at sunspot number 0 (layer height 300 km).
propagation::PathGeometry equator_path(float km) {
  // Dividing by 111.1 km turns the distance into degrees, 3000 km being about 27.0. The minus sign
  // puts the transmitter east of the receiver.
  return propagation::compute_path_geometry({0, -km / 111.1f}, {0, 0}, 0, 0);
}

TEST(PathGeometry, HopCountNeedsHopsOfAtMost4000KmRisingAtLeast1Point5Degrees) {
  propagation::PathGeometry short_hop = equator_path(3000);
  EXPECT_EQ(short_hop.hop_count, 1);
  EXPECT_NEAR(short_hop.elevation, 4.3f, 0.05f);

  // One hop of 3600 km would rise at only about 1.1 degrees.
  propagation::PathGeometry low_hop = equator_path(3600);
  EXPECT_EQ(low_hop.hop_count, 2);
  EXPECT_GT(low_hop.elevation, 1.5f);

  EXPECT_GE(equator_path(4001).hop_count, 2);
  // Sunspot number 500 lifts the layer to 420 km, where a single hop would rise steeply enough;
  // the length limit alone has to force the second one.
  EXPECT_GE(propagation::compute_path_geometry({0, -4001 / 111.1f}, {0, 0}, 500, 0).hop_count, 2);
}

struct BeamCase {
  SignedPosition transmitter;
  float beam_low;
  float beam_high;
};

TEST(PathGeometry, BeamIsMeasuredClockwiseFromNorth) {
  const SignedPosition receiver{39, 95};
  // With longitudes positive to the west, a transmitter at 94.5 lies east of the receiver at 95
  // and one at 95.5 west of it.
  const BeamCase cases[] = {
      {{60, 95.5f}, 359, 360},      // a little west of due north
      {{60, 94.5f}, 0, 1},          // a little east of due north
      {{60, 95}, 359.9f, 360.01f},  // on the meridian, northward: 0 becomes 360
      {{10, 95}, 179.9f, 180.1f},   // on the meridian, southward
      {{39.5f, 80}, 80, 90},        // east
      {{39.5f, 110}, 270, 280},     // west
      {{-20, -85}, 0, 360},         // antipode: any finite heading
      {{39, 95}, 0, 360},           // the receiver itself: any finite heading
  };
  for (const BeamCase& c : cases) {
    float beam = propagation::compute_path_geometry(c.transmitter, receiver, 100, 0).beam;
    // NaN fails both comparisons, so the rows with the full range 0 to 360 still demand a finite
    // heading.
    EXPECT_GE(beam, c.beam_low) << c.transmitter.latitude << " " << c.transmitter.longitude;
    EXPECT_LE(beam, c.beam_high) << c.transmitter.latitude << " " << c.transmitter.longitude;
  }
}

// Ends more than 180 degrees of longitude apart: the short path crosses the date line.
TEST(PathGeometry, BeamAcrossTheDateLine) {
  struct Case {
    SignedPosition transmitter, receiver;
    float beam_low, beam_high;
  };
  // From 94.63 W to 139.77 E the plain difference is 94.63 + 139.77 = 234.4 degrees. The shorter
  // way is 360 - 234.4 = 125.6 degrees westward, hence a beam in the north-west.
  const Case cases[] = {
      {{35.7f, -139.77f}, {39.1f, 94.63f}, 318, 319},  // Tokyo from Kansas: north-west
      {{39, 170}, {39, -170}, 83, 84},                 // 170 W from 170 E: east
      {{39, -170}, {39, 170}, 276, 277},               // 170 E from 170 W: west
      {{60, -160}, {40, 20}, 359.9f, 360},             // exactly 180 apart: over the pole
  };
  for (const Case& c : cases) {
    float beam = propagation::compute_path_geometry(c.transmitter, c.receiver, 100, 0).beam;
    EXPECT_GE(beam, c.beam_low) << c.transmitter.longitude << " from " << c.receiver.longitude;
    EXPECT_LE(beam, c.beam_high) << c.transmitter.longitude << " from " << c.receiver.longitude;
  }
}

TEST(PathGeometry, LongPathTurnsTheBeamAndKeepsTheShortHopAngle) {
  for (int transmitter = 1; transmitter <= 15; ++transmitter) {
    propagation::PathGeometry short_path = propagation::compute_path_geometry(
        region_position(transmitter), region_position(16), 100, 0);
    propagation::PathGeometry long_path = propagation::compute_path_geometry(
        region_position(transmitter), region_position(16), 100, 1);
    SCOPED_TRACE(transmitter);
    // Adding 720 keeps fmod's argument positive when the long beam is the smaller one: 138 - 318 +
    // 720 = 540, which leaves 180.
    EXPECT_NEAR(std::fmod(long_path.beam - short_path.beam + 720, 360.0f), 180, 0.001f);
    EXPECT_FLOAT_EQ(long_path.path_angle, 360 - short_path.short_path_angle);
    EXPECT_LE(long_path.path_length / long_path.hop_count, 4000);
    // Together with the line above this pins the smallest hop count that keeps hops within 4000
    // km. The long way is at least 180 degrees, nearly 20000 km, so hop_count - 1 is not 0.
    EXPECT_GT(long_path.path_length / (long_path.hop_count - 1), 4000);
    EXPECT_FLOAT_EQ(long_path.hop_angle, short_path.short_path_angle / long_path.hop_count);
  }
}

TEST(PathGeometry, DegeneratePathsGiveFiniteValues) {
  const SignedPosition receiver{39.1f, 94.6f};
  // The same place, its antipode, both poles, a neighbour about one float step away and a point on
  // the same meridian, where a quotient could become 0 / 0.
  const SignedPosition transmitters[] = {
      receiver, {-39.1f, -85.4f}, {90, 0}, {-90, 0}, {39.1f, 94.6f + 1e-5f}, {60, 94.6f},
  };
  for (const SignedPosition& transmitter : transmitters) {
    for (float long_path : {0.0f, 1.0f}) {
      // By the 300 + R / 2 rule, -2000 would put the layer at -700 km, below the ground; the hop
      // count still has to stay within 1 to 100.
      for (float sunspots : {0.0f, 100.0f, -2000.0f}) {
        propagation::PathGeometry path =
            propagation::compute_path_geometry(transmitter, receiver, sunspots, long_path);
        SCOPED_TRACE(testing::Message() << transmitter.latitude << " " << transmitter.longitude
                                        << " long " << long_path << " R " << sunspots);
        EXPECT_TRUE(std::isfinite(path.short_path_angle));
        EXPECT_TRUE(std::isfinite(path.beam));
        EXPECT_GE(path.hop_count, 1);
        EXPECT_LE(path.hop_count, 100);
        EXPECT_TRUE(std::isfinite(path.hop_angle));
      }
    }
  }
}

TEST(PathGeometry, PolarReceiverAndEndsAtThePoles) {
  propagation::PathGeometry from_pole =
      propagation::compute_path_geometry({39.1f, 94.6f}, {90, 0}, 100, 0);
  EXPECT_NEAR(from_pole.short_path_angle, 50.9f, 0.01f);
  EXPECT_TRUE(std::isfinite(from_pole.beam));
}

struct BeamPointCase {
  SignedPosition receiver;
  float beam;
  float distance;
  SignedPosition point;
};

TEST(PointAlongBeam, FollowsTheGreatCircle) {
  // Past the pole, 40 + 70 = 110 degrees folds back to latitude 180 - 110 = 70 on the meridian 20
  // - 180 = -160. Across the date line about 190.28 wraps to 190.28 - 360 = -169.72.
  const BeamPointCase cases[] = {
      {{0, 0}, 90, 10, {0, -10}},  // East is negative
      {{0, 0}, 270, 10, {0, 10}},
      {{0, 0}, 0, 30, {30, 0}},  // on the meridian: no change of longitude
      {{40, 20}, 180, 50, {-10, 20}},
      {{40, 20}, 0, 70, {70, -160}},  // beyond the pole: the other meridian
      {{40, 20}, 37, 0, {40, 20}},
      {{10, 170}, 270, 20, {9.39f, -169.72f}},  // across the date line, wrapped
      {{90, 0}, 180, 30, {60, 0}},              // from the pole: the receiver's meridian
  };
  for (const BeamPointCase& c : cases) {
    SignedPosition point = propagation::point_along_beam(c.receiver, c.beam, c.distance);
    SCOPED_TRACE(testing::Message() << c.receiver.latitude << " " << c.receiver.longitude
                                    << " beam " << c.beam << " distance " << c.distance);
    EXPECT_NEAR(point.latitude, c.point.latitude, 0.1f);
    EXPECT_NEAR(point.longitude, c.point.longitude, 0.1f);
  }
}

TEST(PointAlongBeam, LastHopOfTheExamplePathEndsAtTheTransmitter) {
  propagation::PathGeometry path =
      propagation::compute_path_geometry(region_position(3), region_position(16), 100, 0);
  // The path has 2 hops at sunspot number 100, so twice the hop angle is its whole length. The
  // beam belongs to the receiver's end, so the walk starts at region 16 and should reach region 3.
  SignedPosition end =
      propagation::point_along_beam(region_position(16), path.beam, 2 * path.hop_angle);
  EXPECT_NEAR(end.latitude, 51.5f, 0.01f);
  EXPECT_NEAR(end.longitude, 0.1167f, 0.01f);
}

TEST(GeometryArcCos, GivesTheLimitsAtAndBeyondOne) {
  const float pi = propagation::geometry_pi();
  EXPECT_EQ(pi, 3.14159274f);
  EXPECT_EQ(propagation::geometry_arc_cos(1), 0);
  // Rounding can push a computed cosine one float step past 1, where std::acos gives NaN; the
  // limits must come back exactly instead.
  EXPECT_EQ(propagation::geometry_arc_cos(1.0000001f), 0);
  EXPECT_EQ(propagation::geometry_arc_cos(-1), pi);
  EXPECT_EQ(propagation::geometry_arc_cos(-1.0000001f), pi);
  EXPECT_FLOAT_EQ(propagation::geometry_arc_cos(0), pi / 2);
  EXPECT_NEAR(propagation::geometry_arc_cos(0.5f), pi / 3, 1e-6f);
}

}  // namespace
