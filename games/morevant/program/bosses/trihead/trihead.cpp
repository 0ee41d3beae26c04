/*
 * Starts and dispatches the parts of the boss and runs their common per-frame handler. The task
 * looks at the part's kind and enters a routine that never returns; a nonzero A goes to the head's
 * hit path instead. The assembler clears the shared state, waits for enough free slots, makes the
 * parts from a table and deletes itself. The slots it records in the work block are how the body
 * and the necks later find the parts they place or watch.
 */
#include "games/morevant/program/bosses/trihead/trihead.h"

#include "games/morevant/program/bosses/trihead/trihead_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using namespace trihead;

constexpr uint8_t kRowsSaved = 0x10;

// The parts in the order they are made: kind, index and the work-block word
// that keeps the slot (0 none).
struct Creation {
    uint8_t kind, index;
    uint32_t kept_in;
};
// Order matters: each entry takes a lower list position than the one before, so head 0 comes first
// and the body last. An index of 0xFF leaves the hit code unwritten.
constexpr Creation kCreations[kTriheadParts] = {
    {1, 0xFF, 0x1EBD}, {0, 1, 0}, {0, 2, 0}, {0, 0, 0x1EB7}, {8, 6, 0}, {8, 5, 0}, {8, 4, 0},
    {2, 3, 0},         {2, 2, 0}, {9, 1, 0x1EC7}, {9, 0, 0x1EC5}, {4, 0, 0x1EBF}, {3, 1, 0}, {3, 2, 0},
    {3, 0, 0x1EB9},    {6, 0, 0x1EC1}, {5, 1, 0}, {5, 2, 0}, {5, 0, 0x1EBB}, {7, 0, 0},
};

}  // namespace

void xr_trihead_task() {
    if (*reg_a.b != 0) xr_trihead_head_hit();
    const uint8_t kind = obj::f(obj::kParameter);
    if (kind > kArmRootKind) xr_trihead_assembler();
    switch (kind) {
        case 1: xr_trihead_head_run(0);
        case 4: xr_trihead_head_run(1);
        case 6: xr_trihead_head_run(2);
        case kTriheadBody: xr_trihead_body_run();
        default: xr_trihead_chain_run(kind);
    }
}

void xr_trihead_assembler() {
    cell(kHeadsDown) = 0;
    cell(kSwitchPhase) = 0;
    *reg_a.w = kRowsSaved;
    xr_palette_rows_save();
    uint16_t y = 0;
    // The reservation is tried again each frame until it succeeds, so the boss may appear late but
    // never with parts missing.
    do next_frame();
    while (!boss::reserve_sorted(2 * (kTriheadReserved - 1), y));
    *reg_y.w = y;
    xr_trihead_assemble();
    next_frame();
    xr_obj_delete_and_exit();
}

void xr_trihead_assemble() {
    // Twenty words are read downward, from Y + 0x32 to Y + 0x0C. Since i is lowered before the
    // call, xr_init_linked_object receives the position of the part made next.
    uint16_t i = static_cast<uint16_t>(*reg_y.w + 0x32);
    for (const Creation& c : kCreations) {
        const uint16_t slot = cells::w(enemy::kFreeListBase + i);
        i = static_cast<uint16_t>(i - 2);
        obj::f(obj::kParameter) = c.kind;
        if (c.index != 0xFF) obj::f(obj::kHitCode) = c.index;
        if (c.kept_in != 0) cells::set_w(c.kept_in, slot);
        *reg_a.w = kTriheadType;
        *reg_x.w = slot;
        *reg_y.w = i;
        xr_init_linked_object();
    }
}

void xr_trihead_frame() {
    // During a side switch the parts neither collide, touch the player nor animate here.
    if (cell(kSwitchPhase) != 0) return;
    obj::f(obj::kFacing) = cell(kSide);
    *reg_a.w = cell(kSide);
    *reg_y.w = 0;
    xr_obj_hit_by_type();
    xr_obj_collide_and_die();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
}

}  // namespace morevant
