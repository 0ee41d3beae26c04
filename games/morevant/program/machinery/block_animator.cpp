/*
 * Redraws part of the tile-map buffer as a timed animation, then keeps the map's upload requested
 * until the player has moved up far enough. The start routine owns the timing and the column, and
 * the copy routine draws one step and advances the step field that the start routine's loop tests.
 */
#include "games/morevant/program/machinery/block_animator.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/video/upload_requests.h"

namespace morevant {

void xr_obj_block_animator_start() {
    enemy::wait_frames(0x32);
    do enemy::next_frame();
    while (!(cells::w(kPlayerX) < 0x1B0 && cells::w(kPlayerY) < 0x412));
    obj::set_w(kAnimatorColumn, 0);
    obj::set_w(kAnimatorStep, 0);
    bool sound = true;
    for (;;) {
        // The flag is true for columns 0, 2 and 4 and false for 6, so the last column is drawn
        // silently.
        if (sound) sound_command(0x39);
        do {
            *reg_x.w = cells::rom_w(0, kAnimatorColumns + obj::w(kAnimatorColumn));
            xr_obj_block_animator_copy();
            cells::b(kGfxRequests) = kMapUpload;
            // The copy adds 2 to the step, so the loop runs for steps 0, 2, 4 and 6, or 48 frames
            // a column.
            enemy::wait_frames(12);
        } while (obj::w(kAnimatorStep) != 8);
        obj::set_w(kAnimatorStep, 0);
        if (obj::w(kAnimatorColumn) == 6) break;
        obj::set_w(kAnimatorColumn, obj::w(kAnimatorColumn) + 2);
        sound = obj::w(kAnimatorColumn) != 6;
    }
    cells::set_w(0xF7C2, 0xE580);
    for (uint32_t a = 0xF090; a <= 0xF093; ++a) cells::b(a) = 0;
    for (;;) {
        enemy::next_frame();
        // The request is raised again on each frame of the hold.
        cells::b(kGfxRequests) = kMapUpload;
        if (cells::w(kPlayerY) < 0x2E0) xr_obj_delete_and_exit();
    }
}

void xr_obj_block_animator_copy() {
    uint32_t x = *reg_x.w;
    obj::set_w(kAnimatorBlocksLeft, 4);
    do {
        // The source is reloaded for each of the four blocks, so one 4 x 4 pattern is repeated
        // down 16 rows.
        uint32_t source = cells::rom_w(0, kAnimatorBlocks + obj::w(kAnimatorStep));
        obj::set_w(kAnimatorRows, 4);
        do {
            for (uint32_t i = 0; i < 4; ++i) {
                cells::set_w(kTileMapBuffer + ((x + 2 * i) & 0xFFFF), cells::rom_w(0, source & 0xFFFF));
                source += 2;
            }
            // 0x40 bytes is one row of 32 tile words. X leaves the routine 0x400 further on, so
            // the caller must load it again before the next step.
            x = (x + 0x40) & 0xFFFF;
            obj::set_w(kAnimatorRows, obj::w(kAnimatorRows) - 1);
        } while (obj::w(kAnimatorRows) != 0);
        obj::set_w(kAnimatorBlocksLeft, obj::w(kAnimatorBlocksLeft) - 1);
    } while (obj::w(kAnimatorBlocksLeft) != 0);
    obj::set_w(kAnimatorStep, obj::w(kAnimatorStep) + 2);
    *reg_x.w = static_cast<uint16_t>(x);
}

}  // namespace morevant
