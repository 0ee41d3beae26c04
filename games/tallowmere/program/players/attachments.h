// The players' attachment sprites: one slot per player (A5+0x9700 + 128 x n,
// outside the object lists) that the sprite builder draws with its player
// through the player's draw link (+53) and linked object (+56). Translated
// routines on `M68kRegs`.
#pragma once

namespace tallowmere {

// For n = 0, 1, 2: A1 = player record n, A0 = attachment slot n,
// `attachment_step`.
void attachments_run();
// By (player active x 2) OR (attachment active): 0 nothing, 1 the slot
// cleared, 2 `attachment_create`, 3 `attachment_update`.
void attachment_step();
void attachment_create();
// Placed, flipped and animated by the pose entry of the player's +48 word.
void attachment_update();

}  // namespace tallowmere
