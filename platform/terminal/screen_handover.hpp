#pragma once
// The screen a program of the suite leaves is the screen the next one starts on, as under
// DOS. Before it starts another program, a program writes its final
// screen (cells, cursor, colours, mode, and in graphics mode the surface) to a private
// file and names it in the environment; a program of the suite that finds the name at its
// start loads that screen and removes the file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace platform {

constexpr const char* handover_variable = "SUITE_SCREEN";

std::vector<std::uint8_t> encode_screen(const Screen& screen);
// nullopt when the bytes are no screen of this form.
std::optional<Screen> decode_screen(std::span<const std::uint8_t> bytes);

// Writes the screen to a new file of its own (mkstemp under TMPDIR) and names it in the
// environment. False, with nothing left behind, when it cannot.
bool hand_over_screen(const Screen& screen);
// Removes the hand-over file named in the environment and the name (a start that failed).
void cancel_handover();
// The screen named in the environment, if there is a valid one; the file and the name are
// removed either way, so that no later program finds them.
std::optional<Screen> take_handed_over_screen();

}  // namespace platform
