/*
 * Plays the flash as one straight run of an object task that sleeps between steps, so the order of
 * the lines is the timing: 32 frames of delay, 64 of hold, then 28 of flashing. The dark flag
 * stays up from just after the marking of the containers to the end of the last flash. Targets are
 * checked once, at the moment the palette first changes.
 */
#include "games/morevant/program/attacks/screen_flash.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

constexpr uint8_t kFirstWait = 32, kOverrideWait = 64, kFlashes = 3;
constexpr uint16_t kRangeLeft = 48, kRangeWidth = 352, kRangeHeight = 256;

void flash_white() {
    request_feedback(kScreenFlashFeedback);
    xr_palette_select_white();
    object_task_wait(1, 4);
}

}  // namespace

void xr_flash_entry() {
    obj::f(obj::kDrawFlags) |= 0x80;
    object_task_wait(1, kFirstWait);
    xr_flash_mark_targets();
    video.dark_flag = 1;
    object_task_wait(1, kOverrideWait);
    for (int i = 0; i < kFlashes; ++i) {
        flash_white();
        xr_palette_select_alt();
        object_task_wait(1, 4);
    }
    flash_white();
    xr_palette_select_normal();
    cells::b(kAttackRunning) = 0;
    video.dark_flag = 0;
    xr_obj_free_counted_and_exit();
}

void xr_flash_mark_targets() {
    xr_palette_select_alt();
    sound_command(kScreenFlashSound);
    const uint16_t scroll_x = cells::w(kAttackScrollX), scroll_y = cells::w(kAttackScrollY);
    for (int k = 19; k < 50; ++k) {
        const uint32_t s = obj::slot(k);
        const uint8_t type = obj::at(s, obj::kType);
        if (obj::at(s, obj::kState) == 0 || (type != kContainerType && type != kContainerTypeB)) continue;
        if (obj::at(s, kContainerActivations) != 0) continue;
        // The subtraction wraps as unsigned, so one compare checks both edges: with scroll 100, x
        // 52 gives 0 and passes, x 51 gives 65535 and fails, and x 403 gives 351, the last inside.
        if (static_cast<uint16_t>(obj::at_w(s, obj::kX) + kRangeLeft - scroll_x) >= kRangeWidth) continue;
        // The extra 1 shuts out the scroll line itself: offsets 1 to 256 pass.
        if (static_cast<uint16_t>(obj::at_w(s, obj::kY) - scroll_y - 1) >= kRangeHeight) continue;
        ++obj::at(s, kContainerWake);
    }
}

}  // namespace morevant
