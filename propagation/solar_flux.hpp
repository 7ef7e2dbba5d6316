#pragma once
// The model's measure of solar activity from the 10.7 cm solar flux, as the flux dialog
// converts an entered flux and as WV converts the day's measured flux.

namespace propagation {

// The sunspot number for a flux, by the cubic fit of the model, rounded to two decimals.
float sunspot_number_for_flux(float flux);

}  // namespace propagation
