#include "games/morevant/program/scenes/opening_title.h"

#include <initializer_list>

#include "games/morevant/data/title_data.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/frame_step.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scenes/scene_actors.h"
#include "games/morevant/program/scenes/screen_services.h"
#include "games/morevant/program/screens/game_screens.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/stage/stage_setups.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kStage = 0x028D, kStageByte = 0x028E, kSection = 0x028F, kSubState = 0x0279;
constexpr uint32_t kBrightness = 0x02F2, kPaletteUploads = 0x0331, kPaletteCell = 0x0332, kCell0379 = 0x0379;
constexpr uint8_t kTextStage = 13;

void wait_frames(uint32_t n) { system_task_wait(1, n); }
void shadow(uint32_t cell, uint8_t v) { *direct_cell(cell) = v; }
void objects_frame() { xr_wait_frame_and_run_objects(); }

void text(uint16_t x, uint16_t y) {
    *reg_x.w = x;
    *reg_y.w = y;
    xr_text_draw();
}
void block_at(uint8_t a) {
    *reg_a.w = a;
    xr_vram_upload_by_offset();
}
void block_setup(uint8_t a) {
    *reg_a.w = a;
    xr_vram_block_setup();
}
void screen_mode(uint8_t designation) {
    *reg_a.w = designation;
    xr_text_screen_mode();
}
void palette_set(uint8_t set) {
    *reg_a.w = set;
    xr_load_palette_set(kSetOfA);
}
// The base palette rows of the text screens' table set (stage 13), then a
// palette set.
void text_screen_colours(uint8_t set) {
    b(kStage) = kTextStage;
    xr_load_base_palette_rows();
    palette_set(set);
}
void spawn_walker(uint8_t parameter) {
    *reg_a.w = parameter;
    xr_spawn_walker();
}
void stage_title_with_0() {
    *reg_a.w = 0;
    xr_stage_title_draw_entry();
}
void blank_and_clear() {
    xr_force_blank();
    xr_nmi_disable();
    xr_hide_sprites();
    xr_clear_scroll_state();
}

// START on the pad (the port's pad word of the frame, as the play frame
// reads it).
bool start_down() { return (video.pad_words & kPadStart) != 0; }

// Each frame one frame of objects and the abort check, until a scene actor
// raised $1FB3; false after an abort.
bool wait_for_scene() {
    do {
        objects_frame();
        if (xr_opening_abort_check() != 0) return false;
    } while (b(kOpeningSceneDone) == 0);
    return true;
}

void fade_out_and_wait() {
    xr_fade_out();
    wait_frames(kOpeningFadeFrames);
}

}  // namespace

int xr_opening_abort_check() {
    if (!start_down()) return 0;
    b(kPaletteCell) = 0;
    ++b(kPaletteUploads);
    if (b(kAttractsLeftWithStart) != 0) ++b(kAttractsLeftWithStart);
    fade_out_and_wait();
    // The port's abort-on-START flag and its counter are the front menu's
    // count and phase word, which the attract demo's START reads the same way.
    port_front_menu_leave_if_counted();
    return 1;
}

void xr_opening_sequence() {
    // The first screen: the group leader's eight figures and its scroll.
    xr_opening_screen_setup();
    xr_init_object_lists();
    spawn_walker(0);
    b(kOpeningSceneDone) = 0;
    xr_fade_in();
    objects_frame();
    wait_frames(kOpeningFadeFrames);
    if (!wait_for_scene()) return;
    fade_out_and_wait();

    // The second screen: two figures, 160 frames.
    xr_story_screen_setup();
    xr_fade_in();
    xr_display_on();
    xr_nmi_enable();
    b(kBrightness) = 0;
    b(kStage) = 0;
    xr_init_object_lists();
    spawn_walker(8);
    spawn_walker(10);
    objects_frame();
    wait_frames(kOpeningFadeFrames);
    cells::set_w(kOpeningCountdown, kStoryFrames);
    do {
        objects_frame();
        if (xr_opening_abort_check() != 0) return;
        cells::set_w(kOpeningCountdown, cells::w(kOpeningCountdown) - 1u);
    } while (cells::w(kOpeningCountdown) != 0);
    fade_out_and_wait();

    // The third screen: the presentation leader, its two reports.
    blank_and_clear();
    b(kStage) = 0;
    stage_title_with_0();
    text(0, 245);
    for (uint8_t a : {196, 210, 245, 252}) block_at(a);
    block_setup(37);
    block_setup(38);
    text(0, 252);
    block_setup(39);
    screen_mode(23);
    text_screen_colours(16);
    xr_ppu_shadows_default();
    xr_nmi_enable();
    xr_fade_in();
    wait_frames(kOpeningFadeFrames);

    b(kStage) = 0;
    xr_init_object_lists();
    spawn_walker(12);
    b(kOpeningSceneDone) = 0;
    if (!wait_for_scene()) return;
    fade_out_and_wait();

    b(kOpeningSceneDone) = 0;
    b(kBrightness) = 15;
    if (!wait_for_scene()) return;
    fade_out_and_wait();
}

void xr_opening_screen_setup() {
    b(kBrightness) = 0;
    xr_work_area_clear();
    xr_end_system_tasks();
    xr_ppu_shadows_clear();
    xr_sound_command_f0();
    xr_force_blank();
    xr_nmi_disable();
    *ppu_reg(0x2101) = 3;
    xr_hide_sprites();
    ++b(kCell0379);
    xr_clear_scroll_state();
    b(kStage) = 12;
    xr_load_base_palette_rows();
    xr_build_sprite_frames();
    b(kStage) = 0;
    stage_title_with_0();
    text(0, 245);
    for (uint8_t a : {196, 210, 217, 224}) block_at(a);
    text(0, 252);
    block_setup(39);
    screen_mode(19);
    text_screen_colours(14);
    xr_ppu_shadows_default();
    xr_nmi_enable();
    b(kStage) = 0;
}

void xr_story_screen_setup() {
    blank_and_clear();
    text(0, 245);
    block_at(231);
    block_at(238);
    text(238, 252);
    block_setup(39);
    screen_mode(17);
    text_screen_colours(15);
    xr_ppu_shadows_default();
}

void xr_spawn_walker() {
    *reg_y.w = *reg_a.b;
    *reg_x.w = 0;
    *reg_a.w = kSceneActorType;
    xr_spawn_object_ex();
}

void xr_text_screen_mode() {
    const uint8_t designation = *reg_a.b;
    shadow(0x4E, designation);
    shadow(0x4F, designation);
    b(kInterruptEnable) = 1;
    shadow(0x52, 9);
    shadow(0x55, 0);
    shadow(0x59, 2);
    shadow(0x57, 24);
    shadow(0x5A, 5);
    b(0x032E) = 0;
    cells::set_w(0x0318, 0x1800);
    cells::set_w(0x031A, 0x0800);
    *reg_a.w = 0x0045;
    xr_fill_map_buffer();
}

void xr_title_screen() {
    for (;;) {
        // 1-4: the title's picture, its colours and the stage-12 list's objects.
        xr_work_area_clear();
        xr_end_system_tasks();
        b(kStage) = b(kStageByte) = b(kSection) = 0;
        xr_ppu_shadows_clear();
        xr_sound_command_f0();
        xr_force_blank();
        wait_frames(15);
        xr_nmi_disable();
        xr_hide_sprites();
        xr_clear_scroll_state();
        text(0, 0);
        block_at(84);
        block_at(91);
        uint8_t* vram = vram_image();
        for (uint32_t i = 0; i < kTitleGraphicsBytes; ++i) vram[i] = title_graphics()[i];
        for (uint32_t i = 0; i < kTitleClearedBytes; ++i) vram[kTitleClearedAt + i] = 0;
        // The 1280 bytes are rows 0-19 of the map background 1 shows here;
        // its rows 20-31 are cleared too, else they keep what the screen
        // before left (a stage's map, the attract demo's, the option
        // screen's image) over whatever characters lie at the layer's base.
        for (uint32_t i = kTitleGraphicsBytes; i < kTitleMapScreenBytes; ++i) vram[i] = 0;
        for (uint32_t w = 0; w < kTitleMapScreenBytes / 2; ++w) vram_mark_dirty(w);
        text(91, 175);
        block_at(98);
        screen_mode(5);
        *reg_a.w = 2;
        xr_unpack_map_stream_by_index();
        palette_set(11);
        for (uint32_t i = 0; i < kTitleColourBytes; ++i) *wram7e(kPaletteBuffer + i) = title_colours()[i];
        xr_init_object_lists();
        b(kStage) = 12;
        xr_obj_list_start();
        b(kStage) = 0;
        xr_nmi_enable();

        // 5: after an attract left with START at once at full brightness.
        if (b(kAttractsLeftWithStart) != 0) {
            b(kAttractsLeftWithStart) = 0;
            xr_display_on();
            title_menu_draw();
            wait_frames(1);
        } else {
            scene_set_menu_lock(0, -1);
            xr_start_window_task_a();
            objects_frame();
            title_menu_draw();
            wait_frames(kOpeningFadeFrames);
        }

        // 6-9: the port's title menu.
        cells::set_w(kOpeningCountdown, 480);
        cells::set_w(kOpeningSceneDone, 0);
        int32_t chosen = title_sequence();
        // A return after the shell's play-mode menu chose no entry yet: the
        // title's menu follows at once. The return cleared the menu's area of
        // the tile map, so its entries are drawn into the text map again and
        // sent with the next frame.
        while (chosen != 0 && title_cells.menu_next != 0) {
            title_menu_draw();
            wait_frames(1);
            chosen = title_sequence();
        }
        if (chosen == 0) {
            ++b(kSubState);
            return;
        }
        if (b(kOpeningSceneDone) == 0) {
            xr_title_start_game();
            return;
        }
        xr_start_window_task_b();
        wait_frames(kOpeningFadeFrames);
        option_screen();
    }
}

void xr_title_start_game() {
    xr_restart_stage_select();
    xr_start_window_task_b();
    wait_frames(kOpeningFadeFrames);
    shadow(0x64, 48);
    b(kSubState) = 5;
}

void xr_start_slot6_task(uint32_t entry, uint32_t parameter) { system_task_start(entry, parameter, kSlot6Offset); }
void xr_start_slot6_task_p2(uint32_t entry) { xr_start_slot6_task(entry, 2); }
void xr_fade_in() { xr_start_slot6_task(8, 4); }
void xr_fade_out() { xr_start_slot6_task(12, 4); }
void xr_start_window_task_a() { xr_start_slot6_task_p2(28); }
void xr_start_window_task_b() { xr_start_slot6_task_p2(32); }

}  // namespace morevant
