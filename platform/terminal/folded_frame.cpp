/*
 * Closes a 25-row frame up to 24 rows by picking one row from the full frame, then shifting the
 * cells and the cursor around that same row number.
 */
#include "platform/terminal/folded_frame.hpp"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

bool carries_nothing(const std::array<TerminalCell, text_columns>& row) {
  return std::all_of(row.begin(), row.end(), [&row](const TerminalCell& cell) {
    return cell.glyph == " " && cell.background == row[0].background;
  });
}

}  // namespace

int left_out_row(const TerminalFrame& frame) {
  for (int row = text_rows; row >= 1; --row) {
    if (row == frame.cursor_row) continue;
    if (carries_nothing(frame.cells[static_cast<std::size_t>(row - 1)])) return row;
  }
  // Every row carries something: the farthest from the cursor (the lower of two).
  return frame.cursor_row - 1 > text_rows - frame.cursor_row ? 1 : text_rows;
}

TerminalFrame fold_frame(const TerminalFrame& frame, int window_rows) {
  if (window_rows >= text_rows) return frame;
  TerminalFrame folded = frame;
  int out = left_out_row(frame);
  // Rows count from 1 and cells from 0, so cells[row] is the row below; with out at 25 nothing
  // moves.
  for (int row = out; row < text_rows; ++row) {
    folded.cells[static_cast<std::size_t>(row - 1)] = frame.cells[static_cast<std::size_t>(row)];
  }
  folded.cells[text_rows - 1] = {};
  // left_out_row never returns the cursor's row: with row 11 out, cursor 20 becomes 19.
  if (frame.cursor_row > out) --folded.cursor_row;
  folded.rows = text_rows - 1;
  return folded;
}

}  // namespace platform
