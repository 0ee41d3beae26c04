// The match end (round step 9): the run's next stage or the all clear, then
// the winner screen (style 0) or the next match (style 1).
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/save/system_update.h"

namespace galvo {

uint8_t ending_started = 0;

namespace {

constexpr int kAllClearPhase = 3;
constexpr int32_t kContinueScreenFile = 3;

bool style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }
bool both_players() { return fighters[0].pad_driven && fighters[1].pad_driven; }

void next_stage() {
    skip_flag = 0;
    // Stored first, because the all clear below puts it back to 0 for its own phase.
    game_flow.sub_step = 1;
    // The position in the stage order moves on after a normal stage without two pad-driven sides;
    // a special stage or a match between two players leaves it.
    if (!run_state.special_stage && !both_players()) {
        ++run_state.order_position;
        cpu_level_relief();
    }
    // Runs after the position has moved, and the result is tested for the end of the order right
    // below.
    stage_next();
    if (run_state.stage != kOrderEnd) return;
    game_flow.phase = kAllClearPhase;
    game_flow.step = game_flow.sub_step = game_flow.detail = 0;
    // Side 0 is taken if it is pad driven, otherwise side 1, so side 0 also wins when both are.
    clearing_side = fighters[0].pad_driven ? 0 : 1;
    clearing_character = fighters[clearing_side].character;
    text_layer_clear();
    ending_flag = 1;
    all_clear_flag = 1;
    fighters[0].panel_active = fighters[1].panel_active = 0;
    // Lowered for each all clear, so a flag left from an earlier run does not make this ending
    // look begun.
    ending_started = 0;
}

}  // namespace

// Sub-step 0 waits for the fade and picks the stage, 1 loads the winner screen's file for style 0,
// and later ones run that screen or, in style 1, go straight to the next match.
void match_end_step() {
    skip_button_latch();
    switch (game_flow.sub_step) {
    case 0:
        // The scene is still drawn while this fade runs; sub-step 1 returns without drawing.
        if (palette_fade_running) {
            frame_draw_scene();
            return;
        }
        next_stage();
        frame_draw_scene();
        return;
    case 1:
        if (palette_fade_running) return;
        game_flow.sub_step = 2;
        game_flow.detail = 0;
        if (!style1() && !ending_flag) {
            screen_file_load(kContinueScreenFile);
            sound_bank_refresh2();
        }
        return;
    default:
        // Everything below is style 1.
        if (!style1()) return winner_screen_steps();
        sound_request(128, 0, 0);
        // Back to step 0 with the scene reset, for the next match.
        game_flow.step = 0;
        game_flow.sub_step = 0;
        skip_flag = 0;
        scene_reset();
        if (play_kind == kPlayArcade) shell_request_save_scene();
        return;
    }
}

}  // namespace galvo
