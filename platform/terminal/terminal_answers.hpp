#pragma once
// What the terminal says about itself when asked, for the choice of the chart's drawing:
// whether it shows sixel or kitty images, and its size in pixels. The queries go out once;
// the answers are picked out of the bytes that come back by a pure function, and whatever
// else came (keys typed meanwhile) stays input.

#include <string>
#include <string_view>

namespace platform {

struct PixelSize {
  int width = 0, height = 0;
  bool known() const { return width > 0 && height > 0; }
  bool operator==(const PixelSize&) const = default;
};

struct TerminalAnswers {
  bool device_attributes = false;  // the answer to the primary device attributes came
  bool sixel = false;              // attribute 4 among them
  bool kitty_graphics = false;     // the graphics query was answered OK
  PixelSize cell;                  // CSI 16 t
  PixelSize text_area;             // CSI 14 t
  bool operator==(const TerminalAnswers&) const = default;
};

// The kitty graphics query (a 1 x 1 image that is only checked, never kept), the cell
// size, the text area size, and last the primary device attributes, which every terminal
// answers: its answer, after the others, ends the wait.
constexpr std::string_view terminal_queries =
    "\x1B_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1B\\"
    "\x1B[16t"
    "\x1B[14t"
    "\x1B[c";

struct ScannedAnswers {
  TerminalAnswers answers;
  std::string other_input;  // the bytes that were no answer, in their order
  // The bytes end inside an answer too long to be believed, dropped so far: the rest of it
  // is still to come, and is to be dropped too.
  bool cut_off = false;
};

// Picks the answers out of `bytes`. An answer cut off at the end is left in other_input;
// one longer than any terminal sends is dropped, also cut off.
ScannedAnswers scan_answers(std::string_view bytes);

// The size of one cell in pixels: the cell size answer, else the text area's or the
// window's pixel size (window_pixels, from the window size) divided by its rows and
// columns; unknown when none is known. A cell larger than any screen's (64 x 128 pixels)
// is not believed.
PixelSize cell_size(const TerminalAnswers& answers, int rows, int columns, PixelSize window_pixels);

}  // namespace platform
