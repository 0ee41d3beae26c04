// Our animation sets of the first edition's human-player modules of
// characters 1, 2 and 5: the engine's common sets and the flat table of the
// move-number characters, every animation four frames (a wind-up, an active
// frame, a recovery and a held last frame), the test disc carrying no frame
// data of the first edition's.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"

namespace qv2 {

constexpr uint8_t kFlatAnimSet = 48;
constexpr int kFlatEntries = 72;
constexpr uint8_t kVictorySet = 41;
// Character 5's throws: the grips of the close medium and heavy punches
// (variants 0 and 1) and of the medium and heavy air throws (2 and 3), each
// with event 0x80 on its second frame.
constexpr uint8_t kChar5ThrowSet = 49;
constexpr int kChar5Throws = 4;
constexpr uint8_t kThrowEvent = 0x80;
constexpr int kMoveAnimFrames = 4;

struct MoveAnims {
    const void* anim_sets;
    const void* throw_boxes;
    const void* hold_points;
    const void* body_boxes;
    const void* projectile_anims;  // the cell of the projectile animation arrays (the engine's)
};
const MoveAnims& move_anims();

// Frame `index` (0 to 3) of flat entry `entry`, and the index of a frame of
// our sets within its animation.
const uint8_t* move_anim_frame(uint8_t entry, int index);
// Frame `index` (0 to 3) of variant `variant` of our common set `set`.
const uint8_t* move_anim_set_frame(uint8_t set, uint8_t variant, int index);
int move_anim_frame_index(const uint8_t* frame);

}  // namespace qv2
