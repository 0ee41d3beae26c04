/*
 * Decides when an object leaves play and carries the departure out. Border tests compare positions
 * with scroll cells, then either release the object and return, or delete it and end its task. End
 * sequences set an animation and sleep a frame at a time until a counter or the timer finishes,
 * then delete. Chain and child routines follow slot numbers stored in object fields, and a walk
 * that changes the emulated D register has to restore it.
 */
#include "games/morevant/program/objects/end_sequences.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

using cells::b;
using cells::w;

constexpr uint32_t kScroll1X = 0x15DD, kScroll1Y = 0x15E1, kPlayerY = 0x045E, kStage = 0x028D;
constexpr uint8_t kNoExplosion = 0xEE;
constexpr uint8_t kDying = 0x8C;
constexpr int32_t kExplosionSound = 0x69, kPopSound = 0x3B;
constexpr uint8_t kPopTableHigh = 0x20, kExplosionTableLow = 0x46, kPopTableLow = 0x78, kScorePopTableLow = 0x76;
constexpr uint8_t kPopEnd = 0x70;
constexpr uint8_t kExplosionFrames = 9, kScorePopFrames = 22;

// One frame of sleep, then the animation's timer.
void sleep_and_tick() {
    object_task_wait(0, 0);
    xr_obj_tick_timer();
}

void animation(uint8_t low) {
    *reg_x.w = kPopTableHigh;
    *reg_y.w = low;
    xr_obj_set_params();
}


// The pool entry given back and the fields cleared, the facing kept in
// +0x12.
void pop_fields() {
    xr_obj_return_pool_entry();
    const uint8_t facing = obj::f(obj::kDirection);
    xr_obj_clear_fields();
    obj::f(obj::kFacing) = facing;
}

// BIT A with +9: N and V from +9, Z from A & +9; whether +9's bit 6 is set.
// BIT +9 with A: V takes +9's bit 6, whatever A holds.
bool bit_active() {
    w65_bit8(reg_a.w, obj::f(obj::kRunFlags));
    return (*reg_p & kFlagV) != 0;
}

// A window test: v + add (with the carry in) - scroll (with the carry left),
// against the window's width; C set when not below it.
bool outside(uint16_t v, uint16_t add, uint16_t scroll, uint16_t width, bool carry) {
    const uint32_t sum = v + add + (carry ? 1u : 0u);
    // A sum that does not overflow leaves carry clear, so the subtraction takes one more. With x
    // 0x0100, scroll 0x0100 and no carry in, 0x170 - 0x100 - 1 = 0x6F, inside; x 0x0080 wraps to
    // 0xFFEF, so one unsigned compare catches both sides.
    const uint32_t borrow = sum > 0xFFFF ? 0 : 1;
    const uint16_t a = static_cast<uint16_t>(sum - scroll - borrow);
    return a >= width;
}

void dying(uint32_t slot) {
    obj::at(slot, obj::kState) = kDying;
    obj::at(slot, obj::kDrawFlags) |= 0x80;
    obj::at(slot, obj::kRunFlags) &= 0x7F;
}

}  // namespace

// frames must be at least 1: the count drops before the test, so 0 would wrap and run 256 frames.
void count_down_and_delete(uint8_t frames, uint32_t counter) {
    obj::f(counter) = frames;
    do sleep_and_tick();
    while (--obj::f(counter) != 0);
    xr_obj_delete_and_exit();
}

void xr_obj_check_on_screen() {
    const bool carry = cells::flag(kFlagC);
    if (outside(obj::w(obj::kX), 0x70, w(kScroll1X), 0x1E0, carry)) {
        cells::set_carry(true);
        return;
    }
    // Passing the x test leaves carry clear, hence the false here.
    cells::set_carry(outside(obj::w(obj::kY), 0x30, w(kScroll1Y), 0x160, false));
}

void xr_obj_delete_if_behind_scroll() {
    if (obj::w(obj::kX) < w(kBorderLeft)) xr_obj_delete_and_exit();
    *reg_a.b = obj::f(obj::kX);
}

void xr_obj_delete_and_exit_if_behind() {
    if (obj::w(obj::kX) < w(kBorderLeft)) xr_obj_delete_and_exit();
}

void xr_obj_delete_if_past_left() {
    // With the border at 0x0100, x 0x00DF gives 0x00FF and is released, while 0x00E0 stays.
    const uint16_t a = static_cast<uint16_t>(obj::w(obj::kX) + 32);
    *reg_a.w = a;
    if (a < w(kBorderLeft)) xr_obj_release();
}

void xr_obj_delete_if_past_right() {
    // Summed in 32 bits so neither side wraps: with a limit of 0x0300, x 0x0400 is released and
    // 0x03FF stays.
    const uint32_t reach = static_cast<uint32_t>(obj::w(obj::kX)) + 32;
    *reg_a.w = static_cast<uint16_t>(reach);
    if (reach >= static_cast<uint32_t>(w(kBorderRight)) + kScreenWidth + 32) xr_obj_release();
}

void xr_obj_delete_if_behind_border() { xr_obj_delete_if_past_left(); }

void xr_obj_delete_if_flag_clear() {
    if (!bit_active()) xr_obj_delete_and_exit();
}

void xr_obj_delete_unless_flag() {
    if (!bit_active()) xr_obj_release();
}

void xr_obj_delete_if_hidden_behind() {
    if (!bit_active() && !(w(kScroll1X) < obj::w(obj::kX))) xr_obj_release();
}

void xr_obj_delete_item_if_out_of_range() {
    bool in_range = true;
    if (w(kStage) == 8) {
        const uint16_t y = obj::w(obj::kY), player = w(kPlayerY);
        // For y 0x0300 the player's y must be from 0x0201 to 0x0400.
        in_range = static_cast<uint16_t>(y - 256) < player && !(static_cast<uint16_t>(y + 256) < player);
    }
    if (in_range && !(obj::w(obj::kX) < w(kBorderLeft))) return;
    // Counted down first, since the delete does not return.
    --b(kBonusAliveA);
    xr_obj_delete_and_exit();
}

void xr_obj_explode_and_delete() {
    uint8_t x = *reg_x.b;
    if (*reg_a.b == 0) x = obj::f(obj::kHitCode);
    if (x == kNoExplosion) xr_obj_delete_and_exit();
    sound_command(kExplosionSound);
    animation(kExplosionTableLow);
    count_down_and_delete(kExplosionFrames);
}

void xr_obj_pop_and_delete() {
    sound_command(kPopSound);
    pop_fields();
    animation(kPopTableLow);
    // The loop ends on an exact timer value, so the pop script must reach 0x70.
    do sleep_and_tick();
    while (obj::f(obj::kTimer) != kPopEnd);
    xr_obj_delete_and_exit();
}

void xr_obj_score_pop_and_delete() {
    xr_obj_add_type_score();
    sound_command(kPopSound);
    pop_fields();
    animation(kScorePopTableLow);
    count_down_and_delete(kScorePopFrames);
}

void xr_obj_award_score() {
    // A code with bit 7 set earns no score; 0xEE among them is deleted without sound or explosion.
    if ((obj::f(obj::kHitCode) & 0x80) != 0) {
        *reg_x.w = obj::f(obj::kHitCode);
        *reg_a.w = 1;
        xr_obj_explode_and_delete();
    }
    xr_obj_add_type_score();
    xr_obj_pop_and_delete();
}

void xr_obj_add_type_score() {
    add_death_score(cells::rom_b(0, kScoreEntries + obj::f(obj::kType)));
}

void xr_obj_delete_chain() {
    const uint16_t d = *reg_d;
    cells::scratch_b(0x20) = *reg_a.b;
    uint16_t at = d;
    for (; cells::scratch_b(0x20) != 0; --cells::scratch_b(0x20)) {
        // The count alone ends the walk, so it must not exceed the chain's length. From the second
        // pass on, the link is read from an object already released, so a release has to leave
        // +0x2D intact.
        at = obj::at_w(at, obj_link::kChain);
        *reg_d = at;
        xr_obj_release();
    }
    *reg_d = d;
    // D is back on the first object, which goes last; a count of 0 releases it alone.
    xr_obj_release();
}

void xr_obj_kill_chain() {
    cells::scratch_b(0x20) = *reg_a.b;
    uint16_t at = *reg_d;
    // The walk uses a local slot and leaves D alone; the first object itself is not put in the
    // dying state.
    for (; cells::scratch_b(0x20) != 0; --cells::scratch_b(0x20)) {
        at = obj::at_w(at, obj_link::kChain);
        dying(at);
    }
}

void xr_obj_kill_chain_staggered() {
    cells::scratch_b(0x20) = *reg_a.b;
    cells::scratch_b(0x21) = *reg_y.b;
    cells::scratch_b(0x22) = *reg_x.b;
    uint16_t at = *reg_d;
    for (; cells::scratch_b(0x20) != 0; --cells::scratch_b(0x20)) {
        at = obj::at_w(at, obj_link::kChain);
        dying(at);
        obj::at(at, obj_link::kDelay) = cells::scratch_b(0x21);
        // Count 3, first delay 4 and step 3 give delays 4, 7 and 10; the byte wraps past 255.
        cells::scratch_b(0x21) = static_cast<uint8_t>(cells::scratch_b(0x21) + cells::scratch_b(0x22));
    }
}

void xr_obj_spawn_linked_child() {
    // Cleared up front so that an early return leaves no child linked.
    obj::f(obj_link::kChildCount) = 0;
    if (++b(kBonusCalls) != 4) return;
    b(kBonusCalls) = 0;
    if (b(kBonusAliveA) + b(kBonusAliveB) >= 3) return;
    uint8_t kind = 1;
    // One A item alive forces kind 2, else two B items alive force kind 0xFF; neither case raises
    // the spawn count.
    if (b(kBonusAliveA) == 1) {
        b(kBonusNext2) = 11;
        kind = 2;
    } else if (b(kBonusAliveB) == 2) {
        b(kBonusNextFF) = 5;
        kind = 0xFF;
    } else {
        const uint8_t c = ++b(kBonusSpawned);
        // A mark moves on when hit: at count 5 with this mark at 5, the kind is 0xFF and the next
        // mark 8.
        if (c == b(kBonusNextFF)) {
            b(kBonusNextFF) = static_cast<uint8_t>(c + 3);
            kind = 0xFF;
        } else if (c == b(kBonusNext2)) {
            b(kBonusNext2) = static_cast<uint8_t>(c + 10);
            kind = 2;
        } else if (c == b(kBonusNext3)) {
            b(kBonusNext3) = static_cast<uint8_t>(c + 48);
            kind = 3;
        }
    }
    cells::scratch_b(0x20) = kind;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    // Without a free slot the child count stays 0, but the counters and marks changed above keep
    // their new values.
    if (cells::flag(kFlagN)) return;
    obj::at(slot, obj::kState) = 12;
    obj::at(slot, obj::kType) = kBonusType;
    obj::at(slot, obj_link::kChildCount) = 0;
    obj::at(slot, obj::kParameter) = kind;
    obj::at(slot, obj_link::kPlaced) = 0;
    obj::set_w(obj_link::kChild, slot);
    ++obj::f(obj_link::kChildCount);
}

void xr_obj_place_child() {
    if (obj::f(obj_link::kChildCount) == 0) return;
    // A moves to Y before A is zeroed, as Y carries the offset index to xr_place_at_offset.
    const uint16_t child = obj::w(obj_link::kChild);
    *reg_y.w = *reg_a.w;
    *reg_x.w = child;
    *reg_a.w = 0;
    xr_place_at_offset();
    obj::at(child, obj_link::kPlaced) = 1;
}

void xr_obj_delete_child() {
    if (obj::f(obj_link::kChildCount) == 0) return;
    obj::f(obj_link::kChildCount) = 0;
    *reg_a.w = obj::w(obj_link::kChild);
    xr_delete_object_at();
}

void xr_obj_notify_parent() {
    if (obj::f(obj_link::kChildCount) == 0) return;
    // Clearing the link first makes a repeated call return early, so the other object is counted
    // up once.
    obj::f(obj_link::kChildCount) = 0;
    ++obj::at(obj::w(obj_link::kChild), obj_link::kChildCount);
}

}  // namespace morevant
