/*
 * Runs a frame of play as one fixed sequence: the sprite builder is reset, the object tasks move
 * everything, the scroll and stage services work from the result, and only then does the calling
 * task wait. The wait lasts until the VRAM queue has been taken, so the next frame starts with the
 * queue's pending mark clear. The remaining functions are steps of that sequence and share their
 * state through work-RAM cells.
 */
#include "games/morevant/program/stage/play_frame.h"

#include <initializer_list>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/events/layer_shakers.h"
#include "games/morevant/program/events/palette_animators.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scenery/banded_background.h"
#include "games/morevant/program/scenery/rotating_playfield.h"
#include "games/morevant/program/screens/charge_meter.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/program/sprites/sprite_builder.h"
#include "games/morevant/program/stage/stage_clock.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/video/tile_animation.h"

namespace morevant {

namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint32_t kFrameCleared = 0x14E9, kFrameCleared2 = 0x0330;
constexpr uint32_t kQueuePending = 0x037A, kQueueCount = 0x037B;
constexpr uint32_t kDemoMode = 0x1FB9;
constexpr uint8_t kHdmaShadow = 0x69;

// The stage's per-frame services in their order. They never wait: they run
// on the calling task's stack (the machine's base stack is the console
// context's own).
void scroll_services() {
    // The flag holds back the camera alone; the scroll words are still composed from where it
    // stands.
    if (b(kNoCameraUpdate) == 0) xr_camera_update();
    xr_compose_bg_scroll();
    xr_run_layer_shakers();
    *reg_x.w = 0;
    xr_run_offset_row();
    *reg_x.w = 3;
    xr_run_offset_row();
    xr_map_stream_frame();
    xr_run_palette_animators();
    xr_tile_anim_frame();
    xr_stage1_split_update();
}

void stage_services() {
    if (*direct_cell(kBgModeLess1) == 0) {
        xr_scroll_events_step();
        xr_palette_triggers_step();
    }
    xr_palette_flash_step();
    xr_charge_meter_run();
    xr_weapon_icon_update();
    xr_stage_clock_tick();
    xr_update_status_display();
    // Sorting fills the draw lists that the emit pass walks, so these two keep this order and
    // follow the object tasks.
    xr_build_sprite_groups();
    xr_emit_sprites();
    xr_rotating_stage_frame();
    xr_section_end_check();
    xr_queue_tile_upload();
    // Comes last so that entries queued by the services above are counted when it looks at the
    // queue.
    xr_vram_queue_mark_pending();
}

}  // namespace

void xr_play_frame() {
    // Copied before the object tasks run, so the position at the frame's start stays readable
    // after they move the player.
    b(kFrameStartX) = b(kPlayerX);
    b(kFrameStartX + 1) = b(kPlayerX + 1);
    b(kFrameStartY) = b(kPlayerY);
    b(kFrameStartY + 1) = b(kPlayerY + 1);
    *reg_d = 0;
    xr_reset_sprite_builder();
    b(kFrameCleared) = 0;
    b(kFrameCleared2) = 0;
    object_tasks_run(0);
    xr_countdown_14c8();
    xr_obj_list_scroll();
    scroll_services();
    stage_services();
    // xr_reset_sprite_builder cleared this cell, so it becomes non-zero only after the sprite
    // entries are written.
    ++b(kFrameReady);
    xr_flash_step();
    // At least one wait, then more while the queue is pending. Nothing in the loop clears that
    // cell; it has to change during the wait.
    system_task_wait(1, 1);
    while (b(kQueuePending) != 0) system_task_wait(1, 1);
    if (b(kDemoMode) != 0) play_frame_demo_end();
}

void xr_flash_step() {
    if (b(kFlashFrames) == 0) return;
    // The bit is taken before the count drops, so the two table entries alternate and the last
    // step uses entry 1: a count of 3 gives 1, 0, 1.
    const uint8_t x = b(kFlashFrames) & 1;
    --b(kFlashFrames);
    b(kBg3Selector) = x;
    // Only bit 1 is dropped before the table's bits go in, so channels 6 and 7, which
    // xr_stage_setup_1 enables here, stay on.
    uint8_t* hdma = direct_cell(kHdmaShadow);
    *hdma = static_cast<uint8_t>((*hdma & 0xFD) | cells::rom_b(0, kFlashHdmaBits + x));
    b(kInterruptEnable) = static_cast<uint8_t>((b(kInterruptEnable) & 0xCF) | cells::rom_b(0, kFlashIrqBits + x));
}

void xr_stage1_split_update() {
    if (b(kStage) != 1) return;
    // The split's screen line. A scroll beyond 0x028C wraps to a large value and so counts as off
    // the screen.
    const uint16_t d = static_cast<uint16_t>(0x028C - w(kScroll2Y));
    if (b(kVerticalFrozen) == 0 && d >= 256) {
        // No split in view: two counts of 127 cover 254 lines with the upper settings, and a zero
        // count ends each HDMA table there.
        for (uint32_t c : {kSplitCounts2[0], kSplitCounts2[1], kSplitCounts1[0], kSplitCounts1[1]}) b(c) = 127;
        b(kSplitCounts2[2]) = 0;
        b(kSplitCounts1[2]) = 0;
        return;
    }
    *direct_cell(0x20) = static_cast<uint8_t>(d);
    // Each part is spread over two entries because an HDMA count has 7 bits for lines. With scroll
    // 0x0200, d is 140: two entries of 70 above and two of 57 below.
    const uint8_t a = static_cast<uint8_t>((d & 0xFF) >> 1);
    const uint8_t lower = static_cast<uint8_t>((0xFF - (d & 0xFF)) >> 1);
    for (uint32_t c : {kSplitCounts2[0], kSplitCounts2[1], kSplitCounts1[0], kSplitCounts1[1]}) b(c) = a;
    for (uint32_t c : {kSplitCounts2[2], kSplitCounts2[3], kSplitCounts1[2], kSplitCounts1[3]}) b(c) = lower;
}

void xr_vram_queue_mark_pending() {
    // An empty queue is left unmarked, so xr_play_frame does not wait on it.
    if (b(kQueueCount) != 0) ++b(kQueuePending);
}

void xr_section_end_check() {
    if (w(kPlayerX) < w(kSectionEndX)) return;
    if ((game_record_progress.second_round == 0 || b(kSecondRoundFlag) == 1) &&
        game_record_progress.reached_stage == b(kStage))
        game_record_progress.reached_section = 1;
    // Set before xr_load_section_end, which reads it to pick the new limit. With the old limit
    // still in place the test would fire again next frame and refill the clock.
    b(kStageSection) = 1;
    // The clock restarts at 5:00 with no frames left, so its next tick borrows through every digit
    // to 4:59.
    b(kClockMinutes) = 5;
    b(kClockTens) = 0;
    b(kClockSeconds) = 0;
    b(kClockFrames) = 0;
    xr_load_section_end();
}

void xr_load_section_end() {
    // The table begins with a byte a stage, the offset from the table's start to that stage's
    // words, one a section: offset 20 and section 1 read the word at 22.
    const uint8_t k = static_cast<uint8_t>(2 * b(kStageSection) + cells::rom_b(0, kSectionEnds + b(kStage)));
    b(kSectionEndX) = cells::rom_b(0, kSectionEnds + k);
    b(kSectionEndX + 1) = cells::rom_b(0, kSectionEnds + 1 + k);
}

}  // namespace morevant
