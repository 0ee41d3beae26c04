/*
 * Carries a prize from its creation to its end: it settles the kind, pops up, waits for the player
 * and records what was taken. The entry may turn the object into the bonus prize, then either
 * starts the given kind or tries random ones. Accepting a kind enters the prize body, which does
 * not return, so control comes back from the kind routines only on a refusal, with A = 1. The held
 * kind, the last offered kind and the live count are shared by all prizes. The slot-change helpers
 * used by other objects are here too.
 */
#include "games/morevant/program/prizes/prizes.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/objects/type_dispatch.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kKindFlag = 0x38, kKindCode = 0x37, kPopStep = 0x33;
constexpr uint8_t kScriptHigh = 0x20;

// By kind: +0x38, the kind code and the script's low byte (kind 7 as kind 6).
struct Kind {
    uint8_t flag, code, script;
};
// The index is the kind code halved. Code 0x0E therefore gives entry 7, and the object ends up
// with code 0x0C although 0x0E is noted as last offered.
constexpr Kind kKinds[8] = {{0, 0x00, 0xA6}, {0, 0x02, 0xA8}, {1, 0x04, 0xAA}, {0, 0x06, 0xAC},
                            {0, 0x08, 0xAE}, {0, 0x0A, 0xB0}, {0, 0x0C, 0xB2}, {0, 0x0C, 0xB2}};

bool bonus_due() {
    return b(kProgressByte) != 0 && b(kHeldPrize) < 14 && b(kFormByte) >= 4;
}

// Slot 0 cannot take the prize this frame.
bool not_taken() {
    // The box test reports through the carry flag, where set means no contact, so the flag has to
    // be read straight after the call.
    xr_obj_player_box_by_type();
    if (cells::flag(kFlagC)) return true;
    return b(kLiftRiding) != 0 || b(kFormByte) >= 5 || b(kPickupBlock) != 0 || (b(kSlot0HitPoints) & 0x80) != 0;
}

}  // namespace

[[noreturn]] void become_type(uint8_t type) {
    if (type >= kTypeEntries) xr_obj_delete_and_exit();
    // The release goes first because it gives back the count of the old type and clears the slot;
    // a type or state written before it would be lost.
    xr_obj_type_count_release();
    obj::f(obj::kType) = type;
    obj::f(obj::kState) = kObjFirstStart;
    object_tasks_run(1);
    // The compiler is told that control cannot get here, so a return from the task switch would be
    // undefined behaviour.
    __builtin_unreachable();
}

void leave_fixed_slot(bool clear) {
    const int k = object_slot_of_address(*reg_d);
    if (k >= 19 && k <= 49) xr_obj_delete_and_exit();
    if (clear)
        xr_obj_clear_state();
    else
        obj::f(obj::kState) = 0;
    object_tasks_run(1);
    __builtin_unreachable();
}

void prize_script(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}

void xr_obj_frame_animate() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
}

void xr_prize_entry() {
    // The no-bonus request becomes an ordinary random one after passing over the bonus test; other
    // requests, given kinds included, must face that test.
    if (obj::f(obj::kParameter) == kPrizeRandomNoBonus) {
        obj::f(obj::kParameter) = kPrizeRandom;
    } else if (bonus_due()) {
        become_type(kBonusPrizeType);
    }
    *reg_a.w = cells::rom_b(0, kPrizePoolKinds + b(kStageIndex));
    xr_obj_take_pool_entry();
    obj::set_w(obj::kProbeTable, kPrizeProbeTable);
    obj::f(kPopStep) = 0;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(kKindCode) = obj::f(obj::kParameter);
    // The picker does not return, so the lines below it serve given kinds alone.
    if (obj::f(obj::kParameter) == kPrizeRandom) xr_prize_pick_random();
    *reg_a.w = obj::f(obj::kParameter);
    xr_prize_start_kind();
    // A refused given kind: the prize gives its slot back rather than leave
    // it held by a task that has ended.
    xr_obj_delete_and_exit();
}

void xr_prize_pick_random() {
    for (;;) {
        object_task_wait(0, 0);
        const uint8_t stage = b(kStageIndex);
        // The bound is checked before the stage is used as an index. Stage 6, for example, has set
        // 4, whose bytes begin at 0xC3D9 + 4 * 0x80 = 0xC5D9.
        if (stage >= sizeof kPrizeSetOfStage) xr_obj_delete_and_exit();
        xr_prize_pick_index();
        const uint32_t set = kPrizeKindSets + kPrizeKindSetBytes * kPrizeSetOfStage[stage];
        *reg_a.w = cells::rom_b(0, set + *reg_x.b);
        xr_prize_check_held();
        if (*reg_a.b != 1) break;
    }
    xr_obj_delete_and_exit();
}

void xr_prize_pick_index() {
    // The shift drops bit 0, so held bytes 6 and 7 share row 0x30; with a frame counter of 0x1A, X
    // becomes 0x3A.
    const uint8_t row = static_cast<uint8_t>((b(kHeldPrize) >> 1) * 16);
    cells::scratch_b(0x20) = row;
    *reg_x.w = static_cast<uint16_t>((b(kFrameCounter) & 0x0F) | row);
}

void xr_prize_check_held() {
    obj::f(kKindCode) = *reg_a.b & 0x0F;
    if ((b(kHeldPrize) & 0x0E) == obj::f(kKindCode)) {
        *reg_a.w = 1;
        return;
    }
    *reg_a.w = obj::f(kKindCode);
    xr_prize_start_kind();
}

void xr_prize_start_kind() {
    const uint8_t k = *reg_a.b;
    if (k == b(kLastOfferedKind)) {
        *reg_a.w = 1;
        return;
    }
    const uint8_t code = k & 0x0E;
    b(kLastOfferedKind) = code;
    obj::f(kKindCode) = code;
    const Kind& kind = kKinds[code / 2];
    obj::f(kKindFlag) = kind.flag;
    obj::f(kKindCode) = kind.code;
    *reg_x.w = kScriptHigh;
    *reg_y.w = kind.script;
    xr_prize_run();
}

void xr_prize_setup() {
    xr_obj_set_params();
    // The prize is counted only once its kind is accepted, and prize_taken gives the count back.
    ++b(kLivePrizes);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kPrizeFrames));
    obj::f(obj::kRunFlags) |= 0x94;
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x22);
    obj::f(kPopStep) = 0;
}

void prize_pop_step(uint32_t counter) {
    uint8_t& step = obj::f(counter);
    // After 16 steps the counter stays put and further calls do nothing, with y back where it
    // began: 0x0100 rises to 0x00F0 and returns.
    if (step >= kPrizePopFrames) return;
    const int d = step < 8 ? -2 : 2;
    obj::set_w(obj::kY, static_cast<uint16_t>(obj::w(obj::kY) + d));
    ++step;
}

void prize_taken(uint8_t held, bool wait_first) {
    sound_command(kTakenSoundA);
    sound_command(kTakenSoundB);
    if (wait_first) object_task_wait(0, 0);
    b(kHeldPrize) = b(kFormByte) >= 2 ? static_cast<uint8_t>(held + 1) : held;
    // This needs the new held byte, so it follows the write above. Kind 4 taken in form 2 is held
    // as 5, and masking makes the last offered kind 4 again.
    if (--b(kLivePrizes) == 0) b(kLastOfferedKind) = b(kHeldPrize) & 0x0E;
    xr_obj_delete_and_exit();
}

void xr_prize_run() {
    xr_prize_setup();
    do {
        object_task_wait(0, 0);
        prize_pop_step(kPopStep);
        // Range and contact are checked from the first frame on, so a prize can be taken while it
        // is still popping up.
        xr_obj_delete_item_if_out_of_range();
    } while (not_taken());
    prize_taken(obj::f(kKindCode), false);
}

}  // namespace morevant
