#include "propagation/solar_flux.hpp"

#include <cmath>

namespace propagation {

// The rounding (add a half, then drop the fraction downwards) gives the nearest hundredth
// also for the negative numbers of fluxes 60 to 64.
float sunspot_number_for_flux(float flux) {
  float value = 1.797429f * flux - 0.003384356f * (flux * flux) - 103.7767f +
                0.000004525515f * (flux * flux * flux);
  return std::floor(value * 100.0f + 0.5f) / 100.0f;
}

}  // namespace propagation
