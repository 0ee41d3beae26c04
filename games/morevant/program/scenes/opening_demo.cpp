#include "games/morevant/program/scenes/opening_demo.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/player/player_frame.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/frame_step.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scenes/opening_title.h"
#include "games/morevant/program/scenes/screen_services.h"
#include "games/morevant/program/video/palettes.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

uint32_t port_zoom_flag = 1;
uint8_t opening_demo_played = 0;

namespace {

using cells::b;

constexpr uint32_t kStage = 0x028D, kNewPressedHigh = 0x02BC, kSlot6State = 0x00DE;
constexpr uint8_t kStartBit = 0x10;
constexpr uint32_t kRawAbortBits = 0x20 | 0x80;
constexpr uint32_t kZoomWords[4] = {0x42, 0x44, 0x46, 0x48};

uint8_t& lp(uint32_t cell) { return *direct_cell(cell); }
void set_lp_w(uint32_t cell, uint16_t v) {
    lp(cell) = static_cast<uint8_t>(v);
    lp(cell + 1) = static_cast<uint8_t>(v >> 8);
}
uint16_t lp_w(uint32_t cell) { return static_cast<uint16_t>(lp(cell) | lp(cell + 1) << 8); }

// A wait of the sequence: true when it was cut short.
bool wait(uint8_t frames) {
    *reg_a.w = frames;
    return xr_demo_wait() != 0;
}
// Frame after frame until the task in slot 6 has ended.
bool wait_for_task_6() {
    while (b(kSlot6State) != 0)
        if (wait(1)) return true;
    return false;
}
void scene_objects(uint8_t scene) {
    *reg_a.w = scene;
    xr_scene_objects_load();
}
void zoom_text(uint8_t index) {
    *reg_a.w = index;
    xr_demo_zoom_text();
}
void screen_on() {
    xr_demo_screen_setup();
    xr_display_on();
    xr_nmi_enable();
}
// VRAM word w of the image (little-endian bytes 2w, 2w + 1).
void vram_word(uint32_t w, uint16_t v) {
    vram_put_word(w, v);
    vram_mark_dirty(w);
}
void vram_low_byte(uint32_t w, uint8_t v) {
    vram_image()[(2 * w) & 0xFFFF] = v;
    vram_mark_dirty(w);
}

}  // namespace

int xr_demo_wait() {
    b(kDemoWaitLeft) = *reg_a.b;
    for (;;) {
        if ((b(kNewPressedHigh) & kStartBit) != 0 || (port_pad_raw() & kRawAbortBits) != 0) {
            xr_end_system_tasks();
            xr_force_blank();
            return 1;
        }
        // One frame: the frame step's sleep, then the objects and the
        // sprite lists (the frame's sleep is the objects frame's own: a
        // second sleep would let a START press of one frame pass unseen
        // between two input reads).
        xr_wait_frame_and_run_objects();
        if (--b(kDemoWaitLeft) == 0) return 0;
    }
}

int xr_demo_wait_far() { return xr_demo_wait(); }

void xr_demo_screen_setup() {
    const uint8_t stage = b(kStage);
    xr_story_screen_setup();
    b(kStage) = 16;
    xr_load_base_palette_rows();
    b(kStage) = stage;
}

void xr_demo_text_screen() {
    const uint8_t index = *reg_a.b;
    b(kDemoTextIndex) = index;
    xr_nmi_disable();
    xr_force_blank();
    xr_ppu_shadows_clear();
    xr_ppu_shadows_default();
    *ppu_reg(0x211A) = 0xC0;
    xr_clear_scroll_state();
    lp(0x52) = 7;
    *reg_a.w = 0x11;
    xr_load_palette_set(kSetOfA);
    *reg_x.w = index;
    *reg_y.w = 0x25;
    xr_text_setup();
    // The low bytes of the first 0x4000 words cleared, then the 1024 bytes
    // from $7F:0000 as the first 1024 words (32 rows of 32).
    *ppu_reg(0x2115) = 0;
    for (uint32_t w = 0; w < 0x4000; ++w) vram_low_byte(w, 0);
    for (uint32_t r = 0; r < 32; ++r)
        for (uint32_t k = 0; k < 32; ++k) vram_word(32 * r + k, *wram7f(32 * r + k));
    vram_address_set(1024);
}

void xr_demo_zoom_text() {
    const uint8_t index = *reg_a.b;
    xr_demo_text_screen();
    *ppu_reg(0x2115) = 0x80;
    vram_address_set(0);
    // The text's mode-7 characters from $7F:0400 (on the calling task's
    // stack: the conversion never waits).
    const ConversionCells kept = conversion_cells_keep();
    conversion_cells_set(8, 0x1300, wram7f(0x0400), 0);
    vram_convert_tiles();
    conversion_cells_restore(kept);
    ++b(0x1FB0);
    b(0x1FA0) = 0x7F;
    b(0x1FA1) = 0;
    b(0x1FA2) = 0;
    b(0x1FA3) = 0x68;
    const uint32_t entry = (index / 2u) % 3u;
    for (uint32_t cell : kZoomWords) set_lp_w(cell, kZoomStart[entry]);
    set_lp_w(0x4A, 0x68);
    set_lp_w(0x4C, 0x80);
    lp(0x4E) = 1;
    lp(0x4F) = 1;
    xr_display_on();
    xr_nmi_enable();
    const uint8_t kept55 = lp(0x55), kept59 = lp(0x59);
    lp(0x55) = 3;
    lp(0x59) = 0;
    port_zoom_flag = 0;
    for (int i = 0; i < kZoomSteps; ++i) {
        wait(1);  // after an abort every further wait returns at once
        for (uint32_t cell : kZoomWords) set_lp_w(cell, static_cast<uint16_t>(lp_w(cell) - kZoomStep[entry]));
    }
    port_zoom_flag = 1;
    lp(0x55) = kept55;
    lp(0x59) = kept59;
    xr_force_blank();
}

void xr_demo_sequence() {
    scene_set_menu_lock(-1, -1);
    if (b(kDemoPlayed) != 0 || opening_demo_played != 0) return;
    b(kDemoPlayed) = 1;
    opening_demo_played = 1;

    xr_force_blank();
    xr_sound_command_f0();
    sound_command(0x15);
    xr_work_area_clear();
    xr_demo_screen_setup();
    xr_nmi_enable();
    scene_objects(20);
    system_task_start(8, 2, kSlot6Offset);
    if (wait_for_task_6() || wait(80)) return;

    system_task_start(12, 2, kSlot6Offset);
    if (wait_for_task_6()) return;

    zoom_text(0);
    scene_objects(21);
    screen_on();
    if (wait(80)) return;

    zoom_text(2);
    screen_on();
    if (wait(80)) return;

    zoom_text(4);
    static const uint16_t kZeroPixels[64 * 256] = {};
    const PsxRect cleared{384, 0, 64, 256};
    psx_vram_load_image(&cleared, kZeroPixels);
    xr_force_blank();
    if (wait(16)) return;
    sound_command(0x47);
    if (wait(16)) return;

    scene_objects(22);
    xr_demo_screen_setup();
    *reg_x.w = 0x16;
    *reg_y.w = 0x26;
    xr_text_setup();
    *reg_a.w = 0x28;
    xr_vram_block_setup();
    xr_display_on();
    xr_nmi_enable();
    b(kDemoWalkerSignal) = 0;
    while (b(kDemoWalkerSignal) == 0)
        if (wait(1)) return;

    system_task_wait(1, 96);
    system_task_start(12, 4, kSlot6Offset);
    wait_for_task_6();
}

}  // namespace morevant
