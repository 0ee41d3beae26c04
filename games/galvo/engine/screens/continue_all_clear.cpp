// The continue screen of screen style 1 (phase 4), the all clear's entry
// into the ending (phase 3), the winner's quote and the clear marks.
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/continue_texts.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/save/play_recorder.h"

namespace galvo {

uint8_t continuing_side = 0;

namespace {

constexpr int kGameOverPhase = 5;
constexpr int32_t kContinueMusic = 16;

// Low byte first, two bytes a word: word 21 fills bytes 42 and 43.
void set_word(EngineOptionBlock& b, int word, uint16_t v) {
    b.bytes[2 * word] = static_cast<uint8_t>(v);
    b.bytes[2 * word + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

void clear_marks_store(int edition) {
    for (int i = 0; i < 3; ++i) {
        set_word(engine_records.stored[edition].options, 21 + i, clear_marks[i]);
        // The current block is a separate copy, so it needs the same words when the edition asked
        // for is the running one.
        if (edition_byte == edition) set_word(engine_records.current_options, 21 + i, clear_marks[i]);
    }
}

void win_quote_pick() {
    quote_flag = 1;
    // The remainder keeps the row inside the 12-row table; the mask below does the same for its 8
    // columns.
    const uint8_t w = next_select.winner_character % 12;
    uint8_t q = kWinQuotes[w][random_byte() & 7];
    select_state.step = 0;
    // Compares the characters as stored, without the remainder taken for the row. Other pairings
    // keep the id from the table.
    if (next_select.winner_character == 5 && next_select.loser_character == 5) {
        if (q == 0x5e) q = 118;
        if (q == 0x5d) q = 117;
    }
    winner_quote = q;
}

// Step 0 passes one frame, step 1 builds the screen in a single call and jumps to step 5, and from
// there continue_panel_step(false) does the work.
void continue_style1_step() {
    switch (game_flow.step) {
    case 0: game_flow.step = 1; break;
    case 1:
        sound_request(128, 0, 0);
        scene_reset();
        text_layer_clear();
        screen_layers_reset(1);
        run_screen_words[0] = 17;
        scroll_words_clear();
        bg2_scroll.set_y_px(32);
        skip_flag = 0;
        music_request(1, kContinueMusic);
        // A draw by timeout has no winner to keep, so both sides lose their panel; otherwise just
        // the loser's goes.
        if (match_state.draw_timeout) {
            fighters[0].panel_active = fighters[1].panel_active = 0;
        } else {
            fighters[next_select.loser_side & 1].panel_active = 0;
        }
        // Has to be set before step 5, where the panel step tests continue_sides against this
        // side's bit.
        continuing_side = next_select.loser_side & 1;
        // Written before the offer is tested, because the game over branch below replaces it with
        // step 0 of phase 5.
        game_flow.step = 5;
        if (!continue_offered) {
            game_flow.phase = kGameOverPhase;
            game_flow.step = game_flow.sub_step = 0;
            // The phase and steps are stored before this call, so whatever challenger_check()
            // changes in them stands. The continue-over flag goes up when it returns zero.
            if (!challenger_check()) continue_over = 1;
        }
        break;
    case 2:
    case 3:
    // Step 1 jumps past these steps; entered at one of them, the screen counts up a frame at a
    // time to step 5.
    case 4: ++game_flow.step; break;
    default: continue_panel_step(false); break;
    }
    // Reached from every step, so the scene is drawn on the set-up frame and on the game over
    // frame too.
    frame_draw_scene();
}

void all_clear_step() { ending_start(); }

}  // namespace galvo
