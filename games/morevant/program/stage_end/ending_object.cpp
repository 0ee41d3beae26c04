/*
 * Plays the ending as one straight script that yields to the frame loop at its waits, and holds
 * the system task that fades palette rows. The script hands page work to system tasks and polls
 * their state bytes before going on. Both parts darken colours in the palette buffer and raise a
 * request cell to have them shown. The script ends by writing the cells the next loop starts from
 * and deleting its object.
 */
#include "games/morevant/program/stage_end/ending_object.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/scenes/screen_services.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

constexpr uint32_t kStageWord = 0x028D, kLoopCount = 0x0291, kForm = 0x14BA;
constexpr uint32_t kCounter = 0x31;
constexpr uint8_t kPageTaskSlot = 0x90, kFadeOutSlot = 0x78;

void frames(uint32_t n) { object_task_wait(1, n); }
void next_frame() { object_task_wait(0, 0); }
uint8_t& shadow(uint32_t cell) { return *direct_cell(cell); }

// A state byte of 0 means the task has finished, so this must follow the task's start.
void wait_task(uint32_t state_byte) {
    while (cells::b(state_byte) != 0) next_frame();
}

// Works in place on the buffer, one step per call: 0x7FFF becomes 0x7BDE, and a component already
// at 0 stays there.
void darken_words(uint32_t first, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) cells::set_w(first + 2 * i, darken_colour(cells::w(first + 2 * i)));
}

}  // namespace

void xr_ending_run() {
    frames(15);
    sound_command(0xF1);
    sound_command(0x14);
    shadow(0x4E) &= static_cast<uint8_t>(~4);
    // The real stage word is put back before the next wait, so no other task runs while the
    // borrowed value stands.
    const uint16_t stage = cells::w(kStageWord);
    cells::set_w(kStageWord, 0x0011);
    xr_load_stage_palette();
    cells::set_w(kStageWord, stage);
    next_frame();
    shadow(0x69) = 0;
    cells::b(0x032E) = 0;
    cells::set_w(0x0318, 0x1800);
    cells::set_w(0x031A, 0x0800);
    cells::set_w(0x1889, 0);
    cells::set_w(0x188D, 0);
    *reg_a.w = 0x21BF;
    xr_fill_map_buffer();
    ++cells::b(kMapBufferRequest);
    next_frame();
    *reg_x.w = 0;
    *reg_y.w = 0xAF;
    xr_text_draw();
    *reg_x.w = 0;
    *reg_y.w = 0x2C;
    xr_text_setup();
    shadow(0x5A) = 5;
    shadow(0x52) |= 8;
    frames(4);
    obj::set_w(kCounter, kEndingFadeSteps);
    // The exit sits between the request and the wait, so seven darkenings have six waits of 10
    // frames between them.
    for (;;) {
        darken_words(kEndingFadeFirst, kEndingFadeWords);
        ++cells::b(kPaletteRequest);
        obj::set_w(kCounter, obj::w(kCounter) - 1u);
        if (obj::w(kCounter) == 0) break;
        frames(10);
    }
    shadow(0x4E) |= 4;
    system_task_start(0x5C, 0x2A, kPageTaskSlot);
    wait_task(kPageTaskState);
    obj::set_w(obj::kX, 0x04B8);
    obj::set_w(obj::kY, 0x0148);
    *reg_x.w = 0x21;
    *reg_y.w = 0xA8;
    xr_obj_set_params();
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::set_w(obj::kTileSlot, 0x0100);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kEndingSprites));
    // The counter field used as a word above now serves as a byte.
    obj::f(kCounter) = 0x1D;
    // The intensity is written before the count is tested: 0x1D gives 0xFD first, and 1 gives 0xE1
    // last. That makes 29 values with 28 waits between them, during which the figure is animated.
    for (;;) {
        shadow(0x64) = 0;
        shadow(0x65) = 0x90;
        shadow(0x67) = static_cast<uint8_t>(obj::f(kCounter) | 0xE0);
        if (--obj::f(kCounter) == 0) break;
        frames(7);
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
    }
    shadow(0x50) |= 4;
    frames(15);
    // The loop counter is still the old one here and at $1F9D below; it must not be raised before
    // both have used it.
    const bool later_loop = cells::b(kLoopCount) != 0;
    system_task_start(0x18, later_loop ? 1 : 0, kPageTaskSlot);
    wait_task(kPageTaskState);
    sound_command(0xF6);
    sound_command(0xA0);
    frames(255);
    system_task_start(0x0C, 4, kFadeOutSlot);
    wait_task(kFadeOutTaskState);
    cells::b(0x1F9D) = cells::b(kLoopCount) != 0 ? 7 : 0;
    cells::b(0x0278) = 7;
    cells::b(0x028F) = 0;
    ++cells::b(kLoopCount);
    // Done before the carry is saved, so a form of 0 is not what gets recorded.
    if (cells::b(kForm) == 0) cells::b(kForm) = 1;
    xr_player_save_carry();
    xr_obj_delete_and_exit();
}

// The slot's address goes into D, and the loop counters live in the slot's fields. Each pass
// covers 256 colours as 16 rows of 16.
void xr_palette_rows_fade_task() {
    const auto slot = static_cast<uint16_t>(kSystemTaskSlots + *reg_y.b);
    *reg_d = slot;
    const auto field = [](uint32_t k) { return static_cast<uint32_t>(*reg_d + k); };
    cells::set_w(field(0x0B), kFadeTaskSteps);
    for (;;) {
        cells::set_w(field(0x09), 0);
        for (uint32_t i = 0; i < 256; ++i) {
            // Looked up for each colour: colour 0x25 lies in row 2, so the word at list offset + 4
            // decides whether it is darkened.
            const uint16_t r = cells::rom_w(0, kFadeRowListOffsets + 2u * cells::b(field(0x07)));
            cells::set_w(field(0x0D), r);
            if (cells::rom_w(0, kFadeRowLists + r + 2 * (i >> 4)) != 0)
                cells::set_w(kPaletteBuffer + 2 * i, darken_colour(cells::w(kPaletteBuffer + 2 * i)));
            cells::set_w(field(0x09), i + 1);
        }
        cells::set_w(field(0x0B), cells::w(field(0x0B)) - 1u);
        // A component is at most 31, so 31 steps bring it to 0 and the 32nd has nothing new to
        // show; that step goes to the wait (0, 0) before any request.
        if (cells::w(field(0x0B)) == 0) system_task_wait(0, 0);
        ++cells::b(kPaletteRequest);
        system_task_wait(1, 3);
    }
}

}  // namespace morevant
