/*
 * Raises a window by editing an HDMA line table held in the object's own slot. The set-up fills
 * the table from ROM, then each frame moves lines between two of its counts and points channel 7
 * at it again. Since the table lives in the slot, the object stays in its loop for good.
 */
#include "games/morevant/program/stage_end/curtain.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/stage_end/stage_end_window.h"

namespace morevant {

namespace {

constexpr uint32_t kStageByte = 0x028D, kScrollY = 0x15E1;

uint8_t& entry(uint32_t k) { return obj::f(kCurtainTable + k); }

}  // namespace

void xr_obj_curtain_init() {
    obj::f(obj::kDrawFlags) = 2;
    sound_command(0x48);
    const uint8_t stage = cells::b(kStageByte);
    // Stage 6 gives k = 0 and stage 8 gives k = 2, so the places take 12 bytes. The script words
    // begin right behind them, as 2 x 6 = 12 for stage 6.
    const auto k = static_cast<uint8_t>(stage - 6);
    const uint32_t place = kCurtainPlaces + static_cast<uint8_t>(4 * k);
    const uint32_t record = kCurtainRecords + static_cast<uint8_t>(8 * k);
    obj::set_w(obj::kX, cells::rom_w(0, place));
    obj::set_w(obj::kY, cells::rom_w(0, place + 2));
    // A pointer into the slot, not a copy: later changes of y reach the window by themselves.
    video.hdma_window = wram7e(*reg_d + obj::kY);
    obj::set_w(obj::kProbeTable, *reg_d + kCurtainTable);
    *direct_cell(0x5F) = cells::rom_b(0, record);
    *direct_cell(0x60) = cells::rom_b(0, record + 1);
    *direct_cell(0x61) = 0;
    obj::f(kCurtainEdge) = cells::rom_b(0, record + 2);
    for (uint32_t k0 : {0x0Cu, 0x0Bu, 0x0Au, 0x05u, 0x04u, 0x02u, 0x01u}) entry(k0) = 0;
    entry(3) = cells::rom_b(0, record + 3);
    entry(6) = cells::rom_b(0, record + 4);
    entry(7) = cells::rom_b(0, record + 5);
    entry(8) = cells::rom_b(0, record + 6);
    // The fourth entry is one line with both window bytes 0; the 0 at +0x0C ends the table.
    entry(9) = 1;
    obj::f(obj::kRunFlags) = cells::rom_b(0, record + 7);
    const uint16_t script = cells::rom_w(0, kCurtainPlaces + 2u * stage);
    *reg_x.w = static_cast<uint8_t>(script >> 8);
    *reg_y.w = static_cast<uint8_t>(script);
    xr_obj_set_params();
}

// Mode 1 from register 0x26 sends each entry's two bytes to $2126 and $2127. The table's bank is
// 0, where low work RAM is mirrored.
void xr_obj_curtain_refresh() {
    entry(0) = static_cast<uint8_t>(obj::f(kCurtainEdge) - cells::b(kScrollY) - 40);
    const uint16_t table = obj::w(obj::kProbeTable);
    *dma_reg(0x4372) = static_cast<uint8_t>(table);
    *dma_reg(0x4373) = static_cast<uint8_t>(table >> 8);
    *dma_reg(0x4374) = 0;
    *dma_reg(0x4370) = 1;
    *dma_reg(0x4371) = 0x26;
    *direct_cell(0x69) |= 0x80;
}

void xr_obj_stage_end_curtain() {
    xr_obj_curtain_init();
    rumble_request(kCurtainVibration);
    // What the second count loses the third gains, so the last entry stays on its line while the
    // edge between them climbs. A start count of 4 passes 3, 2 and 1: three frames.
    do {
        object_task_wait(0, 0);
        --obj::f(obj::kY);
        ++entry(6);
        --entry(3);
        xr_obj_curtain_refresh();
    } while (entry(3) != 1);
    ++cells::b(kStageEndSignal);
    for (;;) {
        object_task_wait(0, 0);
        xr_obj_curtain_refresh();
    }
}

}  // namespace morevant
