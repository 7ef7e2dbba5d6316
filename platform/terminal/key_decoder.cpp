#include "platform/terminal/key_decoder.hpp"

#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace platform {
namespace {

constexpr char escape = 0x1B;
constexpr char terminal_delete = 0x7F;  // what most terminals send for Backspace
constexpr char line_feed = 0x0A;
// Longer than any sequence of a key or any answer of a terminal (a late answer to the
// chart's queries is dropped whole as well); a sequence that runs on past it is noise.
constexpr std::size_t longest_sequence = 256;
// The string terminator that ends an application program command (ESC _ ... ESC \), in
// which the kitty graphics answer comes.
constexpr std::string_view string_terminator = "\x1B\\";

// A control byte (an Esc above all) breaks off a sequence and begins the next key.
bool is_control(char byte) { return static_cast<unsigned char>(byte) < 0x20; }

DecodedInput key(std::string text, std::size_t consumed) {
  return DecodedInput{DecodedInput::Kind::key, std::move(text), consumed};
}
DecodedInput scan(char code, std::size_t consumed) {
  return key(std::string{'\0', code}, consumed);
}
DecodedInput dropped(std::size_t consumed) {
  return DecodedInput{DecodedInput::Kind::dropped, {}, consumed};
}
DecodedInput incomplete(std::string_view bytes, bool input_paused) {
  if (input_paused) return dropped(bytes.size());
  return DecodedInput{DecodedInput::Kind::need_more, {}, 0};
}

// The final letter of ESC [ X, ESC O X (and ESC [ 1 X).
DecodedInput letter_key(char letter, std::size_t consumed) {
  struct Entry {
    char letter;
    char scan_code;
  };
  static constexpr Entry table[] = {
      {'A', scan_up},  {'B', scan_down}, {'C', scan_right},  {'D', scan_left},   {'H', scan_home},
      {'F', scan_end}, {'P', scan_f1},   {'Q', scan_f1 + 1}, {'R', scan_f1 + 2}, {'S', scan_f1 + 3},
  };
  for (const Entry& entry : table) {
    if (entry.letter == letter) return scan(entry.scan_code, consumed);
  }
  return dropped(consumed);
}

// ESC [ n ~ as xterm, the Linux console and rxvt send it.
DecodedInput tilde_key(std::string_view number, std::size_t consumed) {
  struct Entry {
    std::string_view number;
    char scan_code;
  };
  static constexpr Entry table[] = {
      {"1", scan_home},    {"7", scan_home},    {"4", scan_end},     {"8", scan_end},
      {"2", scan_insert},  {"3", scan_delete},  {"5", scan_page_up}, {"6", scan_page_down},
      {"11", scan_f1},     {"12", scan_f1 + 1}, {"13", scan_f1 + 2}, {"14", scan_f1 + 3},
      {"15", scan_f1 + 4}, {"17", scan_f1 + 5}, {"18", scan_f1 + 6}, {"19", scan_f1 + 7},
      {"20", scan_f1 + 8}, {"21", scan_f1 + 9},
  };
  for (const Entry& entry : table) {
    if (entry.number == number) return scan(entry.scan_code, consumed);
  }
  return dropped(consumed);
}

DecodedInput control_sequence(std::string_view bytes, bool input_paused) {
  if (bytes.size() < 3) return incomplete(bytes, input_paused);
  if (bytes[2] == '[') {
    // The Linux console's function keys: ESC [ [ A to ESC [ [ E are F1 to F5.
    if (bytes.size() < 4) return incomplete(bytes, input_paused);
    if (bytes[3] >= 'A' && bytes[3] <= 'E')
      return scan(static_cast<char>(scan_f1 + (bytes[3] - 'A')), 4);
    return is_control(bytes[3]) ? dropped(3) : dropped(4);
  }
  std::size_t end = 2;
  while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
  if (end == bytes.size()) {
    return end >= longest_sequence ? dropped(end) : incomplete(bytes, input_paused);
  }
  char final_byte = bytes[end];
  if (final_byte < 0x40 || final_byte > 0x7E) return dropped(end);  // broken off by a control byte
  std::string_view parameters = bytes.substr(2, end - 2);
  std::size_t consumed = end + 1;
  if (final_byte == '~' && parameters == "200") {
    return DecodedInput{DecodedInput::Kind::paste_begins, {}, consumed};
  }
  if (final_byte == '~' && parameters == "201") {
    return DecodedInput{DecodedInput::Kind::paste_ends, {}, consumed};
  }
  if (final_byte == '~') return tilde_key(parameters, consumed);
  // A modifier (ESC [ 1 ; 5 A) makes another key, which the suite does not know.
  if (parameters.empty() || parameters == "1") return letter_key(final_byte, consumed);
  return dropped(consumed);
}

// ESC _ ... ESC \: no key sends it, but a terminal's graphics answer that comes after the
// wait for it ended does. Dropped whole.
DecodedInput application_command(std::string_view bytes, bool input_paused) {
  std::size_t end = bytes.find(string_terminator, 2);
  if (end != std::string_view::npos) return dropped(end + string_terminator.size());
  if (bytes.size() >= longest_sequence) return dropped(bytes.size());
  return incomplete(bytes, input_paused);
}

DecodedInput escape_sequence(std::string_view bytes, bool input_paused) {
  if (bytes.size() == 1) {
    if (input_paused) return key(std::string(1, key_escape), 1);
    return DecodedInput{DecodedInput::Kind::need_more, {}, 0};
  }
  if (bytes[1] == '[') return control_sequence(bytes, input_paused);
  if (bytes[1] == '_') return application_command(bytes, input_paused);
  if (bytes[1] == 'O') {
    if (bytes.size() < 3) return incomplete(bytes, input_paused);
    if (is_control(bytes[2])) return dropped(2);
    return letter_key(bytes[2], 3);
  }
  // Esc followed by anything else: Esc, and the next byte is a key of its own.
  return key(std::string(1, key_escape), 1);
}

// A character typed on a UTF-8 terminal becomes its code page 437 byte, if it has one.
DecodedInput utf8_character(std::string_view bytes, bool input_paused) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4) return dropped(1);
  if (bytes.size() < length) return incomplete(bytes, input_paused);
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return dropped(i);
  }
  auto byte = cp437_from_utf8(bytes.substr(0, length));
  if (!byte) return dropped(length);
  return key(std::string(1, static_cast<char>(*byte)), length);
}

}  // namespace

DecodedInput decode_input(std::string_view bytes, bool input_paused) {
  char first = bytes[0];
  if (first == escape) return escape_sequence(bytes, input_paused);
  if (first == terminal_delete) return key(std::string(1, key_backspace), 1);
  if (first == line_feed) return key(std::string(1, key_enter), 1);
  if (static_cast<unsigned char>(first) >= 0x80) return utf8_character(bytes, input_paused);
  return key(std::string(1, first), 1);
}

}  // namespace platform
