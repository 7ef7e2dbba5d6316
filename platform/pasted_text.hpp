#pragma once
// What becomes of pasted text. A terminal that marks pastes (bracketed paste) tells the
// keys of a paste apart from typed ones; a program gets them only as typing into the text
// field being edited. Pasted text at a menu or a question, a pasted control key (Enter,
// Esc, Backspace, a cursor key), and what remains of a paste once its field has ended or
// refused a key, are dropped, with one beep for the paste: a paste never runs a command.
// Both backends keep one of these between their key decoding and the program.

#include <string_view>

namespace platform {

class PasteGate {
 public:
  enum class Verdict {
    pass,           // the program gets the key
    drop,           // the key is dropped; the paste has beeped already
    drop_and_beep,  // the first key this paste drops: beep once
  };

  void paste_begins();
  void paste_ends();
  // Set while a text field is being edited (see platform::TextField).
  void set_field_open(bool open);
  // The verdict on a decoded key; outside a paste every key passes.
  Verdict take(std::string_view key);

 private:
  bool pasting_ = false;
  bool field_open_ = false;
  bool refusing_ = false;  // this paste has had a key dropped: the rest goes too
  bool beeped_ = false;
};

}  // namespace platform
