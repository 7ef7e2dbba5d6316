/*
 * Checks the MUF model from its small formulas up to whole paths. The helpers and the
 * single-segment estimate are compared with tables of expected values and relations between
 * estimates. The path tests then run plan_path followed by predict_hour, and two of them rebuild
 * the expected MUF from compute_path_geometry, point_along_beam, estimate_segment_muf and
 * hop_length_factor, which ties the planned evaluation to the segment-by-segment one. Many
 * comparisons are exact in single precision, so reordering the arithmetic can fail them even when
 * the formula stays the same.
 */
#include "propagation/muf_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/regions.hpp"

namespace {

using propagation::SignedPosition;

using propagation::region_position;

TEST(ArcCos, UsesTheConstant1Point5708) {
  const float half_pi = propagation::geometry_pi() / 2;
  const float cases[][2] = {
      {0, 1.5708f},           {0.5f, 1.5708f - 0.5235988f}, {-0.5f, 1.5708f + 0.5235988f},
      {1, 1.5708f - half_pi}, {-1, 1.5708f + half_pi},
  };
  // The tolerance of a few units in the last place still tells 1.5708 from pi/2, which lies about
  // thirty units away at this size.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(propagation::arc_cos(c[0]), c[1]) << c[0];
  // 1.5708 - pi/2 is about 3.6e-6, so the result at 1 must be tiny yet above zero; a version built
  // on pi/2 would give 0 and fail the second check.
  EXPECT_LT(propagation::arc_cos(1), 1e-5f);
  EXPECT_GT(propagation::arc_cos(1), 0);
}

struct FractionsCase {
  float nu;
  std::vector<float> fractions;
};

TEST(ControlPointFractions, RunFromHalfOverNuToItsMirrorInclusive) {
  const FractionsCase cases[] = {
      {1, {0.5f}},     // one point in the middle (the step is -0.0001)
      {1.00005f, {}},  // negative step, start below the end: no point
      {1.0003f, {0.49985f, 0.50005f}},
      {2, {0.25f, 0.7499f}},
      {5, {0.1f, 0.8999f}},
  };
  for (const FractionsCase& c : cases) {
    std::vector<float> fractions = propagation::control_point_fractions(c.nu);
    // A fatal check, because the loop below indexes both vectors by the same i.
    ASSERT_EQ(fractions.size(), c.fractions.size()) << c.nu;
    for (std::size_t i = 0; i < fractions.size(); ++i) {
      // The tolerance is well under 0.0001, so 0.7499 cannot be mistaken for 0.75.
      EXPECT_NEAR(fractions[i], c.fractions[i], 2e-5f) << c.nu << " #" << i;
    }
  }
}

TEST(ControlPointFractions, ZeroStepTakesOnePointAndEnds) {
  float nu = 1 / 0.9999f;
  // The rounded quotient need not make the step exactly zero, so nu moves up one float at a time,
  // at most 64 times, until it does.
  for (int i = 0; i < 64 && 0.9999f - 1 / nu != 0; ++i) nu = std::nextafter(nu, 2.0f);
  ASSERT_EQ(0.9999f - 1 / nu, 0);
  // With a zero step the position never advances towards the end, so a plain loop would not
  // finish; the start point alone must come back.
  EXPECT_EQ(propagation::control_point_fractions(nu), std::vector<float>{0.5f / nu});
}

// Each threshold belongs to the band above it: 499.9 km still gives 1, while 500 km gives 1.004.
// From 4000 km upwards the factor no longer grows.
TEST(HopLengthFactor, ChangesAtEvery500Km) {
  const float cases[][2] = {
      {0, 1},
      {499.9f, 1},
      {500, 1.004f},
      {999.9f, 1.004f},
      {1000, 1.02f},
      {1499.9f, 1.02f},
      {1500, 1.042f},
      {2000, 1.066f},
      {2500, 1.09f},
      {3000, 1.114f},
      {3499.9f, 1.114f},
      {3500, 1.146f},
      {3999.9f, 1.146f},
      {4000, 1.188f},
      {20000, 1.188f},
  };
  for (const auto& c : cases) EXPECT_EQ(propagation::hop_length_factor(c[0]), c[1]) << c[0];
}

TEST(SolarDeclination, DependsOnTheMonthOnly) {
  const float cases[][2] = {{6, 23.2f}, {12, -23.2f}, {3, -3.05f}, {9, 3.05f}};
  for (const auto& c : cases)
    EXPECT_NEAR(propagation::solar_declination(c[0]), c[1], 0.01f) << c[0];
}

// A sum of 7 gives exactly 14, where the slope changes. A sum of 8 doubles to 16, and the excess
// of 2 counts as 0.5, giving 14.5.
TEST(LowerLimit, AboveFourteenOnlyAQuarterOfTheExcess) {
  const float cases[][2] = {{0, 0}, {3, 6}, {7, 14}, {8, 14.5f}, {10, 15.5f}};
  for (const auto& c : cases) EXPECT_EQ(propagation::lower_limit_of(c[0]), c[1]) << c[0];
}

struct ShiftCase {
  float hour, receiver_longitude, point_longitude, beam, shifted;
};

// From 90 to 60 degrees is two hours, added for beam 45 and subtracted for beam 200. The result is
// brought back into the day at both ends: 23 + 2 becomes 1, and 1 - 3 becomes 22.
TEST(ShiftedHour, OneHourPer15DegreesWrappedIntoTheDay) {
  const ShiftCase cases[] = {
      {10, 90, 60, 45, 12}, {10, 90, 60, 200, 8}, {23, 0, -30, 90, 1},
      {1, 0, 45, 270, 22},  {5, 20, 20, 100, 5},  {12, -170, 160, 10, 34 - 24},
  };
  for (const ShiftCase& c : cases) {
    EXPECT_FLOAT_EQ(
        propagation::shifted_hour(c.hour, c.receiver_longitude, c.point_longitude, c.beam),
        c.shifted)
        << c.hour << " " << c.receiver_longitude << " " << c.point_longitude << " " << c.beam;
  }
}

TEST(SegmentEstimate, SegmentInTheGapAboveNuOneHasNoControlPoint) {
  // 36.0366 degrees on the equator: nu lies between 1 and 1 / 0.9999.
  EXPECT_EQ(propagation::estimate_segment_muf(12, 100, {0, 0}, {0, -36.0366f}, "06-15"), 100);
  // The neighbours on both sides do have control points. At 37 degrees nu is about 1.027 and the
  // step is positive; at 30 degrees 1.59 x the angle is about 0.83, which is raised to 1 and gives
  // the single middle point.
  EXPECT_LT(propagation::estimate_segment_muf(12, 100, {0, 0}, {0, -37}, "06-15"), 100);
  EXPECT_LT(propagation::estimate_segment_muf(12, 100, {0, 0}, {0, -30}, "06-15"), 100);
}

struct EstimateCase {
  float hour, sunspot_number;
  SignedPosition start, end;
  const char* date;
  float estimate;
};

// Values worked out step by step apart from this code, in single precision; each case
// turns on one step that a slip would change.
TEST(SegmentEstimate, ReferenceValues) {
  const EstimateCase cases[] = {
      // control point longitude beyond 2p is brought back; the latitude and day-length factors
      {22, 40, {69.7f, -40.9f}, {78.6f, -64.2f}, "07-15", 4.59453535f},
      {9, 100, {-28.5f, 10.9f}, {24.1f, 24.6f}, "04-18", 25.5566559f},     // hemispheres; w = 0.5
      {2, 190, {-57.2f, 84.6f}, {-40.9f, 73.4f}, "01-24", 22.6452179f},    // sunset after 24
      {23, 10, {0.4f, -175.2f}, {3.6f, -119.4f}, "12-27", 19.2803459f},    // sunrise before 0
      {1, 120, {54.3f, -16.3f}, {52.7f, -11.3f}, "12-12", 3.45764518f},    // noon after 24
      {17, 40, {-86.3f, 5.5f}, {-89.9f, 44.6f}, "06-12", 2.62802482f},     // the sun stays low
      {6, 100, {-73.5f, -139.3f}, {-89.9f, 141.9f}, "06-10", 9.1510458f},  // not quite low
      {21, 60, {24.1f, 123.6f}, {-44.3f, 156.6f}, "08-06", 34.0698051f},   // obliquity at most p/2
      {10, 110, {4.9f, 72.6f}, {-6.3f, 81.1f}, "10-21", 11.0323544f},      // the least day value
      {6, 30, {87.8f, 109.3f}, {89.9f, 126.1f}, "08-07", 2.80213571f},  // 0.000999999 near the pole
  };
  for (const EstimateCase& c : cases) {
    EXPECT_EQ(propagation::estimate_segment_muf(c.hour, c.sunspot_number, c.start, c.end, c.date),
              c.estimate)
        << c.start.latitude << " " << c.start.longitude << " " << c.end.latitude << " "
        << c.end.longitude << " " << c.date << " hour " << c.hour;
  }
}

// The factor 1 + R / 250 is 1 for R = 0 and 1.8 for R = 200, and it is common to all control
// points of the segment, so it survives as the ratio.
TEST(SegmentEstimate, ScalesWithTheSunspotFactor) {
  SignedPosition a{39, 95}, b{45, 60};
  float quiet = propagation::estimate_segment_muf(15, 0, a, b, "03-21");
  float active = propagation::estimate_segment_muf(15, 200, a, b, "03-21");
  EXPECT_NEAR(active / quiet, 1.8f, 1e-5f);
}

// West is positive, so the hop runs from 5 West to 5 East and its middle lies on the Greenwich
// meridian, where UTC 0 is close to local midnight.
TEST(SegmentEstimate, DayAboveNight) {
  // A hop around longitude 0 in June: local noon near 12 UTC.
  SignedPosition a{50, 5}, b{50, -5};
  EXPECT_GT(propagation::estimate_segment_muf(12, 100, a, b, "06-15"),
            propagation::estimate_segment_muf(0, 100, a, b, "06-15") * 1.3f);
}

TEST(SegmentEstimate, DegenerateSegmentsGiveFiniteEstimates) {
  struct Segment {
    SignedPosition a, b;
  };
  const Segment segments[] = {
      {{40, 20}, {40, 20}},                            // zero length
      {{0, 0}, {0, 0}},         {{10, 20}, {40, 20}},  // along a meridian
      {{60, 20}, {90, 0}},                             // end point at a pole
      {{80, 0}, {80, 180}},                            // control point at the pole
      {{-80, 30}, {-80, -150}}, {{0, 0}, {0, 180}},    // antipodal
  };
  for (const Segment& s : segments) {
    for (float hour = 0; hour <= 24; hour += 3) {
      float estimate = propagation::estimate_segment_muf(hour, 100, s.a, s.b, "06-15");
      EXPECT_TRUE(std::isfinite(estimate)) << s.a.latitude << " " << s.a.longitude << " "
                                           << s.b.latitude << " " << s.b.longitude << " " << hour;
      EXPECT_GT(estimate, 0);
      EXPECT_LE(estimate, 100);
    }
  }
}

TEST(PredictHour, HandsOnTheGeometry) {
  propagation::PathGeometry path =
      propagation::compute_path_geometry(region_position(3), region_position(16), 100, 1);
  propagation::HourPrediction prediction = propagation::predict_hour(
      propagation::plan_path(100, region_position(3), region_position(16), "06-15", 1), 7);
  EXPECT_EQ(prediction.miles, path.miles);
  // The same ends take 2 hops on the short path. The hop angle is the short angle / n on both
  // paths, so the elevation test passes from n = 2 on, and 9 comes from the 4000 km limit alone.
  EXPECT_EQ(prediction.hop_count, 9);
  EXPECT_EQ(prediction.beam, path.beam);
}

// The example path has two hops: the first starts at the receiver (both series at the
// UTC hour), the second at the hour shifted by the first hop's end point.
TEST(PredictHour, MeanOfTheRunningMinimaOfBothSeries) {
  const SignedPosition transmitter = region_position(3), receiver = region_position(16);
  propagation::PathGeometry path =
      propagation::compute_path_geometry(transmitter, receiver, 100, 0);
  // The expected value below is written out for exactly two hops, so another count must stop the
  // test.
  ASSERT_EQ(path.hop_count, 2);
  SignedPosition middle = propagation::point_along_beam(receiver, path.beam, path.hop_angle);
  // Measured from the receiver over both hops, not from the middle point, as that would round
  // differently.
  SignedPosition end = propagation::point_along_beam(receiver, path.beam, 2 * path.hop_angle);
  float factor = propagation::hop_length_factor(path.hop_length);
  for (float t = 0; t <= 24; t = t + 1) {
    float first = propagation::estimate_segment_muf(t, 100, receiver, middle, "06-15") * factor;
    float hour_b = propagation::shifted_hour(t, receiver.longitude, middle.longitude, path.beam);
    float second_a = propagation::estimate_segment_muf(hour_b, 100, middle, end, "06-15") * factor;
    float second_b = propagation::estimate_segment_muf(t, 100, middle, end, "06-15") * factor;
    // A later hop replaces the minimum only if it is lower by a margin. With a first hop of 20, a
    // second of 18 gives 20.7 and 20 stays; 17 gives 19.55, so the minimum becomes 17 itself,
    // without the 1.15.
    float ma = 1.15f * second_a < first ? second_a : first;
    float mb = 1.15f * second_b < first ? second_b : first;
    propagation::HourPrediction prediction = propagation::predict_hour(
        propagation::plan_path(100, transmitter, receiver, "06-15", 0), t);
    // Written in this form because (ma + mb) / 2 can round differently, and the comparison is
    // exact.
    EXPECT_EQ(prediction.muf, ma + (mb - ma) / 2) << t;
  }
}

// A single hop starts at the receiver, where there is no shift, so both series are equal and their
// mean is the estimate itself. The length is 27 x 111.1 = 2999.7 km, just below the 3000 km step
// of the factor.
TEST(PredictHour, OneHopPathIsItsScaledEstimate) {
  const SignedPosition receiver{0, 0}, transmitter{0, -27};  // 3000 km on the equator
  propagation::PathGeometry path = propagation::compute_path_geometry(transmitter, receiver, 0, 0);
  ASSERT_EQ(path.hop_count, 1);
  SignedPosition end = propagation::point_along_beam(receiver, path.beam, path.hop_angle);
  for (float t : {0.0f, 6.0f, 13.0f}) {
    EXPECT_EQ(
        propagation::predict_hour(propagation::plan_path(0, transmitter, receiver, "01-10", 0), t)
            .muf,
        propagation::estimate_segment_muf(t, 0, receiver, end, "01-10") *
            propagation::hop_length_factor(path.hop_length))
        << t;
  }
}

TEST(PredictHour, LowerLimitOfMelbourneToLondonAt16IsExactlyHalfAPixel) {
  propagation::HourPrediction prediction = propagation::predict_hour(
      propagation::plan_path(0, region_position(3), region_position(11), "06-15", 0), 16);
  // This needs a lower limit of 4.375, since 190 - 17.5 = 172.5. Rounding to a whole pixel is a
  // tie here, so a small drift in the arithmetic could move the drawn point.
  EXPECT_EQ(190 - 4 * prediction.lower_limit, 172.5f);
}

// Each variant comes right after the reference path, so a result kept from the call before
// would show.
TEST(PredictHour, EveryInputCountsBetweenCalls) {
  struct Inputs {
    float sunspots;
    int transmitter, receiver;
    const char* date;
    float long_path;
  };
  auto muf = [](const Inputs& in) {
    return propagation::predict_hour(
               propagation::plan_path(in.sunspots, region_position(in.transmitter),
                                      region_position(in.receiver), in.date, in.long_path),
               9)
        .muf;
  };
  const Inputs reference{100, 3, 16, "06-15", 0};
  const float reference_muf = muf(reference);
  // Each entry differs from the reference in one input. The 06-01 entry shows that the day enters
  // the estimate, although solar_declination takes the month alone.
  const Inputs variants[] = {
      {50, 3, 16, "06-15", 0},  {100, 5, 16, "06-15", 0}, {100, 3, 1, "06-15", 0},
      {100, 3, 16, "12-15", 0}, {100, 3, 16, "06-01", 0},  // the day alone
      {100, 3, 16, "06-15", 1},
  };
  for (const Inputs& variant : variants) {
    EXPECT_EQ(muf(reference), reference_muf);
    EXPECT_NE(muf(variant), reference_muf)
        << variant.sunspots << " " << variant.transmitter << " " << variant.receiver << " "
        << variant.date << " " << variant.long_path;
  }
  // Any non-zero flag selects the long path.
  EXPECT_EQ(muf({100, 3, 16, "06-15", 2}), muf({100, 3, 16, "06-15", 1}));
  EXPECT_EQ(muf(reference), reference_muf);
}

TEST(PredictHour, DegeneratePathsGiveFiniteValues) {
  struct Path {
    SignedPosition transmitter, receiver;
    float sunspots;
  };
  // The two empty positions have a short angle of 0 and give one hop at an elevation of 90
  // degrees. Their long path is 360 degrees or 39996 km, hence 10 hops, each with a hop angle of
  // 0. Sunspot number -1000 puts the layer at -200 km, where the elevation stays negative until
  // the search stops at 100 hops.
  const Path paths[] = {
      {{39.1f, 94.6f}, {39.1f, 94.6f}, 100},    // transmitter at the receiver
      {{-39.1f, -85.4f}, {39.1f, 94.6f}, 100},  // at its antipode
      {{60, 94.6f}, {39.1f, 94.6f}, 100},       // on its meridian
      {{90, 0}, {39.1f, 94.6f}, 100},           // at a pole
      {{39.1f, 94.6f}, {-90, 0}, 100},          // receiver at a pole
      {{10, 180}, {10, 0}, 50},                 // over the pole
      {{0, 0}, {0, 0}, 0},                      // two empty positions
      {{51.5f, 0.1f}, {39.1f, 94.6f}, -1000},   // no layer height: the hop search gives up
  };
  for (const Path& path : paths) {
    for (float long_path : {0.0f, 1.0f}) {
      for (float t = 0; t <= 24; t = t + 1) {
        propagation::HourPrediction prediction =
            propagation::predict_hour(propagation::plan_path(path.sunspots, path.transmitter,
                                                             path.receiver, "06-15", long_path),
                                      t);
        SCOPED_TRACE(testing::Message()
                     << path.transmitter.latitude << " " << path.transmitter.longitude << " long "
                     << long_path << " hour " << t);
        EXPECT_TRUE(std::isfinite(prediction.muf));
        EXPECT_TRUE(std::isfinite(prediction.lower_limit));
        EXPECT_TRUE(std::isfinite(prediction.beam));
      }
    }
  }
}

}  // namespace
