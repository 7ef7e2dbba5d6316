#pragma once
// The graphics screen as an exact image on terminals that show images. The first time the
// chart is shown the terminal is asked what it can do (at most a fifth of a second, and
// only then); the drawing is chosen once per run. While the chart is up the text cells are
// blank and the picture is sent after them; each later flush sends only the cells of the
// picture that changed.

#include <optional>
#include <string>

#include "platform/picture.hpp"
#include "platform/screen.hpp"
#include "platform/terminal/chart_drawing.hpp"
#include "platform/terminal/image_layout.hpp"
#include "platform/terminal/terminal_frame.hpp"

namespace platform {

// Waits for the answers to terminal_queries, at most this long in all.
constexpr int answer_wait_milliseconds = 200;

// Sends the queries and reads the answers; other bytes that come meanwhile are appended
// to `input`. No answer at all (a terminal that ignores the queries) gives empty answers.
TerminalAnswers ask_terminal(std::string& input);

struct ImageFlush {
  bool shows_image = false;  // the graphics screen is an image: the text frame is blank
  std::string bytes;         // to send after the text frame
};

class ChartImages {
 public:
  // `characters`: the character-cell drawing of this terminal, where no image is shown;
  // `setting`: the drawing the user asked for (SUITE_CHART), if any.
  ChartImages(bool linux_console, ChartDrawing characters, std::optional<ChartDrawing> setting)
      : linux_console_(linux_console), characters_(characters), setting_(setting) {}

  // What a flush of `screen` sends for images; `cleared` says the terminal's screen was
  // cleared. The first flush of the graphics screen chooses the drawing, asking the
  // terminal (bytes that are no answer go to `input`). In text mode the bytes remove what
  // is left of an image.
  ImageFlush flush(const Screen& screen, bool cleared, std::string& input);
  // The rows of the window (24 in one a row short): an image keeps within them, a sixel
  // image off the last of them. Takes effect at the next cleared flush.
  void set_window_rows(int rows) { window_rows_ = rows; }
  // What removes every image before the terminal is given back.
  std::string leave();
  ChartDrawing drawing() const { return drawing_.value_or(characters_); }
  // The character-cell drawing of the graphics screen where no image shows: the one
  // chosen, or this terminal's when an image was chosen (a window too small for it).
  ChartDrawing cell_drawing() const { return is_image(drawing()) ? characters_ : drawing(); }

 private:
  void choose(std::string& input);

  bool linux_console_;
  ChartDrawing characters_;
  std::optional<ChartDrawing> setting_;
  std::optional<ChartDrawing> drawing_;
  TerminalAnswers answers_;
  ImageLayout layout_;
  std::optional<Picture> shown_;
  bool images_on_screen_ = false;
  int window_rows_ = text_rows;
};

// The text frame while the image shows: blank cells in the graphics screen's colours and
// no cursor.
TerminalFrame image_text_frame();

}  // namespace platform
