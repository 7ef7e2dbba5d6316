#pragma once
// A two-colour picture as a sixel image (DEC's graphics of the VT340, shown by xterm,
// foot, mlterm, WezTerm and others). Both colours are painted, so the image covers what
// was under it; runs of one sixel are sent as repeats.

#include <string>

#include "platform/picture.hpp"

namespace platform {

// The whole device control string, from DCS to ST; pixel aspect 1:1.
std::string sixel_image(const Picture& picture);

}  // namespace platform
