// The versus screen before a match's first round (round step 2), in the two
// screen styles.
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/engine/select/select_data.h"

namespace galvo {

// Set to 1 once the closing fade has ended; nothing in versus_screen_step clears it.
uint8_t versus_finished;

namespace {

constexpr int16_t kShowFrames = 240;
constexpr uint16_t kAttackBits = 0x00FC;
constexpr uint8_t kFontFlags = 0x1D;
// The names' x of each character (style 1).
constexpr int16_t kNameX[12] = {136, 136, 128, 136, 128, 136, 128, 128, 136, 128, 136, 128};

bool style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }

void style1_extras() {
    text_layer_put(kVersusCaption.data(), 1);
    for (int s = 0; s < 2; ++s) {
        char name[] = "C00";
        // Two digits are kept, so character 7 reads "C07".
        name[1] = char('0' + fighters[s].character / 10 % 10);
        name[2] = char('0' + fighters[s].character % 10);
        // Each side has its own eight text entries, 210 to 217 and 218 to 225. The remainder keeps
        // the x lookup inside the 12-entry table.
        text_put_at(kNameX[fighters[s].character % 12], s == 0 ? 184 : 120, &text_entries[210 + 8 * s], 8, kFontFlags,
                    0x2E, name, 8);
    }
    bg2_scroll.set_x_px(0);
    bg2_scroll.set_y_px(32);
    palette_copy(&source_palettes[8 * kPaletteSetColours], kSelectCommonColours.data(), 192);
    palette_upload_all();
    ++palette_dirty_count;
}

}  // namespace

void match_rounds_clear() {
    match_state.round_index = 0;
    match_state.final_round = 0;
    match_state.draw_timeout = 0;
    fighters[0].rounds_won = fighters[1].rounds_won = 0;
}

void versus_screen_step() {
    skip_button_latch();
    switch (game_flow.sub_step) {
    case 0:
        match_rounds_clear();
        versus_screen_init();
        // Runs after the set-up so that its scroll position and colours are the last ones written.
        if (style1()) style1_extras();
        return;
    case 1:
        // Layer 2 slides one pixel a call until timers[3] runs out; versus_screen_init_with loads
        // 10, which makes ten pixels.
        bg2_scroll.set_x_px(bg2_scroll.x_px() + 1);
        if (--game_flow.timers[3] <= 0) {
            game_flow.sub_step = 2;
            game_flow.timers[3] = kShowFrames;
        }
        break;
    case 2: {
        const bool held = style1() && ((fighters[0].buttons | fighters[1].buttons) & kAttackBits) != 0;
        // In style 1 an attack button held on either side doubles the countdown, so the 240 frames
        // pass in 120 calls.
        game_flow.timers[3] = int16_t(game_flow.timers[3] - (held ? 2 : 1));
        if (game_flow.timers[3] <= 0) {
            game_flow.sub_step = 3;
            palette_fade_out(1);
        }
        // Checked on every call of this sub-step, the one that starts the fade included.
        challenger_check();
        break;
    }
    default:
        // While the fade runs the step returns here, so neither the effects nor the scene are run.
        if (palette_fade_running) return;
        if (style1()) bg_lists_clear();
        // Back to 0 so that the next versus screen starts from its set-up.
        game_flow.sub_step = 0;
        versus_finished = 1;
        skip_flag = 0;
        return;
    }
    // The timers above have already moved on; a skip drops only this call's effects and drawing.
    if (skip_flag) return;
    effects_run();
    frame_draw_scene();
}

}  // namespace galvo
