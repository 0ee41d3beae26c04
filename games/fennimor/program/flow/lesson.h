// The lesson that opens each player's first turn (play step 16): the
// "LESSON 1" caption, then a small deck with three pirates that the player
// plays until the sweep is over or the pirates, thrown barrels and score
// popups are all gone (with the remixed music also when its track ends).
//
//   z80_lesson        Z80 0x2430  the lesson's sub-steps; scene_step 0xFF at its end
//   z80_lesson_setup  Z80 0x24B6  the lesson's deck, pirates and player
#pragma once

namespace fennimor {

void z80_lesson();
void z80_lesson_setup();

constexpr int kLessonCaptionFrames = 0xB8;

}  // namespace fennimor
