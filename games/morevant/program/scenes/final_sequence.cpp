/*
 * Runs the closing screens from one task that never returns: it sets up the roll, steps it until A
 * comes back 0, then shows the last screen and idles. The roll's steps drive everything through
 * shared counters: every 512 steps a new text page, every 128 steps a fade step and the count
 * towards the end. The object routines run beside it and follow the page-change counter. Both
 * screens fade through task slot 5, which has to be idle before it is used again.
 */
#include "games/morevant/program/scenes/final_sequence.h"

#include <initializer_list>

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/events/palette_animators.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/frame_step.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scenes/screen_services.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/tasks/display_setup.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

constexpr uint32_t kStageCell = 0x028D, kMapUpload = 0x0323, kBrightness = 0x02F2;
constexpr uint32_t kBg2H = 0x19C5, kBg3V = 0x19D1;
constexpr uint16_t kBlankTile = 0x2045;

uint8_t& lp(uint32_t cell) { return *direct_cell(cell); }
void wait_frames(uint32_t n) { system_task_wait(1, n); }
// The sum is kept as a 16-bit word, so -1 from 0 gives 0xFFFF, one pixel back for a scroll.
void add_w(uint32_t cell, int delta) { cells::set_w(cell, static_cast<uint32_t>(cells::w(cell) + delta)); }
void wait_task_5() {
    while (cells::b(kSlot5State) != 0) wait_frames(1);
}
void text_setup(uint8_t x, uint8_t y) {
    *reg_x.w = x;
    *reg_y.w = y;
    xr_text_setup();
}
void text_draw(uint8_t x, uint8_t y) {
    *reg_x.w = x;
    *reg_y.w = y;
    xr_text_draw();
}
void vram_block(uint8_t index) {
    *reg_a.w = index;
    xr_vram_block_setup();
}
void palette_entries(uint16_t count, uint16_t list, uint16_t to) {
    *reg_a.w = count;
    *reg_x.w = list;
    *reg_y.w = to;
    xr_load_palette_entries();
}
void palette_set(uint8_t set) {
    *reg_a.w = set;
    xr_load_palette_set(2);
}
// Words count from $7F:9000. Word 1024 is $9800, where the second half of 32 rows begins.
void fill_map(uint32_t from_word, uint32_t words) {
    for (uint32_t i = 0; i < words; ++i) wr16(wram7f(0x9000 + 2 * (from_word + i)), kBlankTile);
}
void obj_wait() { object_task_wait(0, 0); }
void set_params(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}

}  // namespace

void xr_final_sequence() {
    xr_final_roll_setup();
    do {
        wait_frames(1);
        // Together with the wait above, this makes two frames for each roll step.
        xr_wait_frame_and_run_objects();
        xr_final_roll_step();
    } while (*reg_a.w != 0);
    // The roll's last period started the fade-out in slot 5. It has to end before the set-up below
    // blanks the screen and starts the fade-in in the same slot.
    wait_task_5();
    xr_final_screen_setup();
    wait_task_5();
    wait_frames(63);
    *reg_a.w = 61;
    *reg_x.w = 0;
    xr_palette_anim_start();
    // 72 rounds of two frames give the colour animation 144 frames.
    for (int i = 0; i < 72; ++i) {
        xr_run_palette_animators();
        wait_frames(2);
    }
    ending_exit_ready = 1;
    // Keeps sleeping, so that the other tasks go on running.
    for (;;) wait_frames(1);
}

void xr_final_roll_setup() {
    load_data_part(13);
    video.band_mode_flag = 1;
    // Interrupts stay off and the screen blanked while graphics are loaded, as video RAM takes
    // writes only in blanking.
    xr_nmi_disable();
    xr_force_blank();
    xr_clear_game_ram();
    text_setup(0, 40);
    text_setup(0, 41);
    vram_block(41);
    vram_block(42);
    vram_block(43);
    text_draw(0, 175);
    *reg_a.w = 98;
    xr_vram_upload_by_offset();
    text_draw(0, 168);
    vram_block(47);
    text_setup(0, 42);
    vram_block(45);
    xr_clear_display_shadows();
    xr_set_stage_display_modes();
    lp(0x55) &= 0xFC;
    lp(0x56) &= 0xFC;
    // Size 2 makes this map 32 by 64 tiles, two halves one above the other, so one half can be
    // rewritten while the other is in view.
    lp(0x57) = static_cast<uint8_t>((lp(0x57) & 0xFC) | 2);
    palette_set(19);
    cells::b(kStageCell) = 18;
    xr_load_base_palettes();
    palette_entries(128, 38, 256);
    palette_entries(32, 40, 0);
    xr_nmi_enable();
    xr_clear_scroll_state();
    cells::set_w(0x0318, 0x1800);
    cells::set_w(0x031A, 0x1000);
    *ppu_reg(0x2116) = 0x00;
    *ppu_reg(0x2117) = 0x10;
    cells::set_w(0x1889, 0);
    cells::set_w(0x188D, 0);
    fill_map(0, 2048);
    lp(0x5A) = 5;
    lp(0x52) |= 8;
    lp(0x50) |= 4;
    // HDMA channel 1: BG1's horizontal scroll, written twice a line, from
    // the table at $1F57.
    *dma_reg(0x4310) = 2;
    *dma_reg(0x4311) = ppu_bbus_byte(0x210D);
    const uint32_t table = long_address_of_offset(kWram7E + kRollHdmaTable);
    *dma_reg(0x4312) = static_cast<uint8_t>(table);
    *dma_reg(0x4313) = static_cast<uint8_t>(table >> 8);
    *dma_reg(0x4314) = static_cast<uint8_t>(table >> 16);
    *dma_reg(0x4317) = 0;
    ++cells::b(0x1FAE);
    lp(0x69) = 2;
    // Three entries of a line count and a 16-bit scroll, then the 0 that ends the table. The bands
    // are 80, 80 and 96 lines, enough to cover the whole picture. The band cells are the scroll
    // words inside this table, so the roll step moves a band by changing them in place.
    static constexpr uint8_t kTable[10] = {80, 0, 0, 80, 0, 0, 96, 0, 0, 0};
    for (uint32_t i = 0; i < 10; ++i) cells::b(kRollHdmaTable + i) = kTable[i];
    lp(0x64) = 0;
    lp(0x65) = 0x17;
    lp(0x67) = 0xE0;
    for (const uint32_t w : {kRollFade, kRollSteps, kRollPeriods, kRollPageSteps, kRollLastPageChanges}) cells::set_w(w, 0);
    cells::b(kRollFadeSkip) = 3;
    cells::b(kRollPage) = 4;
    ++cells::b(kMapUpload);
    lp(0x4E) = 0x17;
    lp(0x4F) = 0x17;
    *reg_a.w = 23;
    xr_scene_objects_load();
    xr_set_full_brightness();
    system_task_start(8, 24, kSlot5);
}

// The page test comes before its counter is raised, so step 0 already handles a page. The top and
// middle bands move one pixel every second step in opposite directions, the bottom band one pixel
// every step.
void xr_final_roll_step() {
    if ((cells::w(kRollPageSteps) & 0x1FF) == 0) xr_final_roll_page();
    add_w(kRollPageSteps, 1);
    if ((cells::w(kRollSteps) & 1) == 0) {
        add_w(kRollBandMiddle, -1);
        add_w(kRollBandTop, 1);
        add_w(kBg2H, -1);
        // The text moves 256 lines in 512 steps, one half of the map per page. It stops for good
        // at the first change on page 12.
        if (cells::w(kRollLastPageChanges) == 0) add_w(kBg3V, 1);
    }
    add_w(kRollBandBottom, -1);
    // Only the low byte counts. It wraps after 255, which leaves the odd/even test and the
    // 128-step test correct.
    ++cells::b(kRollSteps);
    *reg_a.w = 1;
    if ((cells::b(kRollSteps) & 0x7F) != 0) return;
    xr_final_roll_fade_step();
    add_w(kRollPeriods, 1);
    // Period 39 falls on step 4992 and period 40 on step 5120, so the fade-out has 128 steps, or
    // 256 frames, before the roll ends.
    if (cells::w(kRollPeriods) == 39) {
        system_task_start(12, 18, kSlot5);
    } else if (cells::w(kRollPeriods) == 40) {
        *reg_a.w = 0;
    }
}

// Clears the half that has scrolled out of view, then unpacks the next text into the map. Even
// pages clear the upper half and odd ones the lower. Page 4 only clears; pages 5 to 11 unpack
// streams 10 to 22, the even numbers.
void xr_final_roll_page() {
    const uint8_t page = cells::b(kRollPage);
    *reg_p = static_cast<uint8_t>((page & 1) == 0 ? (*reg_p | kFlagZ) : (*reg_p & ~kFlagZ));
    xr_map_buffer_half_fill();
    if (page != 4) {
        // The page number stays at 12, so this runs at steps 4096 and 4608. The first run stops
        // the text with page 11 in view, the second releases the drifting sprites.
        if (page == 12) {
            add_w(kRollLastPageChanges, 1);
            return;
        }
        *reg_a.w = static_cast<uint16_t>(2 * page);
        *reg_x.w = 0;
        xr_unpack_map_stream_by_index();
    }
    ++cells::b(kRollPage);
}

void xr_final_roll_fade_step() {
    // Uses up the calls at steps 128, 256 and 384, so the colour starts to change at step 512.
    if (cells::b(kRollFadeSkip) != 0) {
        --cells::b(kRollFadeSkip);
        return;
    }
    lp(0x64) = 0;
    lp(0x65) = 0x13;
    const uint8_t step = cells::b(kRollFade);
    // Blue rises first, from 0x80 to 0x88 for steps 0 to 8. Then red and green rise together, from
    // 0x61 at step 9 to 0x67 at step 15. A write changes only the colours whose bits are set, so
    // blue stays at 8.
    if (step >= 9) {
        lp(0x67) = static_cast<uint8_t>((step - 8) | 0x60);
        // The fade number stays at 15, so later calls write the same colour again.
        if (step == 15) return;
    } else {
        lp(0x67) = static_cast<uint8_t>(step | 0x80);
    }
    ++cells::b(kRollFade);
}

void xr_map_buffer_half_fill() {
    // The choice comes in through the Z flag, so a caller must set it right before the call.
    const bool upper = (*reg_p & kFlagZ) != 0;
    cells::set_scratch_w(0x20, 1024);
    fill_map(upper ? 1024 : 0, cells::scratch_w(0x20));
}

void xr_final_screen_setup() {
    xr_nmi_disable();
    xr_force_blank();
    xr_clear_game_ram();
    text_setup(0, 40);
    vram_block(41);
    text_setup(0, 41);
    vram_block(44);
    xr_clear_display_shadows();
    xr_set_stage_display_modes();
    lp(0x55) &= 0xFC;
    palette_set(19);
    xr_set_full_brightness();
    xr_nmi_enable();
    xr_clear_scroll_state();
    lp(0x4E) = lp(0x4F) = lp(0x50) = lp(0x51) = 1;
    system_task_start(8, 18, kSlot5);
}

void xr_final_obj_rise() {
    set_params(0x21, 0xBE);
    obj::f(obj::kDrawFlags) |= 3;
    obj::f(obj::kRunFlags) |= 0x10;
    obj::set_w(obj::kFallSpeed, 256);
    // Lowers the speed from 256 to 0, one for each pass.
    for (int i = 0; i < 256; ++i) {
        obj_wait();
        xr_obj_tick_timer();
        obj::set_w(obj::kFallSpeed, obj::w(obj::kFallSpeed) - 1u);
    }
    for (;;) {
        object_task_wait(1, 120);
        xr_obj_tick_timer();
        // After the long wait, Y goes down by one per pass until it equals 122, where the object
        // rests.
        if (obj::w(obj::kY) != 122) obj::set_w(obj::kY, obj::w(obj::kY) - 1u);
    }
}

void xr_final_obj_drift() {
    if (obj::f(obj::kParameter) != 0) {
        set_params(0x21, 0xBA);
        obj::f(obj::kDrawFlags) |= 1;
    } else {
        set_params(0x21, 0xBC);
    }
    // The count reaches 2 at step 4608 and keeps that value, as the roll ends at step 5120 before
    // another page is due.
    while (cells::w(kRollLastPageChanges) != 2) {
        obj_wait();
        xr_obj_tick_timer();
    }
    for (;;) {
        obj_wait();
        xr_obj_tick_timer();
        obj::set_w(obj::kPosX, obj::w(obj::kPosX) - 64u);
    }
}

TranslatedRoutine final_sequence_routine(int type, TypeRole role) {
    if (role != kRoleStart) return nullptr;
    if (type == kFinalRiseType) return xr_final_obj_rise;
    if (type == kFinalDriftType) return xr_final_obj_drift;
    return nullptr;
}

}  // namespace morevant
