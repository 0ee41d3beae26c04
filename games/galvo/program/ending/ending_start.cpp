// GALVO's entry into the ending from the all clear: on its first frame the
// ending's files (screen files 5 and 6), the clear marks with their events,
// the recorder's game end, the marks into the option block, the ending's
// character, the closing picture's side and the join flag, and the text
// stopped; every frame the ending.
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/pending_f-record.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "shell/save/play_recorder.h"

namespace galvo {

namespace {
constexpr int32_t kEventCleared = 0, kEventNoLoss = 1, kEventEnding = 7;
}  // namespace

void ending_start() {
    if (!ending_started) {
        ending_started = 1;
        screen_file_load(5);
        screen_file_load(6);
        const uint8_t c = clearing_character % 12;
        clear_marks[0] = uint16_t(clear_marks[0] | 1u << c);
        score_event_hook(kEventCleared, 0);
        score_event_hook(kEventEnding, 0);
        if (!no_player) {
            clear_marks[1] = uint16_t(clear_marks[1] | 1u << c);
            if (!match_state.round_lost) {
                clear_marks[2] = uint16_t(clear_marks[2] | 1u << c);
                score_event_hook(kEventNoLoss, 0);
            }
        }
        recorder_note_game_end();
        clear_marks_store();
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
