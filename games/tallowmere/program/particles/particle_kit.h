// The small services every list-F type of this folder uses: the handler's
// frame (A0 and D7 as the runner left them), the random words, animation,
// motion and drawing on one object, and the spawners' slot.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/random_draw.h"

namespace tallowmere {

// Fields of the list-F types beyond the common ones.
namespace fx {
constexpr uint32_t parameter = 54;  // byte: kind, variant or parameter
}  // namespace fx

using tallowmere::random_draw;
constexpr uint16_t kRandom(int k) { return static_cast<uint16_t>(kRandom16 + 2 * k); }

// A signed word into a field.
inline void set_w(uint32_t o, uint32_t field, int v) { obj_set_w(o, field, static_cast<uint16_t>(v)); }
// Counts the byte (or word) down; true on the frame it goes from 1 to 0.
bool count_b(uint32_t o, uint32_t field);
bool count_w(uint32_t o, uint32_t field);

// `on_object`, `anim_start` and `anim_step` on one object: object_handle.h.
// The moves; true when the height has become negative.
bool move_xy(uint32_t o);
bool move_y(uint32_t o);
void move_xz(uint32_t o);
// The widened-screen test: true when it sent the object to routine 6.
bool offscreen_check(uint32_t o);
void draw0(uint32_t o);
void draw3(uint32_t o);
void draw4(uint32_t o);
void free_f(uint32_t o);
// Loads X and the second speed of motion table `table` of set A for the
// direction +47 (entry `table`, 0 = none), then moves that second speed into
// the Y speed: the object flies up and sideways, never in depth.
void motion_up_and_sideways(uint32_t o, int table);
// Routine 0 runs `setup`, 2 runs `step`; routine 6 (the off-screen test's)
// and any other free the slot.
template <typename Setup, typename Step>
void run_by_routine(Setup setup, Step step) {
    const HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        setup(o);
        return;
    case 2:
        step(o, frame.d7());
        return;
    default:
        free_f(o);
        return;
    }
}

// A fresh list-F slot: `active` = 1 and the type word; 0 when list F is
// full (C set, A1 kept). A1 = the slot otherwise.
uint32_t spawn_f(uint16_t type);
// D0-D2 into X, Y and Z of a fresh slot.
void place_from_d012(uint32_t o);

}  // namespace tallowmere
