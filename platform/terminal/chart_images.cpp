#include "platform/terminal/chart_images.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/system_io.hpp"
#include "platform/terminal/ansi.hpp"
#include "platform/terminal/kitty_image.hpp"
#include "platform/terminal/sixel_image.hpp"
#include "platform/terminal/terminal_device.hpp"

namespace platform {
namespace {

// The kitty images: the whole picture, and over it the latest changed part (sent again
// under the same id, so that only one is ever kept).
constexpr int whole_image_id = 1;
// How long the rest of an overlong answer may pause, and how much of the terminal's
// answers is read at most.
constexpr int answer_rest_milliseconds = 50;
constexpr std::size_t largest_answers = 1 << 20;
constexpr int patch_image_id = 2;

PixelSize current_cell_size(const TerminalAnswers& answers) {
  WindowSize window = window_size();
  return cell_size(answers, window.rows, window.columns,
                   PixelSize{window.width_pixels, window.height_pixels});
}

std::string image_bytes(ChartDrawing drawing, const ImagePatch& patch) {
  if (drawing == ChartDrawing::sixel) return sixel_image(patch.picture);
  int id = patch.row == 1 && patch.column == 1 ? whole_image_id : patch_image_id;
  return kitty_image(patch.picture, id, id);
}

}  // namespace

TerminalAnswers ask_terminal(std::string& input) {
  if (!write_all(STDOUT_FILENO, terminal_queries)) return {};
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(answer_wait_milliseconds);
  std::string answered;
  ScannedAnswers scanned;
  // After the wait, the rest of an answer too long to be believed is still read and
  // dropped while it keeps coming, so that it is not taken for keys; up to a bound.
  while ((!scanned.answers.device_attributes || scanned.cut_off) &&
         answered.size() < largest_answers) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    int wait = static_cast<int>(left.count());
    if (scanned.cut_off) wait = std::max(wait, answer_rest_milliseconds);
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    if (wait <= 0 || poll_descriptors(&terminal, 1, wait) <= 0) break;
    char bytes[4096];
    ssize_t got = read_some(STDIN_FILENO, bytes, sizeof bytes);
    if (got <= 0) break;
    answered.append(bytes, static_cast<std::size_t>(got));
    scanned = scan_answers(answered);
  }
  input += scanned.other_input;
  return scanned.answers;
}

void ChartImages::choose(std::string& input) {
  if (drawing_) return;
  answers_ = chart_drawing_needs_answers(setting_, linux_console_) ? ask_terminal(input)
                                                                   : TerminalAnswers{};
  drawing_ = choose_chart_drawing(setting_, answers_, current_cell_size(answers_), characters_);
}

ImageFlush ChartImages::flush(const Screen& screen, bool cleared, std::string& input) {
  // A cleared screen has lost its sixel images, but kitty images stay until deleted.
  std::string removed = cleared ? leave() : "";
  if (cleared) shown_.reset();
  if (screen.mode != ScreenMode::graphics) {
    shown_.reset();
    return ImageFlush{false, removed + leave()};
  }
  choose(input);
  if (!is_image(drawing())) return ImageFlush{false, removed};
  if (!shown_) {
    int rows_short = std::max(0, text_rows - window_rows_);
    layout_ = image_layout(current_cell_size(answers_), image_rows(drawing()) - rows_short);
  }
  // A window whose cells became too small for the picture gets character cells until it
  // grows.
  if (layout_.scale == 0) return ImageFlush{false, removed};
  Picture next = graphics_picture(screen);
  std::optional<ImagePatch> patch = image_patch(shown_ ? &*shown_ : nullptr, next, layout_);
  shown_ = std::move(next);
  if (!patch) return ImageFlush{true, removed};
  images_on_screen_ = true;
  return ImageFlush{
      true, removed + ansi::cursor_to(patch->row, patch->column) + image_bytes(drawing(), *patch)};
}

std::string ChartImages::leave() {
  if (!images_on_screen_) return "";
  images_on_screen_ = false;
  // A sixel image is gone with the cleared screen; kitty images stay until deleted.
  return drawing() == ChartDrawing::kitty ? std::string(kitty_delete_images) : "";
}

TerminalFrame image_text_frame() {
  TerminalFrame frame;
  frame.cursor_visible = false;
  return frame;
}

}  // namespace platform
