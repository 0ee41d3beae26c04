/*
 * Runs one game mode as a single blocking sequence: set-up with the display blanked, mosaic in, a
 * wait for a button or the time limit, mosaic out, then clean-up and two video-memory copies. Only
 * after all of that does the entry routine raise the game mode by one. The menu is locked from the
 * first call to the last, and the stage cell is borrowed during set-up to pick this screen's
 * objects.
 */
#include "games/morevant/program/screens/stage_name_screen.h"

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/capture.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/screens/game_screens.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kGameMode = 0x0278, kStage = 0x028D;
constexpr uint8_t kHeldMaskLow = 0xC0, kHeldMaskHigh = 0xD0;  // $02BB, $02BC
constexpr int kMosaicWait = 3, kTailFrames = 60;

void wait_frames(uint32_t n) { system_task_wait(1, n); }
void mosaic(uint8_t m) { *ppu_reg(0x2106) = m; }
void text(uint16_t x, uint16_t y) {
    *reg_x.w = x;
    *reg_y.w = y;
    xr_text_draw();
}
void block(uint8_t a) {
    *reg_a.w = a;
    xr_vram_upload_by_offset();
}
bool pressed() { return (b(0x02BC) & kHeldMaskHigh) != 0 || (b(0x02BB) & kHeldMaskLow) != 0; }

// The size is in 16-bit pixels, so bytes has to cover w x h x 2: 256 x 128 needs 65536.
void keep_area(int16_t x, int16_t y, int16_t w, int16_t h, uint32_t at, uint32_t bytes) {
    const PsxRect r{x, y, w, h};
    psx_vram_store_image(&r, reinterpret_cast<uint16_t*>(emu_at(at, bytes)));
}

}  // namespace

void xr_logo_screen_entry() {
    xr_logo_screen();
    ++b(kGameMode);
}

void xr_logo_screen_setup() {
    load_data_part(2);
    reset_tile_prims();
    reset_game_state();
    xr_sound_command_f0();
    xr_force_blank();
    xr_work_area_clear();
    xr_ppu_shadows_clear();
    b(0x02F1) = 1;
    xr_end_system_tasks();
    xr_nmi_disable();
    xr_init_object_lists();
    xr_hide_sprites();
    text(0, 7);
    block(84);
    text(0, 133);
    block(112);
    xr_ppu_shadows_default();
    *direct_cell(0x4E) = 17;
    xr_clear_scroll_state();
    // The same 256 bytes fill both halves of the 512-byte colour area, and the count at 0x0331
    // goes up only once both are written.
    for (uint32_t i = 0; i < 256; ++i) {
        const uint8_t v = cells::rom_b(kStageNameColourBank, kStageNameColours + i);
        b(0xF400 + i) = v;
        b(0xF500 + i) = v;
    }
    ++b(0x0331);
    sound_command(kStageNameMusic);
    const uint8_t stage = b(kStage);
    // Both the object list and the sprite frames are set up under the borrowed number; the real
    // stage is back before the display comes on.
    b(kStage) = kStageNameListStage;
    xr_obj_list_start();
    xr_build_sprite_frames();
    b(kStage) = stage;
    xr_display_on();
    ++b(0x0379);
    xr_nmi_enable();
    // The camera's pixel word has to be 0 before the scroll is composed, or the screen would take
    // over the last position.
    cells::set_w(0x15DD, 0);
    xr_compose_bg_scroll_entry();
}

void xr_logo_screen() {
    scene_set_menu_lock(-1, -1);
    xr_logo_screen_setup();
    mosaic_set_frame_size(256, 224);
    // The high four bits are the block size and bit 0 selects background 1. Fifteen sizes from 15
    // down to 1, three frames each, make the 45 frames.
    for (int m = 0xF0; m >= 0x10; m -= 0x10) {
        mosaic(static_cast<uint8_t>(m | 1));
        wait_frames(kMosaicWait);
    }
    mosaic(0);
    // Starting from 0 is deliberate arithmetic: the first pass reads 0 and wraps the cell to 255,
    // so the value 1 is read on pass 256. A button skips the tail wait, and during that tail
    // buttons are not read.
    b(kStageNameCountdown) = 0;
    for (;;) {
        xr_objects_frame();
        if (pressed()) break;
        const uint8_t count = b(kStageNameCountdown)--;
        if (count == 1) {
            wait_frames(kTailFrames);
            break;
        }
    }
    *direct_cell(0x4E) = 1;
    // The counter is an int so that it can pass 0xF0 and end the loop; in eight bits it would wrap
    // to 0 and go on for ever.
    for (int m = 0x00; m <= 0xF0; m += 0x10) {
        mosaic(static_cast<uint8_t>(m | 1));
        wait_frames(kMosaicWait);
    }
    psx_frame_image_clear();
    wait_frames(1);
    psx_frame_image_clear();
    // Switched off only after the image is cleared, so the sharp picture does not come back for a
    // moment.
    mosaic(0);
    psx_frame_swap_enable(0);
    keep_area(256, 256, 256, 128, kStageNameScratchAt, kStageNameScratchBytes);
    // This area takes 0x30000 bytes from 0x200000 and so ends exactly where the scratch area
    // begins; neither can grow or move without checking the other.
    keep_area(768, 0, 256, 384, kStageNameBackingAt, kStageNameBackingBytes);
    psx_draw_sync(0);
    screens_menu_unlock();
}

}  // namespace morevant
