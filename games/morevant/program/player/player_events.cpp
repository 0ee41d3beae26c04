// The player's special moves, hit outcome and scripted events
// (player_events.h).
#include "games/morevant/program/player/player_events.h"


#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/hitter_groups.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/video/palettes.h"
namespace morevant {

using namespace player;

namespace {

// Sets up the player's special moves, hit outcome, transformation and ending scenes by writing
// object slots and work-RAM cells directly. Most of the routines do their work in one call and
// leave the waiting to their caller. Those that need effect objects take group B slots one by one
// and go without when none is free. The player is addressed through slot 0's fixed address, while
// a new object is addressed through the slot just taken. Start and finish routines pair up through
// the lock and through saved bytes, so they have to run in that order.
constexpr uint32_t kSpecialRequest = 0x14E3, kSpecialKind = 0x14CF, kHitThisMove = 0x14F7;
constexpr uint32_t kSavedTaskStates = 0x1FCB, kTaskSlots = 0x004E, kTaskSlotBytes = 24;
constexpr uint32_t kEffectSlot = 0x1170;  // slot 52's state
constexpr uint32_t kArmourPieces = 0xBA8A;
constexpr uint8_t kPoseSequence = 0x13;
constexpr uint8_t kFrozenTask = 2;

// A group B slot's field.
uint8_t& at(uint32_t slot, uint32_t field) { return cells::b(slot + field); }
void set_at_w(uint32_t slot, uint32_t field, uint32_t v) { cells::set_w(slot + field, v); }

// A group B slot taken: its address, or 0 with none free.
uint32_t take_group_b() {
    // The allocator reports a full group in the N flag and otherwise leaves the slot's address in
    // X, so N has to be tested before X is used.
    xr_alloc_group_b_slot();
    return cells::flag(kFlagN) ? 0 : *reg_x.w;
}

// Makes the same palette call, with the same three register values, as the normal end of a stun in
// xr_player_stun_check.
void restore_stun_rows() {
    *reg_a.w = 0x40;
    *reg_x.w = 0x1E;
    *reg_y.w = 0x100;
    xr_load_palette_entries();
}

}  // namespace

void xr_player_special_move_trigger() {
    // Both conditions are needed: a pending request is ignored in any form but 4.
    if (b(kSpecialRequest) == 0 || b(kForm) != 4) return;
    xr_clear_player_hitters();
    xr_player_lock();
    b(kLock) = 0xFF;
    b(kShootingPose) = 0;
    xr_player_special_move_dispatch();
}

void xr_player_special_move_dispatch() {
    video.fire_suppress_flag = 0;
    // The special moves' handlers start at entry 13 of the handler table, in order of kind: kind 0
    // runs entry 13 and kind 2 entry 15.
    player_handler(13u + b(kSpecialKind))();
}

void xr_player_spawn_pair_17() {
    for (int s = 1; s >= 0; --s) {
        cells::set_scratch_w(0x20, static_cast<uint32_t>(s));
        const uint32_t slot = take_group_b();
        // A full group skips this object only; the loop still tries the other one.
        if (slot == 0) continue;
        at(slot, obj::kState) = kObjFirstStart;
        at(slot, obj::kType) = 0x17;
        set_at_w(slot, obj::kX, w(kX));
        set_at_w(slot, obj::kY, w(kY));
        set_at_w(slot, 0x11, cells::scratch_w(0x20));
        // Both writes are words and overlap at +0x12. For s = 1 the bytes +0x11, +0x12 and +0x13
        // end as 1, 1, 0, so the order of the two writes matters.
        set_at_w(slot, 0x12, cells::scratch_w(0x20));
    }
}

void xr_player_special_move_2_start() {
    // Keeps the previous fast-move value in $14F8 before it is overwritten.
    b(0x14F8) = b(kFastMove);
    b(kFastMove) = 1;
    const uint32_t slot = take_group_b();
    // Without a slot the routine leaves before the lock and the pose, and A = 0 tells the caller
    // so.
    if (slot == 0) {
        *reg_a.w = 0;
        return;
    }
    at(slot, obj::kDrawFlags) = 0x80;
    at(slot, obj::kState) = kObjFirstStart;
    at(slot, obj::kType) = 0x14;
    b(kLock) = 0xFF;
    b(kShootingPose) = 0;
    xr_player_lock();
    obj::at(kSlot, obj::kScriptWanted) = kPoseSequence;
    *reg_a.w = 1;
}

void xr_player_spawn_trio_15() {
    ++b(0x14E7);
    player_sound(0x56);
    for (int n = 2; n >= 0; --n) {
        const uint32_t slot = take_group_b();
        if (slot == 0) continue;
        at(slot, obj::kState) = kObjFirstStart;
        at(slot, obj::kType) = 0x15;
        // The parameter, 2, 1 or 0, tells the three objects of this type apart.
        at(slot, obj::kParameter) = static_cast<uint8_t>(n);
    }
}

void xr_player_special_move_6_start() {
    obj::at(kSlot, obj::kScriptWanted) = kPoseSequence;
    const uint32_t slot = take_group_b();
    if (slot != 0) {
        at(slot, obj::kState) = kObjFirstStart;
        at(slot, obj::kType) = 0x19;
        at(slot, obj::kDrawFlags) = 0x80;
        set_at_w(slot, obj::kX, w(kX));
        // Places the object 0x40 pixels above the player. The pose and the countdown are set
        // whether or not a slot was free.
        set_at_w(slot, obj::kY, w(kY) - 0x40u);
    }
    obj::at(kSlot, kCountdown30) = 0x3F;
}

void xr_player_special_move_finish() {
    b(kLock) = 0;
    xr_player_unlock();
    // The OR sets these bits and leaves any others in the cell as they were.
    b(kUntouchable) |= 2;
    b(kFlags8) |= 0x90;
    obj::at(kSlot, kFlashTime) = 45;
}

void xr_start_fade_out() { system_task_start(12, 8, 0x90); }

void xr_player_hit_resolve() {
    // A hit ends a stun in progress. The palette rows are put back here because the stun's own
    // ending will not be reached.
    if (b(kStunRequest) != 0) {
        restore_stun_rows();
        b(kStunRequest) = 0;
    }
    obj::at(kSlot, obj::kScriptTableLo) = 0x00;
    obj::at(kSlot, obj::kScriptTableHi) = 0x20;
    set_w(0x14DE, 0);
    b(0x14EF) = 0;
    b(0x14F5) = 0;
    // Clears bit 0 and keeps the rest: 5 becomes 4, and 4 stays 4.
    b(kWeapon) = static_cast<uint8_t>((b(kWeapon) >> 1) << 1);
    ++b(kHitThisMove);
    ++b(kAirborne);
    *reg_a.w = 0;
    xr_obj_set_motion_from_table();
    b(kLock) = 0xFF;
    obj::at(kSlot, obj::kScriptWanted) = 9;
    b(kShootingPose) = 0;
    b(0x10EE) = 0;
    b(kEffectSlot) = 0;
    // Bit 7 means the hit points went below zero. At exactly 0 the hit still costs only the
    // armour.
    if ((b(kHitPoints) & 0x80) != 0) {
        b(0x02AC) = 0;
        b(kForm) = 0;
        b(kFlags8) &= 0xEF;
        xr_player_load_form_graphics();
        *reg_a.w = 1;
        return;
    }
    b(kForm) = b(kReturnForm);
    *reg_a.w = 1;
    xr_player_load_palette(2);
    player_sound(0x2F);
    // Empties group B first, so that the six pieces below can find slots.
    xr_clear_group_b();
    b(0x0332) = 0;
    ++b(kPaletteUpload);
    for (int n = 5; n >= 0; --n) {
        *direct_cell(0x20) = static_cast<uint8_t>(n);
        const uint32_t slot = take_group_b();
        if (slot == 0) continue;
        at(slot, obj::kState) = kObjFirstStart;
        at(slot, obj::kType) = 0x1F;
        *reg_a.w = static_cast<uint16_t>(slot);
        xr_obj_set_display_set();
        at(slot, obj::kDrawFlags) |= 0x80;
        // Each piece has its own script, two index steps apart, so piece 5 uses index 10.
        at(slot, obj::kScriptIndex) = static_cast<uint8_t>(2 * n);
        // The table holds an x word and a y word for each piece, four bytes in all: piece 3 reads
        // its offsets at +12 and +14 and adds them to the player's position.
        set_at_w(slot, obj::kX, w(kX) + rom_w(kArmourPieces + 4 * static_cast<uint32_t>(n)));
        set_at_w(slot, obj::kY, w(kY) + rom_w(kArmourPieces + 2 + 4 * static_cast<uint32_t>(n)));
    }
    *reg_a.w = 0;
}

void xr_player_transform_start() {
    // Goes from offset 0x90 (task 6) down to 0x18 (task 1), so task 0 keeps running. For x = 0x30
    // the state at $7E is saved to $1FCD. A second start before xr_player_transform_end would save
    // kFrozenTask over the real states.
    for (uint32_t x = 0x90; x >= 0x18; x -= kTaskSlotBytes) {
        const uint32_t task = x / kTaskSlotBytes;
        b(kSavedTaskStates + task) = b(kTaskSlots + x);
        b(kTaskSlots + x) = kFrozenTask;
    }
    obj::at(kSlot, obj::kScriptTableLo) = 0x00;
    obj::at(kSlot, obj::kScriptTableHi) = 0x20;
    xr_player_load_form_graphics();
    xr_player_lock();
    b(kLock) = 0xFF;
    b(kShootingPose) = 0;
    obj::at(kSlot, obj::kScriptWanted) = 0x12;
    // The effect uses a fixed slot and needs no allocation. The two words written below at $118F
    // and $1192 are its x and y, at the same offsets as in slot 0.
    b(kEffectSlot) = kObjFirstStart;
    b(0x1176) = 0x1A;
    b(0x1178) = 0;
    b(0x1179) = 0;
    set_w(0x118F, w(kX));
    set_w(0x1192, w(kY));
    obj::at(kSlot, kCountdown2F) = 2;
}

void xr_player_transform_end() {
    xr_player_unlock();
    b(0x1F95) = 0;
    b(kLock) = 0;
    // Walks the same offsets as the start, so each task gets back the state it had before the
    // pause.
    for (uint32_t x = 0x90; x >= 0x18; x -= kTaskSlotBytes) b(kTaskSlots + x) = b(kSavedTaskStates + x / kTaskSlotBytes);
}

void xr_player_ending_walk_start() {
    player_sound(0x16);
    b(0x02AC) = 0;
    b(kEffectSlot) = 0;
    b(0x14B2) = 0;
    b(kShootingPose) = 0;
    b(kLock) = 0xFF;
    b(0x19EC) = 0xFF;
    obj::at(kSlot, obj::kDirection) = 1;
    obj::at(kSlot, obj::kFacing) = 1;
    obj::at(kSlot, obj::kScriptWanted) = 0;
    *reg_a.w = 0;
    xr_obj_set_vel_x_from_table();
}

void xr_player_ending_spawn_walker() {
    *reg_a.w = 0xB3;
    *reg_x.w = 0;
    *reg_y.w = 0x16;
    xr_spawn_object_ex();
    // With no slot free nothing was spawned: the walker's fields are not
    // written into the slot the list's stale entry names.
    if (cells::flag(kFlagN)) return;
    // The entry just taken lies one step above the index (the last slot
    // taken leaves the index at -2: the list's first entry).
    const uint32_t walker = w(0x13F3u + static_cast<uint32_t>(static_cast<int8_t>(b(kFreeSlotsTop))));
    // Keeps the walker's address in the player's field +0x35, so it can be found again later.
    obj::set_at_w(kSlot, 0x35, walker);
    set_at_w(walker, 0x2D, 0);
    set_at_w(walker, obj::kX, w(0x15DD) + 0xC0u);
    b(0x1EB7) = 0;
}

void xr_player_carried_start() {
    ++b(kDying);
    b(kFlags9) &= 0xCF;
    ++b(0x14CB);
    b(kLock) = 0xFF;
    // Forms 5 and up keep their current sequence and spawn no object; the rest of the set-up is
    // common to all forms.
    if (b(kForm) < 5) {
        obj::at(kSlot, obj::kScriptWanted) = 0x1D;
        *reg_a.w = 0x4D;
        xr_spawn_object();
    }
    obj::at(kSlot, obj::kFallSpeed) = 0x3F;
    b(0x02AC) = 0;
    player_sound(0x31);
}

}  // namespace morevant
