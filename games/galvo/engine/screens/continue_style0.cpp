// The continue screen of screen style 0 (phase 4): the fighters' portraits
// and the winner's quote, then the continue panel with the losing side's
// countdown and a continue text, and the road to the select, the challenger's
// select or game over.
#include <cstdio>

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_bank.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/continue_texts.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// Zeroed at program start, which reads as no choice remembered, because choices are kept as 1 to
// 16.
ContinueTextMemory continue_text_memory;

namespace {

constexpr int kGameOverPhase = 5, kChallengerPhase = 6;
constexpr int16_t kQuoteFrames = 300;
constexpr int32_t kContinueMusic = 16, kPanelMusic = 17;
constexpr uint16_t kLayerOrder = 0x3210;
constexpr const char* kCommonList[2] = {"host0:galvo\\char\\g_sel.dat", "host0:galvo\\char\\k_kanji.pat"};
constexpr uint16_t kDim = 0x0421;

// The portraits' colour files of a character (0-11): the first list
// (g_cf0x) of the winner, the second (g_cf1x) of the loser.
void portrait_lists_load(int list, uint8_t character) {
    // The longest name has 27 characters and its end byte, so 32 is enough. List 1 with character
    // 11 gives g_cf1b, the character being one hex digit.
    char pat[32], rom[32];
    std::snprintf(pat, sizeof pat, "host0:galvo\\char\\g_cf%d%x.pat", list, character % 12);
    std::snprintf(rom, sizeof rom, "host0:galvo\\char\\g_cf%d%x.rom", list, character % 12);
    // The two lists start 0x20000 apart, above the common files at 0 and 0x10000. Each .rom goes
    // 0x8000 past its .pat, so list 1 uses 0x40000 and 0x48000.
    uint8_t* into = side_graphics[0] + (list == 0 ? 0x20000 : 0x40000);
    const FileListEntry l[2] = {file_list_entry(pat, into, kFileListSideRelative),
                                file_list_entry(rom, into + 0x8000, kFileListSideRelative | kFileListLast)};
    file_list_load(l);
}

}  // namespace

void portrait_screen_load() {
    const FileListEntry common[2] = {file_list_entry(kCommonList[0], side_graphics[0], kFileListSideRelative),
                                     file_list_entry(kCommonList[1], side_graphics[0] + 0x10000,
                                                     kFileListSideRelative | kFileListLast)};
    file_list_load(common);
    portrait_lists_load(0, next_select.winner_character);
    portrait_lists_load(1, next_select.loser_character);
    // The object pointers follow side_mode: 1 takes the first half, any other value the second.
    // They are set again on each load because side_mode may differ by then.
    const uint8_t* base = side_graphics[side_mode == 1 ? 0 : 1];
    for (int i = 0; i < 3; ++i) screen_object_data[i] = base + kSelectFileObjects[i];
    screen_bank_install();  // the screen objects' pictures: ours, in tile bank 1
    vram_image_list_load(nullptr, 0, 0);  // our screen files carry no image list
    bg2_setup();
    plane_enable_mask = uint8_t(plane_enable_mask | 1 << kLayer2);  // the select file's backdrop
    for (int i = 0; i < 512; ++i) source_palettes[4 * kPaletteSetColours + i] = kDim;
    // The 192 common colours repeat to fill 528 places: two full runs, then the first 144 again.
    for (int i = 0; i < 528; ++i) source_palettes[6 * kPaletteSetColours + i] = kSelectCommonColours[i % 192];
    // Comes after the fill, which would otherwise overwrite these two colours.
    source_palettes[6 * kPaletteSetColours + 166] = source_palettes[6 * kPaletteSetColours + 167] = kDim;
    screen_text_colours();
    palette_upload_all();
}

namespace {

// The offsets are written after the clear so that they stand. Both the portraits and the panel
// start from these positions.
void scroll_words_reset() {
    scroll_words_clear();
    fg_scroll.set_x_px(-128);
    camera.set_x_px(-128);
    bg2_scroll.set_x_px(384);
}

// Does nothing while a continue is offered. Callers set step 5 beforehand, and this replaces it
// with step 0 of the game over phase when there is no offer. The panel music starts here if no
// challenger is found, since the panel that would start it is not reached.
void game_over_check() {
    if (continue_offered) return;
    game_flow.phase = kGameOverPhase;
    game_flow.step = game_flow.sub_step = 0;
    if (!challenger_check()) {
        continue_over = 1;
        music_request(1, kPanelMusic);
    }
}

void to_select(int16_t phase) {
    game_flow.phase = phase;
    game_flow.step = 2;
    game_flow.sub_step = 0;
}

void setup() {
    // Step 2 is the normal way on; the skip branch below replaces it with step 5.
    ++game_flow.step;
    draw_ofs_y2_set(0);
    sound_request(128, 0, 0);
    scroll_words_reset();
    // A skip the screen was entered with skips its portraits.
    const bool skipped = skip_flag != 0;
    skip_flag = 0;
    text_layer_clear();
    screen_reset_wait();
    portrait_screen_load();
    // The screen files are loaded by now on either path. A skip leaves out the portrait objects,
    // the quote and the fade-in, and puts both countdowns to 0 before the offer is tested.
    if (skipped) {
        game_flow.step = 5;
        fighters[0].continue_count = fighters[1].continue_count = 0;
        game_over_check();
        return;
    }
    // side_mode swaps the first and last lists: 1 spawns lists 0, 2, 1, any other value 1, 2, 0.
    effect_spawn_list_ordered(kPortraitLists[side_mode == 1 ? 0 : 1].data());
    effect_spawn_list_palette(kPortraitLists[2].data());
    effect_spawn_list_palette(kPortraitLists[side_mode == 1 ? 1 : 0].data());
    continue_portraits_colour();
    win_quote_pick();
    // Both flags must be cleared for each new quote. A done flag left over from an earlier message
    // could end step 2 as soon as the fade is over.
    message_state.started = 0;
    message_state.done = 0;
    music_request(1, kContinueMusic);
    plane_order = kLayerOrder;
    text_slot = 12;
    palette_fade_in_fast();
    menu_hold = 0;
}

}  // namespace

// Step 1 sets up, step 2 types the quote, step 3 holds it, step 4 clears it away after the fade,
// and from step 5 on continue_panel_step(true) takes over. Each call handles the step it finds, so
// a change of step takes effect on the next call.
void continue_screen_step() {
    switch (game_flow.step) {
    case 0: ++game_flow.step; break;
    case 1: setup(); break;
    case 2:
        // The script is rebuilt on each call into one static buffer; the bytes stay the same as
        // long as winner_quote does.
        message_typewriter(win_quote_script(winner_quote), 1);
        // Waits for both the fade-in and the last character, whichever comes later, so the 300
        // frames start with the quote fully readable.
        if (!palette_fade_running && message_state.done) {
            game_flow.step = 3;
            game_flow.timers[3] = kQuoteFrames;
        }
        break;
    case 3: {
        const int other = 1 - (next_select.loser_side & 1);
        // Join bits are side + 1: with side 0 the loser, other is 1 and its bit is 2. A side whose
        // panel is already active does not count as joining.
        if (join_request & (other + 1) && !fighters[other].panel_active) {
            fighters[next_select.loser_side & 1].panel_active = 0;
            // The joining side takes the loser's place as the continuing side before the flow
            // leaves for the challenger's phase.
            continuing_side = static_cast<uint8_t>(other);
            palette_fade_out_fast();
            to_select(kChallengerPhase);
            break;
        }
        if (challenger_check()) {
            text_layer_clear();
            // The one way out that skips the scene draw at the end.
            return;
        }
        // Counts down from 300 and moves on at the 300th call, unless a join or challenger ends
        // the wait first.
        if (--game_flow.timers[3] <= 0) {
            game_flow.step = 4;
            skip_flag = 0;
            palette_fade_out_fast();
        }
        break;
    }
    case 4:
        // The quote stays in the text layer until the fade-out is over, so it does not vanish
        // while still visible.
        if (palette_fade_running) break;
        text_layer_clear();
        text_layer_draw();
        // The task gives way in the middle of this step. The step number is raised afterwards, so
        // code running meanwhile still sees step 4.
        task_sleep(1);
        text_layer_draw();
        ++game_flow.step;
        scroll_words_reset();
        fighters[next_select.loser_side & 1].continue_count = 0;
        continuing_side = next_select.loser_side & 1;
        fighters[continuing_side].panel_active = 0;
        game_over_check();
        break;
    default: continue_panel_step(true); break;
    }
    frame_draw_scene();
}

}  // namespace galvo
