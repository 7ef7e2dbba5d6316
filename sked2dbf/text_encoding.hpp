#pragma once
// Schedule text to the suite's code page: schedules come in Windows-1252 (Latin-1) or
// UTF-8, the record files of the suite are code page 437. A character that code page 437
// lacks becomes its nearest plain letters ("Ã" gives "A", "Œ" gives "OE"), a word of
// another script its Latin transliteration ("Радио" gives "Radio"), and what is left
// without any plain form becomes "?".

#include <string>
#include <string_view>

namespace sked2dbf {

enum class TextEncoding { detect, utf8, windows_1252 };

// True when the bytes are well-formed UTF-8 (plain ASCII is).
bool is_utf8(std::string_view bytes);
// UTF-8 when the bytes are well-formed UTF-8, else Windows-1252.
TextEncoding detect_encoding(std::string_view bytes);
// The text in code page 437. `encoding` is utf8 or windows_1252; a malformed UTF-8
// sequence becomes "?", a control character (a tab, a carriage return) a blank.
std::string to_cp437(std::string_view text, TextEncoding encoding);
// The code page 437 form of one character: itself, its nearest plain letters or "?"
// (words of other scripts are transliterated whole by to_cp437).
std::string cp437_for(char32_t character);

}  // namespace sked2dbf
