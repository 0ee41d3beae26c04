// GALVO's step after a round: versus play by its own rules, a special stage
// straight to the match end, else two rounds win, three rounds make the
// fourth final and a fourth draw ends the match.
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/pending_g-video.h"

namespace galvo {
namespace {

// A fourth drawn round in arcade play: the player goes to the continue screen.
void arcade_draw_timeout() {
    MatchState& m = match_state;
    m.draw_timeout = 1;
    const int32_t human = side_is_player(0) ? 0 : 1;
    m.continue_side = static_cast<uint8_t>(human);
    m.continue_character = fighters[human].character;
    m.continue_colour = fighters[human].colour;
    m.winner_side = 1;
    m.loser_side = 0;
    selection_clear(0);
    selection_clear(1);
    continue_start();
}

}  // namespace

void round_result_next() {
    if (play_kind == 1) {
        versus_progress();
        return;
    }
    if (run_state.special_stage) {
        palette_fade_out(1);
        game_flow.step = static_cast<uint16_t>(game_flow.step + 2);
        ++run_state.special_index;
        return;
    }
    const int32_t played = match_state.round_index;
    if (played == 3) match_state.final_round = 1;
    if (round_work.round_winner == -1) {
        if (played != 4) {
            next_round_or_final();
        } else if (play_kind == 0) {
            arcade_draw_timeout();
        } else {
            match_lost(1, 0, 2);
        }
    } else if (fighters[0].rounds_won >= 2) {
        arcade_match_won(0, 1);
        match_lost(1, 0, 2);
    } else if (fighters[1].rounds_won >= 2) {
        arcade_match_won(1, 0);
        match_lost(0, 1, 1);
    } else {
        next_round_or_final();
    }
}

}  // namespace galvo
