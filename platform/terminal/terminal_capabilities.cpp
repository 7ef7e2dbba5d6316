#include "platform/terminal/terminal_capabilities.hpp"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Terminal types that print line by line or have no cursor addressing, as their terminfo
// entries say; a type beginning with one of them followed by "-" is a variant of it.
constexpr std::array<std::string_view, 7> without_cursor_addressing = {
    "dumb", "unknown", "emacs", "glasstty", "printer", "lpr", "hardcopy"};

bool is_variant_of(std::string_view term, std::string_view type) {
  return term == type || (term.starts_with(type) && term[type.size()] == '-');
}

// The first locale variable that is set and not empty, as setlocale() takes them.
std::string_view effective_locale(const char* lc_all, const char* lc_ctype, const char* lang) {
  for (const char* value : {lc_all, lc_ctype, lang}) {
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// "en_US.UTF-8@euro" -> "utf8": the part after the dot, before any modifier, in lower
// case without dashes and underscores, so that "UTF-8", "utf8" and "Utf_8" compare equal.
std::string normalised_codeset(std::string_view locale) {
  std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return "";
  std::string_view codeset = locale.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  std::string normalised;
  for (char c : codeset) {
    if (c != '-' && c != '_') {
      normalised += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return normalised;
}

}  // namespace

bool has_cursor_addressing(const char* term) {
  if (term == nullptr || *term == '\0') return false;
  std::string_view name(term);
  for (std::string_view type : without_cursor_addressing) {
    if (is_variant_of(name, type)) return false;
  }
  return true;
}

std::string unusable_terminal_message(const char* term) {
  if (term == nullptr || *term == '\0') {
    return "cannot run: TERM is not set, so the terminal's type is unknown (set TERM to it, "
           "for example xterm-256color)";
  }
  return std::string("cannot run on the terminal type \"") + term +
         "\": it cannot place the cursor (run it in a terminal such as xterm, or set TERM to "
         "the terminal's real type)";
}

bool shows_utf8(const char* force, const char* lc_all, const char* lc_ctype, const char* lang) {
  std::string_view forced = force == nullptr ? "" : force;
  if (forced == "1") return true;
  if (forced == "0") return false;
  return normalised_codeset(effective_locale(lc_all, lc_ctype, lang)) == "utf8";
}

}  // namespace platform
