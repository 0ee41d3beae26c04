// The port layer's own cells: the frame loop's requests and session state,
// the quit memo, the saved-top-score mark and the counters a play session
// clears. Module-global, zero at load unless said.
#pragma once
#include <cstdint>

namespace pellam {

// 1 = leave the current run of the frame loop and reset the game.
extern int32_t reset_request;
// 0 none; 1 a one-console game is being started; 2 a wireless game.
extern uint8_t session_state;
// Memo of the quit-request handling (pad_read); 3 after start-up.
extern int32_t quit_memo;
// 1 = the top score has been copied into the option block; a reset then
// keeps the in-game tables.
extern int32_t top_score_saved_mark;
// Code-9 effects counted in play, and items taken; cleared per session.
extern uint8_t hit_count;
extern uint8_t items_taken;

}  // namespace pellam
