// GALVO's layouts of the arcade select and the next-opponent screen (the
// objects of their pictures) and the select's wait rule.
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/scripts/spawn_lists.h"

namespace galvo {

namespace {

// A beaten mark for every entry of the working order (the first `entries`)
// that is -1: the mark of the character at that place of the kept order.
void beaten_marks(int entries) {
    for (int i = 0; i < entries; ++i)
        if (run_state.order_area.work[i] == -1)
            spawn_with(kBeatenMark, static_cast<uint8_t>(run_state.order_area.kept[i]));
}

}  // namespace

void select_layout_spawn() {
    effect_spawn_list(kSelectList.data());
    spawn_with(kSelectBoard, 0);
    if (join_request == 1 && fighters[1].pad_driven) spawn_with(kJoinPortrait[0], fighters[0].character);
    if (join_request == 2 && fighters[0].pad_driven) spawn_with(kJoinPortrait[1], fighters[1].character);
    if (!demo_flag && opponent_marks) beaten_marks(kOrderEntries);
}

void next_opponent_layout_spawn() {
    effect_spawn_list(kNextOpponentList.data());
    for (int s = 0; s < 2; ++s) {
        if (!fighters[s].pad_driven) continue;
        spawn_with(kSideFrame[s], fighters[s].character);
        spawn_with(kSidePortrait[s], fighters[s].character);
    }
    spawn_with(kSelectBoard, 0);
    beaten_marks(12);
    if (run_state.order_area.work[10] == -1) spawn_with(kFinalOpponent, 0);
}

void select_wait_step(int16_t frames) {
    if (select_state.intro_signal == 0) return;
    select_state.sub_step = 2;
    select_state.wait = frames;
}

}  // namespace galvo
