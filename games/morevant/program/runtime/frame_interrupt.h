// The frame interrupt routine: what the console's vertical-blank interrupt did
// once a frame, run by the scheduler when no system task is ready. It latches
// the video shadows into the register images, serves the upload requests,
// wakes the system tasks whose sleep ran out and ends with the port's frame
// hook, which composes and presents the frame. And the small per-frame
// routines only it calls: the shadow latch, the mode-7 matrix latch, the
// object rotation with its multiply, the palette rows, the tile-animation
// upload check; and the raster-interrupt handler, which nothing raises.
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

constexpr uint32_t kInterruptCount = 0x02C4;  // $7E: +1 a call

// The routine the interrupt ends with: the port's frame_hook (a test puts its
// own).
extern TranslatedRoutine frame_interrupt_hook;

// The direct-page shadows $40-$67 into the picture-register images.
void latch_ppu_shadows();
// With BG mode 7 (shadow $52 & 7): the matrix words $42-$48 (scaled by the
// signed bytes $1FA0-$1FA3 while $1FB0 is set) and the centre words $4A/$4C
// into the images $211B-$2120, each byte in its order.
void xr_latch_mode7_matrix();
// While $1F2F is set: slots 19-49 with +9 bit 2 (and bit 6, or stage 4)
// turned about ($1F33, $1F35) by the angle ($1F2B + $1F2E) & 0x7F.
void xr_rotate_objects();
// A (signed 16 bits) x the low byte of X (signed 8 bits): X = bits 16-23, Y =
// bits 8-15 of the product; the images $2136 and $2135 the same two bytes,
// $211C bits 16-23.
void xr_mul16x8();
// The port's palette row count: 8 when $0332 is 6, else 16.
void xr_set_palette_rows();
// The four tile-animation channels' uploads (offsets 0, 16, 32, 48) whose
// byte at $1566 + offset is set.
void xr_tile_anim_uploads();
// X = the channel's offset: its upload when its byte is set.
void xr_tile_anim_upload_if_due();
// The raster-interrupt handler whose address the reset keeps in $0030: the
// acknowledge read ($4211), the wait for horizontal blank ($4212 bit 6: an
// image nothing else changes, so it is read once), $420C = shadow $69 and
// $4200 = $81.
void xr_irq_handler();

}  // namespace morevant
