// The entry into the ending that every edition's `ending_start` runs: the
// first frame's files, clear marks, events and hand-over, every frame the
// ending.
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "shell/save/play_recorder.h"

namespace galvo {

namespace {

void mark(int which, uint8_t c) { clear_marks[which] = uint16_t(clear_marks[which] | 1u << c); }

void report(int32_t event) {
    if (event >= 0) score_event_hook(event, 0);
}

}  // namespace

void ending_start_with(ClearRecord (*rules)()) {
    if (!ending_started) {
        ending_started = 1;
        screen_file_load(5);
        screen_file_load(6);
        const uint8_t c = clearing_character % 12;
        const ClearRecord r = rules();
        mark(0, c);
        report(r.cleared_events[0]);
        report(r.cleared_events[1]);
        if (r.second) {
            mark(1, c);
            report(r.second_event);
        }
        if (r.third) {
            mark(2, c);
            report(r.third_event);
        }
        recorder_note_game_end();
        clear_marks_store(r.edition);
        ending_character = c;
        // The closing picture's fighter: side 1's record when side 1 cleared.
        ending_state.second_side = clearing_side == 1 ? 1 : 0;
        if (no_player) ending_join_flag = 1;
        ending_flow_state.open = 0;
        run_complete = 1;
        ending_text_stop();
    }
    ending_frame();
}

}  // namespace galvo
