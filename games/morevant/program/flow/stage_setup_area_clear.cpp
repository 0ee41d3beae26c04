/*
 * Builds a stage or the next area across many frames, giving up the processor with
 * system_task_wait between steps. Both mode routines go through xr_area_enter and raise the
 * brightness after it returns, so its settling frames come first. The area clear wraps that build
 * in a mosaic fade, with the frame swap off from the end of the fade-out until the new picture is
 * ready. The mode cell is written last and hands control to play.
 */
#include "games/morevant/program/flow/stage_setup_area_clear.h"

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/files/stage_setup.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kMode = 0x0278, kStage = 0x028D, kSection = 0x028F, kSecondRound = 0x0291;
constexpr uint32_t kMosaic = 0x2106;
constexpr uint32_t kMainScreen = 0x4E, kSubScreen = 0x50;

void wait_frames(int frames) {
    for (int f = 0; f < frames; ++f) system_task_wait(1, 1);
}

bool very_first_area() { return b(kStage) == 0 && b(kSection) == 0; }

}  // namespace

// The far image is 256 x 384 halfwords, 0x30000 bytes, so from 0x150000 it ends exactly where the
// near image's buffer starts at 0x180000; a larger rectangle would run into it. The area clear
// calls this before the build and again after the fade-in, the second call overwriting the first.
void area_clear_snapshots() {
    static const PsxRect kNear{256, 256, 256, 128};
    static const PsxRect kFar{768, 0, 256, 384};
    psx_vram_store_image(&kNear, reinterpret_cast<uint16_t*>(emu_at(kSnapshotBuffer, kSnapshotBufferBytes)));
    psx_vram_store_image(&kFar, reinterpret_cast<uint16_t*>(emu_at(kVramBacking, kVramBackingBytes)));
    psx_draw_sync(0);
}

void xr_area_enter() {
    port_stage_setup();
    xr_stage_start();
    // Zero in this cell asks for the settling passes; any other value goes straight on.
    if (*direct_cell(kNoSettleCell) == 0) {
        for (int f = 0; f < kSettlingFrames; ++f) {
            xr_scroll_events_step();
            xr_palette_triggers_step();
            xr_vram_queue_mark_pending();
            cells::set_w(kFrameComplete, cells::w(kFrameComplete) + 1);
            system_task_wait(1, 1);
        }
    }
    if (very_first_area()) load_extra_images();
}

void xr_stage_setup_mode() {
    xr_area_enter();
    b(kAreaClears) = 0;
    xr_set_full_brightness();
    if (very_first_area()) load_extra_images();
    psx_frame_image_clear();
    psx_frame_swap_enable(1);
    ++b(kMode);
}

void xr_area_clear_mode() {
    sound_command(kAreaClearSound);
    xr_stop_system_tasks();
    wait_frames(kAreaClearWait);
    // Mosaic out: 0x0F, 0x1F, ... 0xFF, a value a frame.
    for (uint8_t v = 0x0F;; v = static_cast<uint8_t>(v + 0x10)) {
        *ppu_reg(kMosaic) = v;
        system_task_wait(1, 1);
        // The test stands at the end because the byte wraps: 0xFF + 0x10 is 0x0F again, so a bound
        // in the loop head would never stop it.
        if (v == 0xFF) break;
    }
    *ppu_reg(kMosaic) = 0;
    psx_frame_swap_enable(0);
    area_clear_snapshots();

    const uint8_t stage = b(kNextStage);
    b(kStage) = stage;
    if (stage != 4 && stage != 5) flow_shell.request_save_scene();
    // Progress moves only forward: with stage 3 reached, entering 5 records stage 5 section 0,
    // while entering 2 changes nothing.
    if ((game_record_progress.second_round == 0 || b(kSecondRound) == 1) && game_record_progress.reached_stage < stage) {
        game_record_progress.reached_stage = stage;
        game_record_progress.reached_section = 0;
    }
    xr_player_save_carry();
    xr_area_enter();
    ++b(kAreaClears);
    // Set after the build, so the first-area test inside xr_area_enter still sees the section as
    // it was before this line.
    b(kSection) = stage == 0 ? 0 : 1;
    // The two masks below come after this call so that they have the last word: they drop bit 4,
    // the sprite layer, and leave the four backgrounds.
    xr_player_screen_layers();
    *direct_cell(kMainScreen) &= 0x0F;
    *direct_cell(kSubScreen) &= 0x0F;
    ++b(kFrameComplete);
    xr_compose_bg_scroll();
    xr_set_full_brightness();
    psx_frame_swap_enable(1);
    // Mosaic in: 0xFF, 0xEF, ... 0x0F, a value every 4 frames.
    for (int step = 0; step < 16; ++step) {
        *ppu_reg(kMosaic) = static_cast<uint8_t>(0xFF - 0x10 * step);
        // Sixteen sizes of 4 frames make a 64-frame fade-in, against 16 frames for the fade-out.
        wait_frames(4);
    }
    *ppu_reg(kMosaic) = 0;
    area_clear_snapshots();
    b(kMode) = 4;
}

}  // namespace morevant
