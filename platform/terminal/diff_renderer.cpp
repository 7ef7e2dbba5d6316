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
// After the last column the row is still known (autowrap is off), the column is not.
struct TerminalState {
  std::optional<int> row, column;
  std::optional<std::pair<int, int>> colours;
};

// The shortest way from where the cursor is to `target`: nothing, a move to the right, a
// new line (to the next row, then to the right), or the absolute move that always works.
std::string cursor_move(const TerminalState& state, Position target) {
  bool row_known = state.row.has_value();
  bool column_known = state.column.has_value();
  if (row_known && column_known && Position{*state.row, *state.column} == target) return "";
  std::string best = ansi::cursor_to(target.row, target.column);
  auto consider = [&](std::string move) {
    if (move.size() < best.size()) best = std::move(move);
  };
  if (row_known && column_known && *state.row == target.row && target.column > *state.column) {
    consider(ansi::cursor_forward(target.column - *state.column));
  }
  if (row_known && *state.row + 1 == target.row) {
    std::string move(ansi::next_line);
    if (target.column > 1) move += ansi::cursor_forward(target.column - 1);
    consider(std::move(move));
  }
  return best;
}

void move_to(std::string& out, TerminalState& state, Position target) {
  out += cursor_move(state, target);
  state.row = target.row;
  state.column = target.column;
}

void set_colours(std::string& out, TerminalState& state, const TerminalCell& cell,
                 const TerminalTraits& traits) {
  std::pair<int, int> colours{cell.foreground, cell.background};
  if (state.colours == colours) return;
  out += ansi::colours(cell.foreground, cell.background, traits.linux_console);
  state.colours = colours;
}

// The cursor after `count` cells written from `at`. With autowrap off it stays on the last
// column; where exactly is not worth relying on.
void advance(TerminalState& state, Position at, int count) {
  int column = at.column + count;
  if (column <= text_columns) {
    state.column = column;
  } else {
    state.column.reset();
  }
}

// `count` cells of one glyph and colours from `at`, in the fewest bytes the terminal
// allows: the glyph written out each time, written once and repeated, or (for blanks)
// erased, the cursor then moved past them when more follows on the row.
void put_run(std::string& out, TerminalState& state, Position at, const TerminalCell& cell,
             int count, const TerminalTraits& traits) {
  move_to(out, state, at);
  set_colours(out, state, cell, traits);
  std::size_t written_out = cell.glyph.size() * static_cast<std::size_t>(count);
  bool repeatable = traits.repeats && count > 1 && cell.glyph.size() == 1;
  std::string repeated = repeatable ? ansi::repeat_last(count - 1) : "";
  bool repeat = !repeated.empty() && cell.glyph.size() + repeated.size() < written_out;
  bool ends_row = at.column + count > text_columns;
  std::string erased =
      traits.erases_in_colour && cell.glyph == " " ? ansi::erase_characters(count) : "";
  std::size_t erase_cost = erased.size() + (ends_row ? 0 : ansi::cursor_forward(count).size());
  bool erase = !erased.empty() && !repeat && erase_cost < written_out;
  if (erase) {
    out += erased;
    return;
  }
  if (repeat) {
    out += cell.glyph;
    out += repeated;
  } else {
    for (int i = 0; i < count; ++i) out += cell.glyph;
  }
  advance(state, at, count);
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

bool must_send(const TerminalFrame* shown, const TerminalFrame& next, int row, int column) {
  return shown == nullptr ||
         !(shown->cells[row - 1][column - 1] == next.cells[row - 1][column - 1]);
}

// The cells of a row that must be sent, as runs of one glyph and colours.
void put_row(std::string& out, TerminalState& state, const TerminalFrame* shown,
             const TerminalFrame& next, int row, const TerminalTraits& traits) {
  const auto& cells = next.cells[row - 1];
  for (int column = 1; column <= text_columns;) {
    if (!must_send(shown, next, row, column)) {
      ++column;
      continue;
    }
    int end = column + 1;
    while (end <= text_columns && must_send(shown, next, row, end) &&
           cells[end - 1] == cells[column - 1]) {
      ++end;
    }
    put_run(out, state, Position{row, column}, cells[column - 1], end - column, traits);
    column = end;
  }
}

}  // namespace

TerminalTraits terminal_traits(std::string_view term) {
  TerminalTraits traits;
  traits.linux_console = term.starts_with("linux");
  traits.repeats = term.starts_with("xterm") || term.starts_with("tmux");
  traits.erases_in_colour = traits.linux_console;
  return traits;
}

std::string render_frame(const TerminalFrame* shown, const TerminalFrame& next,
                         const TerminalTraits& traits) {
  std::string out;
  TerminalState state;
  // A window of another height shows other rows: everything is sent again.
  if (shown != nullptr && shown->rows != next.rows) shown = nullptr;
  if (shown == nullptr) {
    // Clear in default colours so that what lies beyond 80 x 25 on a larger window is blank.
    out += ansi::attributes_reset;
    out += ansi::screen_clear;
  } else if (shown->cursor_visible) {
    // A hidden cursor was left wherever the last cell put it.
    state.row = shown->cursor_row;
    state.column = shown->cursor_column;
  }
  for (int row = 1; row <= next.rows; ++row) put_row(out, state, shown, next, row, traits);
  bool cursor_same = shown != nullptr && shown->cursor_visible == next.cursor_visible &&
                     (!next.cursor_visible || (shown->cursor_row == next.cursor_row &&
                                               shown->cursor_column == next.cursor_column));
  if (out.empty() && cursor_same) return out;
  put_cursor(out, state, shown, next);
  return out;
}

}  // namespace platform
