#pragma once
// Letters of other scripts (Cyrillic, Greek, Arabic, Han, ...) in Latin letters, by ICU's
// transform "Any-Latin; Latin-ASCII": "Радио России" gives "Radio Rossii". Code page 437
// has a few Greek letters, but a word that mixes them with Latin forms of the others would
// be unreadable, so whole words of another script are transliterated.

#include <string>
#include <string_view>

namespace sked2dbf {

// True for a character of a script other than Latin that starts a word to transliterate.
bool is_other_script(char32_t character);
// True for a character that continues such a word: another letter of a script other than
// Latin, or a combining mark.
bool continues_other_script(char32_t character);

// The characters in plain Latin letters; empty when ICU has no transform for them.
std::u32string latin_letters(std::u32string_view characters);

}  // namespace sked2dbf
