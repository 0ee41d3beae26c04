/*
 * Runs three objects whose tasks do nearly all their work around a wait: one copies the player's
 * position each frame, one holds a picture for a fixed time, and one just occupies its slot. The
 * first and last loop without end, so something outside their tasks has to remove them. The
 * picture shares the port's video state and must clear the effect flag before it leaves.
 */
#include "games/morevant/program/prizes/player_marks.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/layer/image_moves.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

// The palette row the picture copies when it ends.
constexpr PsxRect kPaletteRowFrom{768, 480, 16, 1};
constexpr int32_t kPaletteRowToX = 832, kPaletteRowToY = 480;

}  // namespace

void xr_aura_entry() {
    *reg_x.w = 0x22;
    *reg_y.w = 0x74;
    xr_obj_set_params();
    for (;;) {
        object_task_wait(0, 0);
        obj::set_w(obj::kX, cells::w(kPlayerX));
        obj::set_w(obj::kY, cells::w(kPlayerY));
        xr_obj_tick_timer();
    }
}

void xr_screen_picture_setup() {
    obj::f(obj::kDrawFlags) = 0x80;
    // The place is worked out once from the scroll, so a scroll x of 0x0300 gives x = 0x0380; the
    // task does not move the picture afterwards.
    obj::set_w(obj::kX, static_cast<uint16_t>(cells::w(kScroll1X) + 0x0080));
    obj::set_w(obj::kY, static_cast<uint16_t>(cells::w(kScroll1Y) + 0x0068));
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kPictureFrames));
    obj::set_w(obj::kTileSlot, 0x0020);
    *reg_a.w = 0;
    xr_obj_start_animation();
    *reg_x.w = 0x20;
    *reg_y.w = 0xF4;
    xr_obj_set_params();
}

void xr_screen_picture_entry() {
    // When either block byte is set, the flag and the picture are skipped, but the wait and the
    // palette copy below still run.
    if ((cells::b(kPictureBlockA) | cells::b(kPictureBlockB)) == 0) {
        video.stage_effect_flag = 1;
        xr_screen_picture_setup();
    }
    object_task_wait(1, kScreenPictureFrames);
    video.stage_effect_flag = 0;
    vram_move_image(&kPaletteRowFrom, kPaletteRowToX, kPaletteRowToY);
    // The slot goes back to its list: kept, no list would hold it again.
    const int k = object_slot_of_address(*reg_d);
    // The delete does not return, so the clearing exit below is reached only from a slot outside
    // 19-49.
    if (k >= 19 && k <= 49) xr_obj_delete_and_exit();
    xr_obj_clear_and_exit();
}

void xr_idle_marker_entry() {
    for (;;) object_task_wait(0, 0);
}

}  // namespace morevant
