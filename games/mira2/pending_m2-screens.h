// Calls of the title, high-score, opening, ending and mission-text screens into
// parts other groups write; minimal stand-ins in pending_m2-screens.cpp until
// their owners' definitions come.
#pragma once
#include <cstdint>

namespace mira2 {

// The game flow's title flag (defined with the test card until the flow is
// written): 1 while the title screen is up.
extern int32_t title_active;

// Palette fades (the players' group): brightness of a 512-colour palette to
// 0, 15 steps of +0x1000 on two palettes (the changed flags of banks 0 and 1
// set each step), and the four banks' fades with `frames` a step.
void palette_black(uint16_t* palette);
void palette_fade_in_pair(int32_t frames, uint16_t* first, uint16_t* second);
void palette_fade_in(int32_t frames);
void palette_fade_out(int32_t frames);
// Task: prints the press-start prompt, 30 frames, erases it, 30 frames, for ever.
[[noreturn]] void press_start_blink_task();

// The high-score initials entry's hold word (the score group): the name
// entry waits while it is set.
extern uint8_t name_entry_hold;

}  // namespace mira2
