/*
 * Tells characters of other scripts from Latin ones and turns runs of them into Latin letters
 * through ICU. to_cp437 opens a run with is_other_script, extends it with continues_other_script
 * and hands it whole to latin_letters.
 */
#include "sked2dbf/transliteration.hpp"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

namespace sked2dbf {
namespace {

// A value that is no code point, such as the 0xFFFFFFFF that marks malformed input, gives
// USCRIPT_INVALID_CODE; is_other_script refuses that, so cp437_for gets to write its "?".
UScriptCode script_of(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
}

// Made once: building the transform reads ICU's rules, which takes milliseconds.
icu::Transliterator* to_latin() {
  // A failed creation is kept as null and not tried again; latin_letters then returns nothing.
  static const std::unique_ptr<icu::Transliterator> transform = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return transform.get();
}

}  // namespace

bool is_other_script(char32_t character) {
  // Below U+0370 every character is Latin, common to all scripts, or a combining mark.
  constexpr char32_t first_other_script = 0x370;
  if (character < first_other_script) return false;
  UScriptCode script = script_of(character);
  return script != USCRIPT_LATIN && script != USCRIPT_COMMON && script != USCRIPT_INHERITED &&
         script != USCRIPT_INVALID_CODE && script != USCRIPT_UNKNOWN;
}

bool continues_other_script(char32_t character) {
  // A combining mark extends a run but cannot open one. U+0306 lies below U+0370, so only the
  // second test keeps it with its Cyrillic letter.
  return is_other_script(character) || script_of(character) == USCRIPT_INHERITED;
}

std::u32string latin_letters(std::u32string_view characters) {
  icu::Transliterator* transform = to_latin();
  if (transform == nullptr) return {};
  icu::UnicodeString text;
  for (char32_t character : characters) text.append(static_cast<UChar32>(character));
  transform->transliterate(text);
  std::u32string latin;
  // The text is UTF-16: moveIndex32 steps over both halves of a surrogate pair.
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    latin += static_cast<char32_t>(text.char32At(at));
  }
  return latin;
}

}  // namespace sked2dbf
