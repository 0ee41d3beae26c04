// What the scores, the text writers and the round judgement call of engine
// parts that are not in the tree yet, with the names and arguments those parts
// give them, and minimal stand-ins (pending_f-score.cpp) that let the callers
// run and be watched. Each goes when its owner lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"  // attract_flag, active_sides
#include "games/galvo/engine/select/select_screens.h"  // opponent_mark_beaten, next_select
#include "games/galvo/engine/pending_f-run.h"  // players_byte, run_last_stage

namespace galvo {


// Game modes: versus rounds to win (1-3). Training's dummy action is the
// fight task's (fight/training.h), as is its round-end display flag.
extern uint8_t rounds_to_win;

// Battle engine: the cleared caption (the special stages' flag and counts are
// battle/bonus/bonus.h's; the hit feedback is the vitality update's
// `hit_feedback`; the status display's hidden flag and its high-score caption
// are the status display's, battle/panels/panels.h).
void cleared_caption_show();

// Game sound: a sound through the second entry.
void sound_play_forward(int32_t source, int32_t code, int32_t side);

// The select's beaten marks and the bytes the match end hands the next
// select are the select's (select/select_screens.h).

// Draw lists: the background ordering tables' clear and the redraw of the
// draw lists.
void bg_ot_clear();
void draw_lists_redraw();

// Shell play recorder: the two counters of a wireless game.
void recorder_count_perfect();
void recorder_count_straight_win();

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int perfect_counts, straight_counts;
extern int captions_shown;
extern int forward_sounds, last_forward_sound;
}  // namespace pending

}  // namespace galvo
