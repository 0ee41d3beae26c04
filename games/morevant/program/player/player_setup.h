// The player's set-up and what goes with it: the slot at the start of a
// life, the stage's screen layers, the form's graphics value, the values
// carried into the next life or stage, the player's colours (the form's
// palette in row 8, the stun's grey, the damage flashing), the mask of
// reasons that keep the player untouchable ($0276), and the two ways other
// routines redirect the player's task (a given entry, the stage clear).
#pragma once
#include <cstdint>

namespace morevant {

void xr_player_init();
void xr_player_screen_layers();
// +0x27 = ROM $00:ED00[k], +0x28 = $00:ED01[k], k = ROM $00:BAAA[$14BA].
void xr_player_load_form_graphics();
// $02AD-$02B1 from the form, the weapon and slots 50 and 51.
void xr_player_save_carry();
// A = palette, `mode` 2 takes it, another mode takes the form $14BA:
// colours 1-15 of row 8 from the palette area at ROM $00:B440.
void xr_player_load_palette(uint32_t mode);
void xr_player_stun_start();
void xr_player_flash_step();
// A = colour: colours 1-15 of row 8.
void xr_player_fill_palette();
void xr_player_flash_dark();
void xr_player_flash_light();
void xr_player_lock_mask();  // A = bits
void xr_player_lock();
void xr_player_lock_bits();  // A = bits
void xr_player_unlock();
// Slot 0's task continues at the routine of the code (24 bits) at its next
// resumption, unless the player's hit points are negative.
void xr_player_redirect(uint32_t code);
void xr_player_begin_stage_clear();

}  // namespace morevant
