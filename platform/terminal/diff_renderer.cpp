#include "platform/terminal/diff_renderer.hpp"

#include <optional>

#include "platform/terminal/ansi.hpp"

namespace platform {
namespace {

struct Position {
  int row, column;
  bool operator==(const Position&) const = default;
};

// Where the terminal's cursor is and which colours it writes with, as far as we know.
struct TerminalState {
  std::optional<Position> cursor;
  std::optional<std::pair<int, int>> colours;
};

void move_to(std::string& out, TerminalState& state, Position target) {
  if (state.cursor == target) return;
  out += ansi::cursor_to(target.row, target.column);
  state.cursor = target;
}

void put_cell(std::string& out, TerminalState& state, Position at, const TerminalCell& cell,
              bool linux_console) {
  move_to(out, state, at);
  std::pair<int, int> colours{cell.foreground, cell.background};
  if (state.colours != colours) {
    out += ansi::colours(cell.foreground, cell.background, linux_console);
    state.colours = colours;
  }
  out += cell.glyph;
  // With autowrap off the cursor stays on the last column; where it is then is not worth
  // relying on.
  if (at.column < text_columns) {
    state.cursor = Position{at.row, at.column + 1};
  } else {
    state.cursor.reset();
  }
}

void put_cursor(std::string& out, TerminalState& state, const TerminalFrame* shown,
                const TerminalFrame& next) {
  bool visibility_known = shown != nullptr && shown->cursor_visible == next.cursor_visible;
  if (next.cursor_visible) {
    move_to(out, state, Position{next.cursor_row, next.cursor_column});
    if (!visibility_known) out += ansi::cursor_show;
  } else if (!visibility_known) {
    out += ansi::cursor_hide;
  }
}

}  // namespace

std::string render_frame(const TerminalFrame* shown, const TerminalFrame& next,
                         bool linux_console) {
  std::string out;
  TerminalState state;
  if (shown == nullptr) {
    // Clear in default colours so that what lies beyond 80 x 25 on a larger window is blank.
    out += ansi::attributes_reset;
    out += ansi::screen_clear;
  } else if (shown->cursor_visible) {
    // A hidden cursor was left wherever the last cell put it.
    state.cursor = Position{shown->cursor_row, shown->cursor_column};
  }
  for (int row = 1; row <= text_rows; ++row) {
    for (int column = 1; column <= text_columns; ++column) {
      const TerminalCell& cell = next.cells[row - 1][column - 1];
      if (shown != nullptr && shown->cells[row - 1][column - 1] == cell) continue;
      put_cell(out, state, Position{row, column}, cell, linux_console);
    }
  }
  bool cursor_same = shown != nullptr && shown->cursor_visible == next.cursor_visible &&
                     (!next.cursor_visible || (shown->cursor_row == next.cursor_row &&
                                               shown->cursor_column == next.cursor_column));
  if (out.empty() && cursor_same) return out;
  put_cursor(out, state, shown, next);
  return out;
}

}  // namespace platform
