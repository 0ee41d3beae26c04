// The small list-F types' animation tables, palette sequences and tile
// scripts: tables the program reads that no file gives, a small set of our
// own.
//
// Every animation table here holds 256 records in the form of
// player_animations.h, and its address is that of record 128, so that any
// sequence number (a signed byte) starts inside it. The records come in
// groups: a sequence that starts at a group's first record plays the whole
// group, one that starts later in a group plays its rest; a group ends with
// the end code or, in a looping table, jumps back to its first record.
#pragma once
#include <cstdint>

namespace tallowmere {

enum class ParticleAnim : int {
    tumbling,      // type 4
    puff,          // type 16: one group of 4 records, 2 ticks each
    chip,          // types 76 and 80: single frames
    streak,        // types 12 and 84
    glow,          // type 164
    pulse,         // type 168
    mark_a,        // type 88
    mark_b,
    overlay,       // type 132
    drip,          // type 136
    by_direction,  // type 156
    by_frame_a,    // types 220, 224
    by_frame_b,
    by_frame_c,
    levelup,       // type 184: one group of 6 records, 4 ticks each
    fixed_overlay, // type 188
    dropped_a,     // type 96: signals carry flip bits in their high byte
    dropped_b,
    dropped_c,
    debris,        // type 32
    tumbler,       // type 92
    sway_a,        // type 72: signal words 0
    sway_b,        //          signal words non-zero
    idle,          // type 172
    walk,          // types 172 (a loop; the last record of a group has +49 = 1)
    riser,         // type 180
    flock,         // type 228 (a loop)
    perch,         // type 232, four perched sequences 0-3
    takeoff,       // type 232 (a loop, signal words non-zero: wing beats)
    count
};
// The host address of record 128 of the table.
uint32_t particle_anim(ParticleAnim table);
// Records per group and ticks per record of a table.
int particle_anim_group(ParticleAnim table);
int particle_anim_ticks(ParticleAnim table);

// The palette sequences: runs of 16-word palettes, a palette whose first word
// is 1 after the last.
enum class PaletteSequence : int { flash, background, glow, pulse, cycle, count };
const uint16_t* palette_sequence(PaletteSequence which);
int palette_sequence_length(PaletteSequence which);  // palettes before the marker
// The palette sequences' restart points (in palettes): the background's fifth
// palette, the cycle's first.
constexpr int kBackgroundRestart = 4;

// The tile scripts of the background tile animator (list-F type 0): script
// n's address, its map address long patched to `image_base` + the map
// offset. Script 0: scroll layer 2, 2 entries x 2 lines, two frames, then
// start again; script 1: scroll layer 3, 1 entry x 1 line, three frames,
// then the end; script 2: scroll layer 2, a line of 4 entries that runs past
// its page's end, one frame, start again; script 3: scroll layer 3's last
// entry and, as its second line, the entry past the map's end, one frame,
// then the end; script 19 (the route map's): scroll layer 2's entry at
// 0xFFC, codes 0x20 and 0x21 every 8th frame, start again. Other numbers: 0.
constexpr int kTileScripts = 20;
uint32_t tile_script(int n, uint32_t image_base);

}  // namespace tallowmere
