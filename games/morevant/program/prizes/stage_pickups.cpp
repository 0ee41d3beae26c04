/*
 * Runs the stage pickups and two invisible helpers that share their type, a sound trigger and the
 * lightning. The entry picks a script by parameter, records the position, and hands half the
 * parameter to the dispatcher, which sends the object into a loop that does not return. Pickups
 * wait for contact, then add score, count themselves and vanish after a short script. The trigger
 * and the lightning watch the scroll position instead of the player.
 */
#include "games/morevant/program/prizes/stage_pickups.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/stationary/lobber.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

using cells::b;

// The field at 0x3B is also where the recorded home y begins; the lightning reuses it as its pause
// counter.
constexpr uint32_t kAnchorX = 0x17, kAnchorY = 0x1A, kPause = 0x3B;
constexpr uint8_t kScriptEnd = 0x70;

uint8_t random_row(uint8_t row) {
    *reg_a.w = row;
    xr_random_scaled();
    return *reg_a.b;
}

void palette_shown(uint8_t selector) {
    b(kPaletteShown) = selector;
    ++b(kPaletteChanges);
}

[[noreturn]] void taken() {
    // The flags are changed before the closing wait, and the score and count are added once, since
    // this routine ends in the delete.
    obj::f(obj::kDrawFlags) = 0x20;
    obj::f(obj::kRunFlags) = 0;
    const bool small = obj::f(obj::kParameter) < kLargePickupVariant;
    *reg_a.w = small ? kSmallPickupScore : kLargePickupScore;
    xr_add_score();
    if (small)
        prize_script(0x20, 0x34);
    else
        prize_script(0x20, 0x72);
    sound_command(0x30);
    count_pickup();
    object_task_wait(1, kPickupTakenFrames);
    xr_obj_delete_and_exit();
}

// Waits for slot 0; on_lift: taken only while the player rides a lift.
[[noreturn]] void wait_for_player(bool on_lift) {
    for (;;) {
        object_task_wait(0, 0);
        xr_obj_jitter_if_restless();
        xr_obj_delete_if_behind_scroll();
        // Both settings are strict: with on_lift false, a player riding a lift cannot take the
        // pickup. Each continue goes back to the wait at the top, so the loop always gives up the
        // frame.
        if ((b(kLiftRiding) != 0) != on_lift) continue;
        if ((b(kSlot0HitPoints) & 0x80) != 0) continue;
        xr_obj_player_box_by_type();
        if (!cells::flag(kFlagC)) taken();
    }
}

[[noreturn]] void sound_trigger() {
    obj::f(obj::kDrawFlags) = 0;
    obj::f(obj::kRunFlags) = 0;
    // The height test wants a scroll y from 0x0200 to 0x02FF. It applies to the first sound alone;
    // the second depends on x.
    do object_task_wait(0, 0);
    while (!(b(kScroll1Y + 1) == 2 && cells::w(kScroll1X) >= kTriggerFirstX));
    sound_command(kTriggerSoundA);
    do object_task_wait(0, 0);
    while (cells::w(kScroll1X) < kTriggerSecondX);
    sound_command(kTriggerSoundB);
    xr_obj_delete_and_exit();
}

[[noreturn]] void lightning() {
    obj::f(obj::kDrawFlags) = 3;
    obj::f(obj::kRunFlags) = 0x30;
    // With the high byte zero, the random byte written below makes an x offset of 0 to 255 from
    // the scroll position.
    obj::f(kAnchorX + 1) = 0;
    do {
        prize_script(0x21, 0xD8);
        obj::f(kAnchorX) = random_row(0x18);
        obj::f(kAnchorY) = random_row(0x19);
        do {
            object_task_wait(0, 0);
            obj::set_w(obj::kX, static_cast<uint16_t>(cells::w(kScroll1X) + obj::w(kAnchorX)));
            // Only the low byte of y is written, so the sum wraps within 256: 0xF0 + 0x20 gives
            // 0x10, and the high byte stays as it was.
            obj::f(obj::kY) = static_cast<uint8_t>(b(kScroll1Y) + obj::f(kAnchorY));
            xr_obj_tick_timer();
        } while (obj::f(obj::kTimer) != kScriptEnd);
        obj::f(obj::kDrawFlags) = 0;
        obj::f(obj::kRunFlags) = 0;
        sound_command(kFlashSound);
        palette_shown(kPaletteWhite);
        video.flash_flag = 1;
        object_task_wait(1, kFlashFrames);
        video.flash_flag = 0;
        palette_shown(kPaletteNormal);
        obj::f(kPause) = random_row(0x1A);
        // Each count lasts two frames, so a pick of 10 pauses for 20; a pick of 0 would wrap and
        // run 256 counts.
        do object_task_wait(1, 2);
        while (--obj::f(kPause) != 0);
    } while (cells::w(kScroll1X) < kLightningEndX);
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_obj_record_home_position() {
    obj::set_w(0x39, obj::w(obj::kX));
    obj::set_w(0x3B, obj::w(obj::kY));
}

void xr_obj_jitter_if_restless() {
    if (b(kRestlessStage) == 0) return;
    *reg_a.w = b(kRestlessStage);
    xr_obj_jitter();
}

void count_pickup() {
    uint8_t c = static_cast<uint8_t>(b(kPickupCount) + 1);
    // The count is packed decimal: 0x09 + 1 = 0x0A is corrected to 0x10. The limit is compared in
    // the same form, so with a limit of 0x30 a count of 0x29 becomes 0x30 and starts again at 0.
    if ((c & 0x0F) == 0x0A) c = static_cast<uint8_t>(c + 6);
    if (c >= cells::rom_b(0, kPickupLimits + b(kDifficulty))) {
        // The number of full counts stops at 9, but the pickup count is still reset.
        if (b(kFullCounts) < 9) ++b(kFullCounts);
        c = 0;
    }
    b(kPickupCount) = c;
}

void xr_pickup_entry() {
    if (obj::f(obj::kParameter) >= kLargePickupVariant)
        prize_script(0x21, 0x52);
    else
        prize_script(0x20, 0x48);
    xr_obj_record_home_position();
    obj::set_w(kAnchorX, obj::w(obj::kX));
    obj::set_w(kAnchorY, obj::w(obj::kY));
    *reg_a.w = obj::f(obj::kParameter) >> 1;
    xr_pickup_run();
}

void xr_pickup_run() {
    // A is the parameter halved, so its low bit does not affect the choice: 4 and 5 both give case
    // 2, taken on a lift. No case falls into the next, because each ends in a routine that does
    // not return.
    switch (*reg_a.b) {
        case 0:
        case 3: wait_for_player(false);
        case 2:
        case 5:
            obj::f(obj::kDrawFlags) |= 5;
            obj::f(obj::kRunFlags) |= 0x20;
            wait_for_player(true);
        case kSoundTriggerCase: sound_trigger();
        case kLightningCase: lightning();
        default:
            obj::f(obj::kRunFlags) |= 0x10;
            wait_for_player(false);
    }
}

}  // namespace morevant
