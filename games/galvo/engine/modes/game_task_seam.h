// The game's task while the game modes are not in the tree: a test card in
// task slot 0 that shows what the engine draws (text through the text layer,
// flat tiles, sprites from a page of its own, a fighter cell through the
// cell-image unpacker, straight and mirrored) through the ordering tables,
// fades in, starts a music track, asks for a game sound on CROSS and opens the
// shell's play-mode scene on START. It goes when the game modes land.
#pragma once
#include <cstdint>

namespace galvo {

// What the card has done, for the program's tests.
struct TestCardState {
    int32_t frames;        // frames the card has drawn since it started
    int32_t effects;       // CROSS presses that asked for the sound
    int32_t scene_asks;    // START presses that asked for the play-mode scene
    int32_t last_choice;   // the play-mode scene's last choice, -1 none
};
extern TestCardState test_card;

// What the card plays and asks for.
constexpr int32_t kCardTrack = 0;        // the music number it starts
// The game sound CROSS asks for, as the game asks for its sounds: through
// the code map into the common bank's entry table and the sound queue.
constexpr int32_t kCardSound = 87;
constexpr int32_t kCardFadeSpeed = 2;    // frames a fade step
constexpr int32_t kCardPlayModeScene = 6;

}  // namespace galvo
