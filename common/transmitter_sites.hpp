#pragma once
// Where a broadcast is sent from, as a schedule names it: the ITU code of the country
// (field 4 of a schedule line) and the transmitter site in its remarks (field 8), either
// by the site's name ("Woofferton", "Nashville USB") or in the short form "/ITU" for a
// relay in another country ("/CVA", "/RUS-m"). Positions come from two tables: every ITU
// country code of the public schedules, and the most used transmitter sites.

#include <optional>
#include <span>
#include <string_view>

namespace common {

// Degrees as an atlas gives them: North and East positive. (The propagation model counts
// West positive; the position texts of the records carry the hemisphere letter.)
struct GeoPosition {
  float latitude = 0;
  float longitude = 0;
};

struct CountryPosition {
  std::string_view itu_code;
  GeoPosition position;
};

struct SitePosition {
  std::string_view name;      // plain ASCII letters, as a schedule spells the site
  std::string_view itu_code;  // the country the site lies in
  GeoPosition position;
};

std::span<const CountryPosition> country_positions();
std::span<const SitePosition> transmitter_sites();

// The position of an ITU country code (any case, blanks around it ignored).
std::optional<GeoPosition> country_position(std::string_view itu_code);

// The site whose name the text starts with, as a whole word ("Nashville USB" is
// Nashville), compared without regard to case, accents (code page 437 letters such as
// "\x81" count as their plain letter) and blanks around it; a text of `cut_width`
// characters or more may also be a cut name ("Santa Mari"). Names are unique and none
// starts another as a whole word, so at most one site matches.
const SitePosition* find_site(std::string_view text, std::size_t cut_width);

// The transmitter of a schedule's broadcast: the site of the remarks, else the country
// the remarks name after "/", else the country of the ITU code; nullopt when none of them
// is known.
std::optional<GeoPosition> transmitter_position(std::string_view itu_code,
                                                std::string_view site_text, std::size_t cut_width);

}  // namespace common
