/*
 * Checks the bytes that turn one terminal frame into the next, in two ways. Small changes to a
 * blue frame are compared with exact strings, because there the number and order of the bytes
 * matter: a move, the colours, the glyphs, and last the cursor's own place. Random frames are
 * instead run through a small emulated terminal, where only the screen and the cursor that result
 * count, whichever moves, repeats or erasures the renderer picked.
 */
#include "platform/terminal/diff_renderer.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/terminal/ansi.hpp"

namespace {

using platform::render_frame;
using platform::TerminalCell;
using platform::TerminalFrame;
using platform::TerminalTraits;

// A terminal that knows only the sequences every terminal knows.
constexpr TerminalTraits plain{};

// Blanks of colour 7 on 1, with the cursor left at its default, visible at row 1, column 1. That
// is why most expected strings end with a move to 1;1: writing a cell took the cursor away from
// there.
TerminalFrame blue_frame() {
  TerminalFrame frame;
  for (auto& row : frame.cells) row.fill(TerminalCell{" ", 7, 1});
  return frame;
}

TEST(DiffRenderer, SendsOnlyWhatChanged) {
  struct Case {
    const char* name;
    void (*change)(TerminalFrame&);
    const char* bytes;
  };
  // The arrays count from 0 and the terminal from 1, so cells[4][9] is addressed as 5;10. The
  // colours are numbered with 1 as blue and 4 as red, SGR the other way round: background 1 goes
  // out as 44, and foreground 12, which is 8 + 4, as the bright 91.
  const Case cases[] = {
      {"nothing", [](TerminalFrame&) {}, ""},
      {"one cell",
       [](TerminalFrame& f) {
         f.cells[4][9] = TerminalCell{"A", 7, 1};
       },
       "\x1B[5;10H\x1B[37;44mA\x1B[1;1H"},
      {"one cell in new colours",
       [](TerminalFrame& f) {
         f.cells[4][9] = TerminalCell{"A", 12, 1};
       },
       "\x1B[5;10H\x1B[91;44mA\x1B[1;1H"},
      {"a run needs one move and one SGR",
       [](TerminalFrame& f) {
         // The cursor already stands on the first cell, so no move comes first. Three different
         // glyphs are three runs, but they share one SGR because the colours stay the same.
         f.cells[0][0] = TerminalCell{"a", 7, 1};
         f.cells[0][1] = TerminalCell{"b", 7, 1};
         f.cells[0][2] = TerminalCell{"c", 7, 1};
       },
       "\x1B[37;44mabc\x1B[1;1H"},
      {"colour change inside a run",
       [](TerminalFrame& f) {
         f.cells[0][0] = TerminalCell{"a", 7, 1};
         f.cells[0][1] = TerminalCell{"b", 0, 11};
       },
       "\x1B[37;44ma\x1B[30;106mb\x1B[1;1H"},
      {"a glyph of code page 437 goes out as UTF-8",
       [](TerminalFrame& f) {
         f.cells[13][0] = TerminalCell{"\u2550", 7, 1};
       },
       "\x1B[14;1H\x1B[37;44m\xE2\x95\x90\x1B[1;1H"},
      {"cursor moved", [](TerminalFrame& f) { f.cursor_row = 9, f.cursor_column = 15; },
       "\x1B[9;15H"},
      {"cursor hidden", [](TerminalFrame& f) { f.cursor_visible = false; }, "\x1B[?25l"},
      {"last cell: the cursor comes back by an explicit move",
       [](TerminalFrame& f) {
         // After a glyph in column 80 the renderer treats the column as unknown, so it sends the
         // move although the cursor is wanted in the very cell just written.
         f.cells[24][79] = TerminalCell{"x", 7, 1};
         f.cursor_row = 25, f.cursor_column = 80;
       },
       "\x1B[25;80H\x1B[37;44mx\x1B[25;80H"},
  };
  for (const Case& c : cases) {
    // The cases work on a copy of the shown frame, so the cells a case leaves alone are equal and
    // must not be sent.
    TerminalFrame shown = blue_frame();
    TerminalFrame next = shown;
    c.change(next);
    EXPECT_EQ(render_frame(&shown, next, plain), c.bytes) << c.name;
  }
}

TEST(DiffRenderer, UnknownTerminalGetsEverything) {
  TerminalFrame next = blue_frame();
  next.cells[0][0].glyph = "X";
  std::string bytes = render_frame(nullptr, next, plain);
  // Searching backwards from position 0 can match only at the start, which makes this a test of
  // the prefix.
  EXPECT_EQ(bytes.rfind("\x1B[0m\x1B[2J\x1B[1;1H\x1B[37;44mX", 0), 0u);
  // 2000 cells, one colour, a new line (CR LF) after each row but the last.
  // Reset, clear, a move and an SGR, the cells, the new lines, the cursor's move and show.
  EXPECT_EQ(bytes.size(), 4u + 4 + 6 + 8 + 2000 + 24 * 2 + 6 + 6);
  // With no shown frame the visibility of the cursor is unknown too, so it has to be switched on
  // explicitly.
  EXPECT_NE(bytes.find("\x1B[?25h"), std::string::npos);
}

TEST(DiffRenderer, HiddenCursorPositionIsNotTrusted) {
  TerminalFrame shown = blue_frame();
  shown.cursor_visible = false;
  TerminalFrame next = shown;
  next.cells[0][0].glyph = "a";
  // The move to 1;1 is sent although the shown frame records that very position, and no closing
  // move follows because the cursor stays hidden.
  EXPECT_EQ(render_frame(&shown, next, plain), "\x1B[1;1H\x1B[37;44ma");
  TerminalFrame moved = shown;
  moved.cursor_row = 20;
  // Where a hidden cursor would be makes no difference on the screen, so nothing is sent.
  EXPECT_EQ(render_frame(&shown, moved, plain), "");
}

TEST(DiffRenderer, LinuxConsoleColours) {
  TerminalFrame shown = blue_frame();
  TerminalFrame next = shown;
  next.cells[0][0] = TerminalCell{"a", 12, 1};
  // The bright foreground 12 goes out as bold and 31 instead of 91, after a 0 that clears the
  // attributes set before.
  EXPECT_EQ(render_frame(&shown, next, platform::terminal_traits("linux")),
            "\x1B[0;1;31;44ma\x1B[1;1H");
}

TEST(DiffRenderer, HighlightMoveIsSmall) {
  // Two 39-cell menu entries swap colours: the size of a "]" in the menu.
  TerminalFrame shown = blue_frame();
  for (int column = 0; column < 39; ++column) {
    shown.cells[15][column] = TerminalCell{"x", 7, 4};
    shown.cells[16][column] = TerminalCell{"y", 0, 11};
  }
  shown.cursor_row = 9, shown.cursor_column = 15;
  TerminalFrame next = shown;
  for (int column = 0; column < 39; ++column) {
    next.cells[15][column].foreground = 0, next.cells[15][column].background = 11;
    next.cells[16][column].foreground = 7, next.cells[16][column].background = 4;
  }
  // The bytes add up to 111: a move (7), an SGR (9), 39 glyphs, CR LF (2), an SGR (8), 39 glyphs
  // and the cursor's move back (7). A second absolute move or an SGR for each cell would soon
  // break the bound.
  EXPECT_LE(render_frame(&shown, next, plain).size(), 120u);
}

TEST(DiffRenderer, TraitsOfTheTerminalNamedByTerm) {
  // The names are matched by prefix, so xterm-256color has the traits of xterm. A name that
  // matches none, the empty one included, gets the plain traits.
  struct Case {
    const char* term;
    bool linux_console, erases_in_colour, repeats;
  } cases[] = {
      {"xterm", false, false, true},
      {"xterm-256color", false, false, true},
      {"tmux-256color", false, false, true},
      {"tmux", false, false, true},
      {"linux", true, true, false},
      {"screen", false, false, false},
      {"screen-256color", false, false, false},
      {"vt100", false, false, false},
      {"dumb", false, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    TerminalTraits traits = platform::terminal_traits(c.term);
    EXPECT_EQ(traits.linux_console, c.linux_console) << c.term;
    EXPECT_EQ(traits.erases_in_colour, c.erases_in_colour) << c.term;
    EXPECT_EQ(traits.repeats, c.repeats) << c.term;
  }
}

TEST(DiffRenderer, RunsOfOneGlyphRepeatedOrErased) {
  // The members in order are linux_console, erases_in_colour and repeats.
  const TerminalTraits repeats{false, false, true};
  // With linux_console set, the bright background 11 is expected as blink and 46, not as 106.
  const TerminalTraits erases{true, true, false};
  // The shorter form wins. Eight x take 8 bytes written out but 5 as x and ESC [7b, so they are
  // repeated; four x take 4 against 5 and are written out. Twenty blanks cost 5 bytes to erase and
  // 5 to move past, still less than 20; at the end of the row the move is not counted.
  struct Case {
    const char* name;
    TerminalTraits traits;
    int first, count;  // columns of row 3 changed to the run
    const char* glyph;
    const char* bytes;
  } cases[] = {
      {"repeated", repeats, 11, 8, "x", "\x1B[3;11H\x1B[30;106mx\x1B[7b\x1B[1;1H"},
      {"too short to repeat", repeats, 11, 4, "x", "\x1B[3;11H\x1B[30;106mxxxx\x1B[1;1H"},
      {"a glyph of more than one byte is not repeated", repeats, 11, 3, "\u2550",
       "\x1B[3;11H\x1B[30;106m\u2550\u2550\u2550\x1B[1;1H"},
      {"blanks repeated too", repeats, 11, 20, " ", "\x1B[3;11H\x1B[30;106m \x1B[19b\x1B[1;1H"},
      {"blanks erased, then the cursor past them", erases, 11, 20, " ",
       "\x1B[3;11H\x1B[0;5;30;46m\x1B[20X\x1B[1;1H"},
      {"blanks erased to the end of the row", erases, 61, 20, " ",
       "\x1B[3;61H\x1B[0;5;30;46m\x1B[20X\x1B[1;1H"},
      {"other glyphs are not erased", erases, 11, 20, "x",
       "\x1B[3;11H\x1B[0;5;30;46mxxxxxxxxxxxxxxxxxxxx\x1B[1;1H"},
      {"plain terminal", plain, 11, 8, "x", "\x1B[3;11H\x1B[30;106mxxxxxxxx\x1B[1;1H"},
  };
  for (const Case& c : cases) {
    TerminalFrame shown = blue_frame();
    TerminalFrame next = shown;
    for (int column = c.first; column < c.first + c.count; ++column) {
      next.cells[2][column - 1] = TerminalCell{c.glyph, 0, 11};
    }
    EXPECT_EQ(render_frame(&shown, next, c.traits), c.bytes) << c.name;
  }
  // An erased run followed by more on the row: the cursor moves past it to the right.
  TerminalFrame shown = blue_frame();
  TerminalFrame next = shown;
  for (int column = 11; column <= 31; ++column)
    next.cells[2][column - 1] = TerminalCell{" ", 0, 11};
  // Index 30 is column 31, right after the erased columns 11 to 30. Erasing leaves the cursor in
  // column 11, hence the move of 20 to the right before the y; the colours are unchanged and not
  // sent again.
  next.cells[2][30].glyph = "y";
  EXPECT_EQ(render_frame(&shown, next, erases),
            "\x1B[3;11H\x1B[0;5;30;46m\x1B[20X\x1B[20Cy\x1B[1;1H");
}

TEST(DiffRenderer, ShortestCursorMoves) {
  TerminalFrame shown = blue_frame();
  TerminalFrame next = shown;
  next.cells[10][9].glyph = "a";   // row 11
  next.cells[10][40].glyph = "b";  // row 11, further right: a move to the right
  next.cells[11][0].glyph = "c";   // row 12, column 1: a new line
  next.cells[12][4].glyph = "d";   // row 13, column 5: a new line and a move to the right
  next.cells[14][4].glyph = "e";   // row 15: the move to the row and column
  // The cursor stands in column 6 after the e, and a move to the left on the same row has no short
  // form here, so the absolute one is expected. Before that, b at column 41 is 30 to the right of
  // column 11, where the a left the cursor.
  next.cursor_row = 15, next.cursor_column = 1;
  EXPECT_EQ(render_frame(&shown, next, plain),
            "\x1B[11;10H\x1B[37;44ma\x1B[30Cb\r\nc\r\n\x1B[4Cd\x1B[15;5He\x1B[15;1H");
}

// A terminal of 80 x 25 cells with autowrap off that does what the renderer sends: CUP,
// CUF, CR, LF, SGR, ECH, REP, clear and the UTF-8 glyphs. Each cell keeps its glyph and
// the SGR it was written with.
struct EmulatedTerminal {
  // Two cells are equal only if the SGR text matches too, so a blank in the wrong colours counts
  // as a difference.
  struct Cell {
    std::string glyph = " ", sgr;
    bool operator==(const Cell&) const = default;
  };
  std::vector<std::vector<Cell>> cells = std::vector<std::vector<Cell>>(25, std::vector<Cell>(80));
  int row = 1, column = 1;
  // The latest SGR is kept as text and not interpreted. That is enough because the renderer names
  // both colours whenever it changes either.
  std::string sgr, last_glyph;

  void put(const std::string& glyph) {
    cells[row - 1][column - 1] = Cell{glyph, sgr};
    last_glyph = glyph;
    // Without autowrap the cursor stays in column 80, and a further glyph would overwrite that
    // cell.
    if (column < 80) ++column;
  }

  void run(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == '\r') {
        column = 1, ++i;
      } else if (c == '\n') {
        // A line feed only goes down; the return to column 1 comes from the CR sent before it.
        ++row, ++i;
      } else if (c == 0x1B) {
        // The search begins after ESC and the bracket and stops at the letter that ends the
        // sequence; parameters hold only digits, semicolons and a question mark. If the renderer
        // starts to send another kind of sequence, its last letter has to be added here and
        // handled in control.
        std::size_t end = bytes.find_first_of("HCXbmJhl", i + 2);
        control(bytes.substr(i, end - i + 1));
        i = end + 1;
      } else {
        // The first byte tells the length of a UTF-8 character: 0xE2, which begins U+2550, is
        // below 0xF0 and gives 3. The whole character then fills one cell.
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        put(bytes.substr(i, length));
        i += length;
      }
    }
  }

  void control(const std::string& sequence) {
    char final = sequence.back();
    // Leaves out ESC, the bracket and the last letter: of ESC [20X, five bytes long, the two
    // characters 20 remain.
    std::string parameters = sequence.substr(2, sequence.size() - 3);
    // A missing count means 1. The sequences that show and hide the cursor start with a question
    // mark, which stoi would throw on; no branch below handles them, so visibility is not
    // followed.
    int count = parameters.empty() || parameters[0] == '?' ? 1 : std::stoi(parameters);
    if (final == 'H') {
      // For the row, stoi stops at the semicolon by itself; the column is read from behind it.
      row = std::stoi(parameters), column = std::stoi(parameters.substr(parameters.find(';') + 1));
    } else if (final == 'C') {
      column = std::min(80, column + count);
    } else if (final == 'X') {
      // The erased cells take the current SGR, and the cursor does not move, which is what the
      // renderer counts on when it moves past them itself.
      for (int k = column; k < column + count && k <= 80; ++k)
        cells[row - 1][k - 1] = Cell{" ", sgr};
    } else if (final == 'b') {
      // Repeats go through put, so they move the cursor and stop at column 80 just as written
      // glyphs do.
      for (int k = 0; k < count; ++k) put(last_glyph);
    } else if (final == 'm') {
      sgr = sequence;
    } else if (final == 'J') {
      // Clearing fills the screen with blanks in the current SGR and leaves the cursor alone; the
      // renderer has to place it afterwards.
      for (auto& line : cells) line.assign(80, Cell{" ", sgr});
    }
  }
};

// Fills the screen straight from the frame instead of running render_frame, so that an error in
// the renderer cannot appear in the expected screen as well. The SGR texts come from the same
// ansi::colours with the same traits, which makes them comparable.
EmulatedTerminal showing(const TerminalFrame& frame, const TerminalTraits& traits) {
  EmulatedTerminal terminal;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      const TerminalCell& cell = frame.cells[row][column];
      terminal.cells[row][column] = {
          std::string(cell.glyph),
          platform::ansi::colours(cell.foreground, cell.background, traits.linux_console)};
    }
  }
  // The renderer starts from the shown frame's visible cursor and sends short moves relative to
  // it, so the emulated cursor has to begin there.
  terminal.row = frame.cursor_row, terminal.column = frame.cursor_column;
  return terminal;
}

// A frame of runs of random length, glyph and colours, as screens are made of.
TerminalFrame random_frame(std::mt19937& random) {
  // The blank is listed twice to make erasable runs more frequent, and the glyphs of three bytes
  // check that only glyphs of one byte are repeated.
  const char* glyphs[] = {" ", " ", "x", "\u2550", "\u2801"};
  // 11 and 12 bring in a bright background and a bright foreground, which the Linux console gets
  // in a different form.
  const std::pair<int, int> colours[] = {{7, 1}, {0, 11}, {12, 1}, {7, 0}};
  TerminalFrame frame;
  for (auto& row : frame.cells) {
    for (int column = 0; column < 80;) {
      int length = 1 + static_cast<int>(random() % 30);
      TerminalCell cell{glyphs[random() % 5], 0, 0};
      auto [foreground, background] = colours[random() % 4];
      cell.foreground = static_cast<std::uint8_t>(foreground);
      cell.background = static_cast<std::uint8_t>(background);
      // The last run is cut off at column 80, so many runs end their row, the case in which the
      // column is unknown or no move follows an erasure.
      for (int k = 0; k < length && column < 80; ++k)
        row[static_cast<std::size_t>(column++)] = cell;
    }
  }
  frame.cursor_row = 1 + static_cast<int>(random() % 25);
  frame.cursor_column = 1 + static_cast<int>(random() % 80);
  return frame;
}

TEST(DiffRenderer, TerminalShowsTheNextFrameWhateverTheTraits) {
  // The fixed seed gives the same sequence of numbers each time, so the round named in a failure
  // can be repeated.
  std::mt19937 random(17);
  // The last entry combines erasing and repeating, which terminal_traits does not return for any
  // name; with it the renderer has to choose between the two for long runs of blanks.
  const TerminalTraits all_traits[] = {plain, platform::terminal_traits("xterm"),
                                       platform::terminal_traits("linux"),
                                       TerminalTraits{false, true, true}};
  for (int round = 0; round < 100; ++round) {
    TerminalFrame shown = random_frame(random);
    TerminalFrame next = shown;
    // A few rows of the next frame new, a few cells changed elsewhere.
    TerminalFrame other = random_frame(random);
    // The rows usually land at another height than they came from; a row or cell picked twice
    // simply keeps the later content.
    for (int k = 0; k < 3; ++k) next.cells[random() % 25] = other.cells[random() % 25];
    for (int k = 0; k < 20; ++k)
      next.cells[random() % 25][random() % 80] = other.cells[0][random() % 80];
    next.cursor_row = other.cursor_row, next.cursor_column = other.cursor_column;
    for (const TerminalTraits& traits : all_traits) {
      // Both starts have to end in the same screen: the difference from what is shown, and
      // everything sent anew for unknown content.
      const TerminalFrame* starts[] = {&shown, nullptr};
      for (const TerminalFrame* from : starts) {
        // The terminal holds the old frame even when the renderer is given nullptr, so old content
        // that the clear and the full redraw failed to replace would be noticed.
        EmulatedTerminal terminal = showing(shown, traits);
        terminal.run(render_frame(from, next, traits));
        EmulatedTerminal expected = showing(next, traits);
        // A wrong screen ends the test at once, while a wrong cursor is reported and the rounds go
        // on.
        ASSERT_EQ(terminal.cells, expected.cells) << "round " << round;
        EXPECT_EQ(terminal.row, next.cursor_row) << "round " << round;
        EXPECT_EQ(terminal.column, next.cursor_column) << "round " << round;
      }
    }
  }
}

}  // namespace
