// The port's side of the attract and of the start of a game:
//
//   attract_bridge     run first in attract step 0. After a restart it only
//                      lets START through again; after a game over it shows
//                      the end-of-play scenes over a blanked picture and
//                      brings the picture back dark, ready to fade in
//   z80_notice_lines   the three notice lines under the title
//   z80_mode_start     game_mode 2 in place of Z80 0x103D: full brightness,
//                      one player's game, the pause button free again, the
//                      play-mode scene's request taken
#pragma once

namespace fennimor {

void attract_bridge();
void z80_notice_lines();
void z80_mode_start();

// The notice lines as text-table entries ("xxxyyy", the text, '@'); glyph
// 0x60 is the circled-C sign.
constexpr const char* kNoticeLines[3] = {
    "032208\x60 2025 FENNIMOR WORKS@",
    "024216\x60 2026 HANDHELD EDITION@",
    "048224ALL RIGHTS RESERVED@",
};
constexpr int kNoticeColour = 13;

}  // namespace fennimor
