// Position parsing, the path geometry, the MUF prediction and the chart from arbitrary
// numbers and texts. The input holds, in this order, the sunspot number, long_path,
// chart_mode and receiver_edited (4 bytes each, any bit pattern), chart_target (2 bytes),
// then texts ended by a line feed: the transmitter longitude and latitude, the receiver
// longitude and latitude, the chart date and the solar flux; the rest is record 1 of
// COM.DAT. Positions read as finite degrees, the hop search ends, and every line of the
// chart runs between pixels of the 320 x 200 surface, every text within its row.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/config_record.hpp"
#include "common/fixed_text.hpp"
#include "propagation/muf_model.hpp"
#include "propagation/path_geometry.hpp"
#include "propchart/muf_chart.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr std::size_t numbers_length = 18;
constexpr std::size_t text_count = 6;

struct ChartInput {
  float sunspot_number = 0;
  float long_path = 0;
  float chart_mode = 0;
  float receiver_edited = 0;
  std::int16_t chart_target = 0;
  std::array<std::string, text_count> texts;
  fuzz::Input config;
};

ChartInput read_input(fuzz::Input input) {
  std::array<std::uint8_t, numbers_length> numbers{};
  std::copy_n(input.begin(), std::min(input.size(), numbers.size()), numbers.begin());
  ChartInput chart;
  chart.sunspot_number = common::read_float(numbers, 0);
  chart.long_path = common::read_float(numbers, 4);
  chart.chart_mode = common::read_float(numbers, 8);
  chart.receiver_edited = common::read_float(numbers, 12);
  chart.chart_target = common::read_int16(numbers, 16);
  fuzz::Input rest = input.subspan(std::min(input.size(), numbers.size()));
  for (std::string& text : chart.texts) {
    auto end = std::find(rest.begin(), rest.end(), std::uint8_t{'\n'});
    text.assign(rest.begin(), end);
    rest = rest.subspan(static_cast<std::size_t>(end - rest.begin()) + (end == rest.end() ? 0 : 1));
  }
  chart.config = rest;
  return chart;
}

bool finite(const propagation::SignedPosition& position) {
  return std::isfinite(position.latitude) && std::isfinite(position.longitude);
}

void check_geometry(const ChartInput& chart) {
  propagation::SignedPosition transmitter =
      propagation::parse_position(chart.texts[1], chart.texts[0]);
  propagation::SignedPosition receiver =
      propagation::parse_position(chart.texts[3], chart.texts[2]);
  FUZZ_CHECK(finite(transmitter) && finite(receiver));
  propagation::PathGeometry path = propagation::compute_path_geometry(
      transmitter, receiver, chart.sunspot_number, chart.long_path);
  FUZZ_CHECK(path.hop_count >= 1 && path.hop_count <= 100);
  FUZZ_CHECK(path.short_path_angle >= 0 && path.short_path_angle <= 180);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzDirectory directory;
  ChartInput chart = read_input(fuzz::Input(data, size));
  check_geometry(chart);

  directory.reset();
  directory.write_file("COM.DAT", chart.config);
  platform::RecordFile config_file =
      directory.disk().open_record("COM.DAT", common::config_record_length);
  platform::VirtualConsole screen(platform::parse_key_script("{Esc}"));
  fuzz::BoundsCheckedConsole console(screen);
  platform::VirtualPrograms programs(screen);
  platform::Machine machine{console, directory.disk(), programs};
  // The texts as the program holds them: a 10-character receiver position from the
  // editor, a 3-character solar flux and a 25-character station name from TEMP.DAT.
  propchart::ChartValues values;
  values.transmitter_longitude = chart.texts[0];
  values.transmitter_latitude = chart.texts[1];
  values.receiver_longitude = common::fixed_text(chart.texts[2], 10);
  values.receiver_latitude = common::fixed_text(chart.texts[3], 10);
  values.chart_date = chart.texts[4];
  values.solar_flux_text = common::fixed_text(chart.texts[5], 3);
  values.station_name = common::fixed_text(chart.texts[5], 25);
  values.sunspot_number = chart.sunspot_number;
  values.long_path = chart.long_path;
  values.chart_mode = chart.chart_mode;
  values.receiver_edited = chart.receiver_edited;
  std::int16_t chart_target = chart.chart_target;
  propchart::plot_chart(machine, config_file, values, chart_target);
  FUZZ_CHECK(screen.keys_left() == 0);
  FUZZ_CHECK(directory.read_file("COM.DAT") ==
             std::vector<std::uint8_t>(chart.config.begin(), chart.config.end()));
  FUZZ_CHECK(directory.nothing_outside_root());
  return 0;
}
