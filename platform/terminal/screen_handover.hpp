#pragma once
// The screen a program of the suite leaves is the screen the next one starts on, as under
// DOS. Before it starts another program, a program writes its final screen (cells,
// cursor, colours, mode, and in graphics mode the surface) to a memory file whose
// descriptor the next program inherits, and names the descriptor in the environment;
// a program of the suite that finds it at its start loads that screen and closes it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace platform {

constexpr const char* handover_variable = "SUITE_SCREEN";
constexpr const char* handover_memory_file_name = "suite-screen";

std::vector<std::uint8_t> encode_screen(const Screen& screen);
// nullopt when the bytes are no screen of this form.
std::optional<Screen> decode_screen(std::span<const std::uint8_t> bytes);

// Writes the screen to a new memory file, inherited across exec, and names its descriptor
// in the environment. False, with nothing left behind, when it cannot.
bool hand_over_screen(const Screen& screen);
// Closes the hand-over descriptor named in the environment and removes the name (a start
// that failed, or a child that has ended).
void cancel_handover();
// The screen named in the environment, if there is a valid one; the descriptor is closed
// and the name removed either way, so that no later program finds them.
std::optional<Screen> take_handed_over_screen();

}  // namespace platform
