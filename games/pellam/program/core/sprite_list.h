// The sprite list: the active records turned into the 24 entries of the
// sprite area once a frame, within a budget of 24 sprites.
#pragma once

namespace pellam {

// sprite_budget = 24, the cursor (y) on the first entry.
void tr_sprites_begin();
// One sprite for the world object in x while its state is positive.
void tr_sprite_one();
// The same with the low byte of x as the screen x (no scroll).
void tr_sprite_one_screen();
// Four sprites for the 2x2 world object in x while its state is non-zero and
// four are free: codes +24..+27, attributes +28..+31.
void tr_sprite_quad();
// The same for the opening figures: attributes +26..+29, codes +30..+33.
void tr_sprite_quad_opening();
// The entries from the cursor to the end hidden.
void tr_sprites_end();
// The full list of a play frame.
void tr_sprites_build();

}  // namespace pellam
