#include "platform/pasted_text.hpp"

namespace platform {
namespace {

// A character a field takes as text: one byte, no control character.
bool is_text(std::string_view key) {
  if (key.size() != 1) return false;
  auto byte = static_cast<unsigned char>(key[0]);
  return byte >= 0x20 && byte != 0x7F;
}

}  // namespace

void PasteGate::paste_begins() {
  pasting_ = true;
  refusing_ = !field_open_;
  beeped_ = false;
}

void PasteGate::paste_ends() { pasting_ = false; }

void PasteGate::set_field_open(bool open) {
  field_open_ = open;
  // A field that ends while its paste goes on leaves the rest of the paste to nobody.
  if (!open && pasting_) refusing_ = true;
}

PasteGate::Verdict PasteGate::take(std::string_view key) {
  if (!pasting_) return Verdict::pass;
  if (!refusing_ && field_open_ && is_text(key)) return Verdict::pass;
  refusing_ = true;
  if (beeped_) return Verdict::drop;
  beeped_ = true;
  return Verdict::drop_and_beep;
}

}  // namespace platform
