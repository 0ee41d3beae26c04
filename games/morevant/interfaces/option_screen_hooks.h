// The option screen's two game hooks: the screen calls the first on entry,
// once its VRAM image is in and its display set (in this module it does
// nothing); the second answers 0.
#pragma once
#include <cstdint>

namespace morevant {

void option_screen_hook();
int32_t option_screen_hook_answer();

}  // namespace morevant
