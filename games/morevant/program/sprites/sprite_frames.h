// Sprite frame tables: the builder that expands the stage's sprite frames from
// their compact form in the ROM image into work RAM, once, at stage start and
// when a screen sets up its sprites. The ROM (bank 05 $8200 on) gives each
// stage a list of groups, each group (in a bank of its own) a list of frames,
// each frame a chain of runs: explicit tile words, small tile offsets from a
// base, consecutive tiles, with x and y offsets from a shared table. In work
// RAM each frame becomes one of the animation scripts (anim_scripts.h): a run
// header word (the piece count), 8-byte pieces (x offset, mirrored x offset
// -x - size, y offset, tile word with its size bit 13), the run's trailer
// word, and after the last run (a trailer whose low byte is 0x80 or more) one
// more word; the pointer table $7E:2000 + 2 k names frame k's address.
//
// The builder is bounded against damaged frames: the pointer table stays in
// $2000-$22FF and the frames in $2300-$7FFF (a frame that would pass it ends
// the build), a run with no pieces has none, and a run whose elements are
// all skipped ends after a bank's worth of them.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kSpriteFramePointers = 0x2000;  // work RAM: a word a frame
constexpr uint32_t kSpriteFrameOutput = 0x0300;    // the first frame's offset from $2000
constexpr uint32_t kSpriteFramePointersEnd = 0x0300;
constexpr uint32_t kSpriteFrameOutputEnd = 0x6000;  // frames end before $8000

// The whole table for the stage in $7E:028D.
void xr_build_sprite_frames();
// Y = the frame's offset q, `bank` its group's bank: one frame and its
// pointer-table entry. False when the frame did not fit (the build ends).
bool xr_build_sprite_frame(uint8_t bank);
// Y = the run's cursor in `bank`: the run header written; scratch $30 = its
// piece count; Y = the cursor + 3.
void xr_sprite_run_header(uint8_t bank);
// A = the tile word, X = the x/y offset index: one 8-byte piece.
void xr_sprite_piece_emit();

}  // namespace morevant
