#pragma once
// Turns the bytes a terminal sends for key presses into the keys of the suite's keyboard:
// one character for an ordinary key, NUL and a scan code for a cursor or function key.
// A pure function of the bytes received so far, so that it can be tested by a table.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How long a lone Esc waits for the rest of an escape sequence.
constexpr int escape_wait_milliseconds = 30;

struct DecodedInput {
  enum class Kind {
    key,        // `key` holds the key; `consumed` bytes made it
    need_more,  // the bytes so far begin a sequence that is not complete yet
    dropped,    // `consumed` bytes form no key the suite knows; they are thrown away
    paste_begins,  // `consumed` bytes mark the beginning of pasted text (ESC [ 200 ~)
    paste_ends,    // and its end (ESC [ 201 ~)
  };
  Kind kind;
  std::string key;
  std::size_t consumed = 0;
};

// Decodes the first key of `bytes` (not empty). `input_paused` says that no byte has
// followed for the Esc wait: a lone Esc is then the Esc key, and an unfinished sequence
// is dropped.
DecodedInput decode_input(std::string_view bytes, bool input_paused);

}  // namespace platform
