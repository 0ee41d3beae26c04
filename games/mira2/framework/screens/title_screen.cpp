/*
 * Plays the title from a black screen to a cleared one, as one task body that sleeps in frame
 * waits between its steps. The backdrop goes into the text planes and the emblem into plane B's
 * map while their palettes are dark; after that the animation is almost wholly palette work, done
 * by changing palette_memory and raising the bank's changed flag. The order of the steps matters,
 * since each one relies on the brightness the one before it left.
 */
#include "games/mira2/framework/screens/title_screen.h"

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/screens/palette_steps.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/fades/fades.h"

namespace mira2 {

namespace {

// The title data: the graphics of stage 8 (which keeps the maps in force).
constexpr int32_t kTitleStage = 8;
constexpr int32_t kPromptSlot = 13;
// Bank bits of banks_step_down.
constexpr uint32_t kBank0 = 1, kBank1 = 2, kBank3 = 8;
constexpr int32_t kLogoPalette = 11, kGlowPalette = 12, kEmblemPalette = 4;

// Banks 0 and 1 get the same row, so that both show the same step of the light-up; row must be 0
// to 15.
void title_rows_put(int32_t row) {
    for (const int32_t bank : {0, 1}) {
        uint16_t* p = bank_palette(bank, kLogoPalette);
        for (int32_t c = 0; c < 16; ++c) p[c] = title_palette_rows[static_cast<size_t>(row)][static_cast<size_t>(c)];
        palette_changed[bank] = 1;
    }
}

}  // namespace

void title_backdrop_draw() {
    line_offsets_select(display_mode() != 0 ? 8 : 7);
    line_offsets_choose(7, 8, 8);
    game_state.display.text_x = game_state.display.text_y = 0;
    for (int32_t line = 0; line < kBackdropLines; ++line) {
        for (int32_t plane = 0; plane < kTextPlanes; ++plane) {
            TextCursor cell = text_cell_address(kBackdropColumn - line, kBackdropRow, plane);
            for (const TitleCell& c : title_cells.backdrop[line]) {
                text_cell_put(cell, c.glyph, c.attribute);
                cell = text_cell_next(cell);
            }
        }
    }
}

// The position is 16.16, so 40 pixels is stored as 40 << 16, and the previous position is set
// equal so that no movement is left between the two. The emblem is written whatever the flag;
// high_score_screen puts its own x in after this call.
void backdrop_offsets_reset(int32_t title) {
    const int32_t mode = display_mode();
    const int32_t x = mode == 2 ? 48 : mode == 1 ? 64 : title == 1 ? 40 : 24;
    PlanePosition& b = game_state.world.plane_b;
    b.x = b.prev_x = x << 16;
    b.y = b.prev_y = 0;
    frame_state.plane_b_redraw = 1;
    for (int32_t line = 0; line < kEmblemLines; ++line) {
        for (int32_t cell = 0; cell < kEmblemCells; ++cell) {
            const TitleCell& c = title_cells.emblem[line][cell];
            uint8_t* to = &plane_b_window[plane_b_cell_offset(cell, line)];
            // A map cell is four bytes, glyph then attribute, low byte first: tile 12 in palette 4
            // becomes 12, 0, 4, 0.
            to[0] = static_cast<uint8_t>(c.glyph), to[1] = static_cast<uint8_t>(c.glyph >> 8);
            to[2] = static_cast<uint8_t>(c.attribute), to[3] = static_cast<uint8_t>(c.attribute >> 8);
        }
    }
}

void title_screen() {
    // 1. A cleared screen, black.
    title_active = 1;
    game_state.screens.title_word = 0;
    stage_load(kTitleStage);
    game_state.busy_flag = 0;
    game_state.display.text_x = game_state.display.text_y = 0;
    game_state.world.plane_a = {};
    game_state.world.plane_b = {};
    game_flags_clear(14);
    sprite_lists_clear();
    text_planes_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
    standard_palettes_load();
    // The banks must be black before the backdrop is drawn, or it would show at once instead of
    // fading in at step 3.
    for (const int32_t bank : {3, 1, 0}) palette_black(palette_memory[bank]);
    wait_frame();
    // 2. The backdrop.
    title_backdrop_draw();
    wait_frames_30();
    // 3. Banks 1 and 0 faded in.
    game_flags_set(2);
    palette_fade_in_pair(2, palette_memory[1], palette_memory[0]);
    // 4. The logo lights up, rows 1 to 15 ...
    for (int32_t row = 1; row <= 15; ++row) {
        title_rows_put(row);
        wait_frame();
    }
    // 5. ... and back through 14 to 0 under a falling tint.
    game_state.display.tint = static_cast<uint16_t>(-256);
    // The tint starts at 0xFF00 and loses 0x1000 a row: 0xEF00 with row 14, 0x0F00 with row 0,
    // then 0 after the loop.
    for (int32_t row = 14; row >= 0; --row) {
        title_rows_put(row);
        game_state.display.tint = static_cast<uint16_t>(game_state.display.tint - 0x1000);
        wait_frames_3();
    }
    game_state.display.tint = 0;
    game_state.display.brightness = 0;
    // Only the level goes to 0 and the colour bits stay, so the logo printed below is dark until
    // step 7. The 15 single steps there take it exactly to 15; one more would wrap it to 0.
    colours_level(bank_palette(1, kGlowPalette), 16, 0);
    wait_frames_60();
    // 6. The notice, the logo, the emblem.
    text_print(legal_notice);
    wait_frame();
    wait_frame();
    text16_print(title_logo);
    backdrop_offsets_reset(1);
    game_flags_set(8);
    // 7. The glow and the emblem come up.
    for (int32_t step = 0; step < 15; ++step) {
        colours_step(bank_palette(1, kGlowPalette), 16, 1);
        colours_step(bank_palette(3, kEmblemPalette), 16, 1);
        palette_changed[3] = palette_changed[1] = 1;
        wait_frames_2();
    }
    // 8. The prompt blinks for 420 frames.
    task_create(kPromptSlot, press_start_blink_task);
    wait_frames_300();
    wait_frames_120();
    // The task has to be gone before the erase, or it could print the prompt again.
    task_kill(kPromptSlot);
    text16_erase(press_start_prompt);
    // 9. Faded out and cleared.
    for (int32_t step = 0; step < 14; ++step) {
        // Fourteen steps take level 14 to 0 but the glow only from 15 to 1; the clears below
        // remove what is still lit.
        banks_step_down(kBank1 | kBank3 | kBank0);
        wait_frames_2();
    }
    sprite_lists_clear();
    text_planes_clear();
    scroll_map_b_clear();
    wait_frame();
}

}  // namespace mira2
