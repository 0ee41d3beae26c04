// The battle screen while the battle engine's screen is not in the tree: a
// plain screen. Each frame of it plays the round's intro and opening
// announcement by their lengths alone (the intro-done flag rises after the
// intro's frames, the first round-start flag falls after the announcement's)
// and asks for the plain planes behind the objects (screen_layers_seam.h).
// Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// The three layer-refresh flags the new-challenger screen raises.
extern uint8_t layer_refresh_flags[3];

constexpr int32_t kIntroFrames = 30;         // battle frames of the round intro
constexpr int32_t kAnnouncementFrames = 60;  // battle frames of "round n, fight"

// One frame of the battle screen.
void battle_screen_frame();

// 1 when a battle screen frame ran since the screen layers were last drawn.
extern uint8_t battle_screen_shown;

// The intro's and announcement's frame counts back to 0.
void battle_screen_reset();

}  // namespace galvo
