// WV's reading of NOAA daily solar data: arbitrary bytes. A text is either refused, with a
// reason and the reading untouched, or gives the flux of a day up to today: digits of a
// flux from 1 to 999, the sunspot number of that flux, and an age of 0 days or more.
#include <string>

#include "propagation/solar_flux.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "wv/solar_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text = fuzz::text_of(fuzz::Input(data, size));
  const platform::UtcTime today{2026, 12, 30, 18, 40};
  wv::SolarReading reading;
  reading.flux = -7;
  std::string error;
  if (!wv::read_solar_data(text, today, reading, error)) {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(reading.flux == -7);
    return 0;
  }
  FUZZ_CHECK(reading.flux >= 1 && reading.flux <= 999);
  FUZZ_CHECK(reading.flux_text == std::to_string(reading.flux));
  FUZZ_CHECK(reading.age_days >= 0);
  FUZZ_CHECK(reading.sunspot_number ==
             propagation::sunspot_number_for_flux(static_cast<float>(reading.flux)));
  return 0;
}
