// The first edition's entry into the ending from the all clear: the engine's
// entry (ending_start_with) with this edition's clear record: mark A (the
// ending seen) with events 0 and 5, mark B (seen without a continue) with
// event 1, mark C (without a continue and without a round lost to the
// computer). The ending's values: 300 frames before the hold's fade and
// the continue text when the run used a continue (as the clear record saw
// it, before the recorder's game end); none of the shared ending's object
// types of characters 8 to 11 (75, 78, 115, 116), which no playable
// character of the edition reaches; the walk-in waiter walks after 1 frame,
// the walkers' and walk-ins' colours wait for the frame's upload, the
// second walker's colours go to row 121, the riser draws on layer 4, and the
// first scene's scroll lifts layer 2 with layer 1 (to 256 at its end); the
// credits' fights play track 17 on stages shown as the credit scenes show
// theirs (credit_slot_show), each fighter of the pair with its fighter
// object; the opening picture of character 0's ending set up by the
// ending's screen set-up (ending_screen_setup).
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/qv2/program/ending/credit_scenes.h"
#include "games/qv2/program/ending/fighter_object.h"
#include "games/qv2/program/startup/edition_start.h"
#include "shell/save/play_recorder.h"

namespace galvo {

namespace {

constexpr int32_t kEventCleared = 0, kEventEnding = 5, kEventNoContinue = 1;
constexpr int32_t kCreditsFightMusic = 17;
// The sprite rows from 112 on: the second walker's colours in the sprites'
// row 9 (GALVO's 14, 126), the riser on layer 4 (GALVO's 6).
constexpr int16_t kSecondWalkerRow = 112 + 9;
constexpr uint8_t kRiserLayer = 4;

// The run used a continue: noted by the clear record on the ending's first
// frame.
bool run_continued = false;

bool continue_used() { return run_continued; }

ClearRecord qz3_clear() {
    PlayRecorderRef recorder;
    const bool no_continue = recorder->continues == 0;
    run_continued = !no_continue;
    return {qv2::kQz3Edition, no_continue, no_continue && !match_state.round_lost, {kEventCleared, kEventEnding}, kEventNoContinue, -1};
}

}  // namespace

void ending_start() { ending_start_with(qz3_clear); }

const EndingForm& ending_form() {
    static const EndingForm kForm = {300, continue_used, false, 1, false, true, kCreditsFightMusic, kSecondWalkerRow, kRiserLayer,
                                     ending_fighter_object, false, credit_slot_show,
                                     fighter_objects_spawn, fighter_objects_run, ending_screen_setup};
    return kForm;
}

}  // namespace galvo
