/*
 * Runs a one-shot object whose entry routine does the set-up, waits out its own frames in a loop
 * and then deletes itself, so its type needs no frame routine. The line table reaches the HDMA
 * set-up through the object's probe-table word, which must be filled first. The palette helpers
 * mask byte offsets, so a copy cannot leave the buffer.
 */
#include "games/morevant/program/stage_end/stage_end_window.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/video/palettes.h"

namespace morevant {

namespace {

constexpr uint32_t kStageByte = 0x028D, kFrameCount = 0x2D;

}  // namespace

// Both bytes of a word lie inside the buffer (an offset past its end wraps).
uint16_t palette_word(uint32_t offset) {
    // Each byte is masked by itself: offset 0x1FF takes the low byte from $F5FF and the high byte
    // from $F400.
    return static_cast<uint16_t>(cells::b(kPaletteBuffer + (offset & 0x1FF)) |
                                 cells::b(kPaletteBuffer + ((offset + 1) & 0x1FF)) << 8);
}

void set_palette_word(uint32_t offset, uint16_t value) {
    cells::b(kPaletteBuffer + (offset & 0x1FF)) = static_cast<uint8_t>(value);
    cells::b(kPaletteBuffer + ((offset + 1) & 0x1FF)) = static_cast<uint8_t>(value >> 8);
}

void xr_hdma7_window_setup() {
    const uint16_t table = obj::w(obj::kProbeTable);
    *dma_reg(0x4372) = static_cast<uint8_t>(table);
    *dma_reg(0x4373) = static_cast<uint8_t>(table >> 8);
    *dma_reg(0x4374) = 0;
    *dma_reg(0x4370) = 4;
    *dma_reg(0x4371) = 0x26;
    *direct_cell(0x69) |= 0x80;
}

void xr_stage_end_window_entry() {
    obj::f(obj::kRunFlags) = 0x20;
    cells::b(kCameraMode) = 0xFF;
    sound_command(0x48);
    // Stage 5 gives s = 1, so its record is at $C7C0 and its copy offsets are at $C7B6.
    const uint32_t s = cells::b(kStageByte) == 0 ? 0 : 1;
    const uint32_t record = kWindowRecords + 6 * s;
    obj::set_w(obj::kX, cells::rom_w(0, record));
    obj::set_w(obj::kY, cells::rom_w(0, record + 2));
    obj::set_w(obj::kProbeTable, cells::rom_w(0, record + 4));
    obj::set_w(obj::kGfxTable, cells::rom_w(0, s == 0 ? kWindowSprites0 : kWindowSprites1));
    obj::set_w(obj::kTileSlot, 0x0100);
    obj::set_w(0x33, 0);
    *direct_cell(0x5F) = 0x80;
    *direct_cell(0x60) = 0x08;
    *direct_cell(0x61) = 0x02;
    xr_hdma7_window_setup();
    *reg_x.w = s == 0 ? 0x22 : 0x21;
    *reg_y.w = s == 0 ? 0x1A : 0xBE;
    xr_obj_set_params();
    *reg_a.w = kWindowVelocity;
    xr_obj_set_vel_y_from_table();
    uint32_t src = cells::rom_w(0, kWindowCopies + 4 * s), dst = cells::rom_w(0, kWindowCopies + 2 + 4 * s);
    // The order matters if the ranges overlap: with the destination 2 bytes above the source, the
    // first word would spread through all sixteen places.
    for (int i = 0; i < 16; ++i, src += 2, dst += 2) set_palette_word(dst, palette_word(src));
    ++cells::b(kPaletteRequest);
    *reg_a.w = 0;
    xr_obj_start_animation();
    obj::f(kFrameCount) = kWindowFrames;
    rumble_request(kWindowVibration);
    // The local counter ends the loop; the object's own count runs from 120 to 0 beside it.
    // Waiting comes before moving, so the start position lasts until the first wait returns.
    for (int i = 0; i < kWindowFrames; ++i) {
        object_task_wait(0, 0);
        xr_obj_move_y();
        --obj::f(kFrameCount);
    }
    // The signal must be raised before the deletion, which does not return.
    ++cells::b(kStageEndSignal);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
