#include "propchart/muf_chart.hpp"

namespace propchart {

// Placeholder until the chart is built: subtracts 160 as the chart does and returns.
void plot_chart(platform::Machine&, platform::RecordFile&, std::int16_t& chart_target, float&,
                std::string&, std::string&, float&, std::string&, std::string&, std::string&,
                std::string&, float&, std::string&, float&) {
  chart_target = static_cast<std::int16_t>(chart_target - 160);
}

}  // namespace propchart
