// The normal and special move actions: the character's routines run the
// move; these keep the cancel window and the round's end.
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/states/state_frames.h"

namespace galvo {

using states::current;

namespace {
constexpr uint16_t kSpecialRoundEndStage = 13;
constexpr uint8_t kSpecialRoundEndCharacter = 10;
}  // namespace

void normal_move_step() {
    FighterRecord& f = current();
    if (f.pad_driven && states::non_qz3() && f.hit_stop == 0 && f.cancel_window > 0) --f.cancel_window;
    f.attacking = 1;
    normal_attack(f.side, 1, &f);
}

void special_move_step() {
    FighterRecord& f = current();
    if (!f.pad_driven) return;  // the computer never runs a special move here
    if (states::non_qz3()) f.cancel_window = 0;
    special_move();
    if (run_state.special_stage && run_state.stage == kSpecialRoundEndStage &&
        f.character == kSpecialRoundEndCharacter && states::round_decided())
        round_end_enter();
}

}  // namespace galvo
