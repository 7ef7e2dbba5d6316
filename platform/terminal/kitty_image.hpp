#pragma once
// A two-colour picture in the kitty graphics protocol (kitty, WezTerm, Ghostty): a PNG
// sent in base64 chunks and shown at the cursor, which stays where it is.

#include <string>
#include <string_view>

#include "platform/picture.hpp"

namespace platform {

// Deletes every image the program showed, and frees their data.
constexpr std::string_view kitty_delete_images = "\x1B_Ga=d,d=A,q=2\x1B\\";

// Transmits the picture as image `id` and shows it at the cursor on layer `z`; an image
// sent before under the same id is replaced. The terminal sends no answer (q=2).
std::string kitty_image(const Picture& picture, int id, int z);

// The standard base64 alphabet with '=' padding.
std::string base64(std::string_view bytes);

}  // namespace platform
