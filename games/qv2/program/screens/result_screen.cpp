// The first edition's hold of the between-match screen: the winner's
// message shown, the screen's timer counted down; at 1 the fade to the next
// detail starts with the skip flag cleared; a challenger ends the hold at
// once (the message cleared, no objects run, nothing drawn); else the
// objects run and the frame is drawn unless the skip latch holds it.
// A join on the winning side while that side is not in play (a person
// taking the computer's place) first takes the other side out of play and
// makes the winning side the continuing one, as the continue screen does.
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/continue_texts.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/save/play_recorder.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {
constexpr int16_t kRecordFrame = 5;

// The join byte holds the winning side's bit and that side is not in play:
// the losing side leaves play, the winner's side continues.
void winner_side_join() {
    const int winner = next_select.winner_side & 1;
    if (!(join_request & (winner + 1)) || fighters[winner].panel_active) return;
    fighters[1 - winner].panel_active = 0;
    continuing_side = uint8_t(winner);
}
}  // namespace

void result_screen_step() {
    message_typewriter(win_quote_script(winner_quote), 1);
    if (message_state.done) skip_button_latch();
    int16_t& timer = game_flow.timers[3];
    if (net_session_active() && timer == kRecordFrame) recorder_count_total();
    if (timer <= 1) {
        skip_flag = 0;
        ++game_flow.detail;
        palette_fade_out(1);
        return;
    }
    --timer;
    winner_side_join();
    if (challenger_check()) {
        text_layer_clear();
        return;
    }
    draw_lists_reset();
    effects_run();
    if (!skip_flag) frame_draw_scene();
}

}  // namespace galvo
