// The terminal's answers picked out of arbitrary bytes (what a terminal, or keys typed
// meanwhile, may send). Whatever is no answer stays input, in its order: the other input
// is the input with whole answers taken out, so it is a subsequence of it; attribute 4
// is only seen in a device attributes answer; sizes are never negative; and the drawing
// chosen from any answers is one of the three, an image only with a cell size that fits.
#include "platform/terminal/chart_drawing.hpp"
#include "platform/terminal/image_layout.hpp"
#include "platform/terminal/terminal_answers.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

bool is_subsequence(std::string_view part, std::string_view whole) {
  std::size_t at = 0;
  for (char c : whole) {
    if (at < part.size() && part[at] == c) ++at;
  }
  return at == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes = fuzz::text_of(fuzz::Input(data, size));
  platform::ScannedAnswers scanned = platform::scan_answers(bytes);
  const platform::TerminalAnswers& answers = scanned.answers;
  FUZZ_CHECK(scanned.other_input.size() <= bytes.size());
  FUZZ_CHECK(is_subsequence(scanned.other_input, bytes));
  FUZZ_CHECK(!answers.sixel || answers.device_attributes);
  for (platform::PixelSize answered : {answers.cell, answers.text_area}) {
    FUZZ_CHECK(answered.width >= 0 && answered.height >= 0);
  }
  platform::PixelSize cell = platform::cell_size(answers, 25, 80, answers.text_area);
  for (platform::ChartDrawing drawing :
       {platform::ChartDrawing::sixel, platform::ChartDrawing::kitty}) {
    platform::ChartDrawing chosen = platform::choose_chart_drawing(drawing, answers, cell);
    bool fits = platform::image_layout(cell, platform::image_rows(drawing)).scale > 0;
    FUZZ_CHECK(chosen == (fits ? drawing : platform::ChartDrawing::braille));
  }
  return 0;
}
