/*
 * Checks the position tables and the lookups over them against places whose coordinates are
 * written down here. dm turns atlas degrees and minutes into signed degrees, and distance_km gives
 * the gap to the looked-up position in kilometres, so a table may round or pick a nearby point
 * without failing. Sites get 100 km of slack and countries 500 km, as a country code stands for a
 * whole country. The other tests cover rules that hold across the tables, texts that must find
 * nothing, the order in which a transmitter is chosen, and cut names.
 */
#include "common/transmitter_sites.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using common::GeoPosition;

// Great-circle distance in km on a sphere of 6371 km.
double distance_km(GeoPosition a, double latitude, double longitude) {
  constexpr double radians = 3.14159265358979 / 180;
  double dlat = (latitude - a.latitude) * radians;
  // No wrap at 180 degrees is needed: the squared sine of half the difference is the same for 359
  // degrees as for 1.
  double dlon = (longitude - a.longitude) * radians;
  // The haversine form stays precise for short distances. One degree of latitude comes to about
  // 111 km, so a site a whole degree too far north already fails the 100 km limit.
  double h = std::sin(dlat / 2) * std::sin(dlat / 2) + std::cos(a.latitude * radians) *
                                                           std::cos(latitude * radians) *
                                                           std::sin(dlon / 2) * std::sin(dlon / 2);
  return 2 * 6371 * std::asin(std::sqrt(h));
}

// Degrees and minutes, signed by the hemisphere.
double dm(int degrees, int minutes, char hemisphere) {
  // 52 degrees 39 minutes gives 52.65; the divisor 60.0 keeps the fraction that an integer
  // division would drop.
  double value = degrees + minutes / 60.0;
  // The sign goes on after the minutes are added: 7, 54, 'S' gives -7.9, not -6.1, and 0, 7, 'W'
  // still comes out negative.
  return hemisphere == 'S' || hemisphere == 'W' ? -value : value;
}

// The two tables of these rows go to different lookups, so a new row belongs in the table whose
// lookup it is meant for.
struct KnownPlace {
  const char* text;  // a site as a schedule names it, or an ITU code
  double latitude;
  double longitude;
};

// Transmitter sites and where they stand.
const KnownPlace known_sites[] = {
    {"Nauen", dm(52, 39, 'N'), dm(12, 55, 'E')},
    {"Woofferton", dm(52, 19, 'N'), dm(2, 43, 'W')},
    {"Issoudun", dm(46, 57, 'N'), dm(1, 59, 'E')},
    {"Kranji", dm(1, 25, 'N'), dm(103, 44, 'E')},
    {"Bonaire", dm(12, 12, 'N'), dm(68, 18, 'W')},
    {"Okeechobee", dm(27, 28, 'N'), dm(80, 56, 'W')},
    {"Moosbrunn", dm(48, 0, 'N'), dm(16, 28, 'E')},
    {"Meyerton", dm(26, 35, 'S'), dm(28, 8, 'E')},
    {"Shepparton", dm(36, 20, 'S'), dm(145, 25, 'E')},
    {"Dhabbaya", dm(24, 11, 'N'), dm(54, 14, 'E')},
    {"Tinang", dm(15, 21, 'N'), dm(120, 37, 'E')},
    {"Yamata", dm(36, 10, 'N'), dm(139, 50, 'E')},
    {"Ascension", dm(7, 54, 'S'), dm(14, 23, 'W')},
    {"Greenville", dm(35, 28, 'N'), dm(77, 12, 'W')},
    {"Nashville USB", dm(36, 13, 'N'), dm(86, 54, 'W')},
    {"Santa Maria di Galeria", dm(42, 3, 'N'), dm(12, 19, 'E')},
    {"Santa Mari", dm(42, 3, 'N'), dm(12, 19, 'E')},
    {"J\x81lich", dm(50, 57, 'N'), dm(6, 22, 'E')},
    {"H\x94rby", dm(55, 49, 'N'), dm(13, 40, 'E')},
    {"Rangitaiki", dm(38, 50, 'S'), dm(176, 25, 'E')},
    {"Fort Collins", dm(40, 41, 'N'), dm(105, 2, 'W')},
    {"WOOFFERTON", dm(52, 19, 'N'), dm(2, 43, 'W')},
};

// ITU codes and where their broadcasts come from or their capital lies.
const KnownPlace known_countries[] = {
    {"D", dm(52, 31, 'N'), dm(13, 24, 'E')},    {"G", dm(51, 30, 'N'), dm(0, 7, 'W')},
    {"F", dm(48, 51, 'N'), dm(2, 21, 'E')},     {"USA", dm(38, 54, 'N'), dm(77, 2, 'W')},
    {"CHN", dm(39, 54, 'N'), dm(116, 24, 'E')}, {"J", dm(35, 41, 'N'), dm(139, 41, 'E')},
    {"AUS", dm(35, 17, 'S'), dm(149, 8, 'E')},  {"B", dm(15, 47, 'S'), dm(47, 52, 'W')},
    {"ARG", dm(34, 36, 'S'), dm(58, 23, 'W')},  {"AFS", dm(25, 45, 'S'), dm(28, 11, 'E')},
    {"IND", dm(28, 37, 'N'), dm(77, 13, 'E')},  {"RUS", dm(55, 45, 'N'), dm(37, 37, 'E')},
    {"CVA", dm(41, 54, 'N'), dm(12, 27, 'E')},  {"NZL", dm(41, 17, 'S'), dm(174, 47, 'E')},
    {"KRE", dm(39, 2, 'N'), dm(125, 45, 'E')},  {"TWN", dm(25, 2, 'N'), dm(121, 34, 'E')},
    {"CUB", dm(23, 8, 'N'), dm(82, 23, 'W')},   {"EQA", dm(0, 13, 'S'), dm(78, 31, 'W')},
    {"FJI", dm(18, 8, 'S'), dm(178, 26, 'E')},  {"MDG", dm(18, 55, 'S'), dm(47, 31, 'E')},
    {"ISL", dm(64, 9, 'N'), dm(21, 57, 'W')},   {"HWA", dm(21, 18, 'N'), dm(157, 51, 'W')},
    {" usa ", dm(38, 54, 'N'), dm(77, 2, 'W')},
};

TEST(TransmitterSites, KnownSitesLieWithin100KmOfTheirSite) {
  for (const KnownPlace& place : known_sites) {
    // At width 10 the text "Santa Mari", exactly 10 characters long, counts as a cut name.
    const common::SitePosition* site = common::find_site(place.text, 10);
    // Stops the test at a null site, which the next line would dereference.
    ASSERT_NE(site, nullptr) << place.text;
    EXPECT_LT(distance_km(site->position, place.latitude, place.longitude), 100) << place.text;
  }
}

TEST(TransmitterSites, CountriesLieWithin500KmOfTheirCapitalOrMainSite) {
  for (const KnownPlace& place : known_countries) {
    auto position = common::country_position(place.text);
    ASSERT_TRUE(position.has_value()) << place.text;
    EXPECT_LT(distance_km(*position, place.latitude, place.longitude), 500) << place.text;
  }
}

TEST(TransmitterSites, TablesCoverTheSchedulesCodesAndSites) {
  // Lower limits, so that the tables can grow without a change here.
  EXPECT_GE(common::country_positions().size(), 240u);
  EXPECT_GE(common::transmitter_sites().size(), 100u);
  std::set<std::string> names;
  for (const common::SitePosition& site : common::transmitter_sites()) {
    // insert reports false for a name that is already in the set. find_site can promise at most
    // one match only while names are unique.
    EXPECT_TRUE(names.insert(std::string(site.name)).second) << "twice: " << site.name;
    // Every site names a known country.
    EXPECT_TRUE(common::country_position(site.itu_code).has_value()) << site.name;
    EXPECT_LE(std::abs(site.position.latitude), 90.0f) << site.name;
    EXPECT_LE(std::abs(site.position.longitude), 180.0f) << site.name;
  }
}

TEST(TransmitterSites, UnknownCodesAndTextsHaveNoPosition) {
  // "DD" and "US" show that a code is compared whole: neither a known code with a letter added nor
  // the start of one counts.
  for (const char* code : {"", "   ", "XYZ", "DD", "US"}) {
    EXPECT_FALSE(common::country_position(code).has_value()) << '"' << code << '"';
  }
  // "Naue" is a cut name but far below 10 characters; "Nauenberg" and "Kranjix" continue a site
  // name without a word break.
  for (const char* text : {"", "Naue", "Nauenberg", "DRM", "Kranjix", "/", "/XYZ"}) {
    EXPECT_EQ(common::find_site(text, 10), nullptr) << '"' << text << '"';
  }
  // All three sources fail here: no site, no "/" note and an unknown code.
  EXPECT_FALSE(common::transmitter_position("XYZ", "Nowhere", 10).has_value());
}

// The tolerance is set for each row, because a position from the site table is held to 100 km and
// one from a country code only to 500 km.
struct TransmitterCase {
  const char* itu;
  const char* site_text;
  double latitude;
  double longitude;
  double tolerance_km;
};

TEST(TransmitterSites, TransmitterComesFromSiteThenRelayThenCountry) {
  const TransmitterCase cases[] = {
      // The site wins over the country of the station.
      {"D", "Woofferton", dm(52, 19, 'N'), dm(2, 43, 'W'), 100},
      // A relay note names the country of the transmitter.
      {"D", "/CVA", dm(42, 3, 'N'), dm(12, 19, 'E'), 500},
      {"I", "/RUS-m", dm(55, 45, 'N'), dm(37, 37, 'E'), 500},
      // Without a known site the station's own country.
      {"AUT", "DRM", dm(48, 0, 'N'), dm(16, 28, 'E'), 500},
      {"USA", "", dm(35, 28, 'N'), dm(77, 12, 'W'), 500},
      // A site abroad that the schedule names without a relay note.
      {"USA", "Kranji", dm(1, 25, 'N'), dm(103, 44, 'E'), 100},
  };
  for (const TransmitterCase& c : cases) {
    // The rows are chosen so that a wrong order shows: Berlin lies about 1,100 km from Woofferton,
    // so falling back to "D" in the first row would break its 100 km limit.
    auto position = common::transmitter_position(c.itu, c.site_text, 10);
    ASSERT_TRUE(position.has_value()) << c.itu << " " << c.site_text;
    EXPECT_LT(distance_km(*position, c.latitude, c.longitude), c.tolerance_km)
        << c.itu << " " << c.site_text;
  }
}

TEST(TransmitterSites, ACutNameMatchesOnlyAtTheCutWidth) {
  // "Santa" is shorter than the field and names no site; "Santa Mari" fills it.
  EXPECT_EQ(common::find_site("Santa", 10), nullptr);
  EXPECT_NE(common::find_site("Santa Mari", 10), nullptr);
  // In a field of 25 the same ten characters are no longer cut off, so they would have to be a
  // complete name.
  EXPECT_EQ(common::find_site("Santa Mari", 25), nullptr);
}

}  // namespace
