// The first edition's layouts of the arcade select and the next-opponent
// screen and its select wait rule. The beaten marks come from the run's
// beaten list (one byte per character) rather than from the order's struck
// entries, and the wait ends only on a negative signal (255: the screen's
// objects are done), where a raised 1 still waits.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/scripts/spawn_lists.h"

namespace galvo {

namespace {

// A grey plate for every character the run's beaten list marks.
void beaten_list_marks() {
    for (int c = 0; c < kCharacters; ++c)
        if (run_state.beaten[c]) spawn_variant(kBeatenMark, static_cast<uint8_t>(c), 0);
}

// The screen's base picture: the markers, the sides' cursors and portraits.
void base_picture(uint8_t marker_sub_type, bool playing_sides_only) {
    for (int loc = 0; loc < kMapLocations; ++loc) spawn_variant(kLocationMarker, marker_sub_type, int8_t(loc));
    for (int s = 0; s < 2; ++s) {
        if (playing_sides_only && !fighters[s].pad_driven) continue;
        spawn_variant(kSideCursor[s], uint8_t(s), 0);
        spawn_variant(kSidePortrait[s], uint8_t(s), 1);
    }
}

}  // namespace

void select_layout_spawn() {
    base_picture(0, false);
    for (int loc = 0; loc < kMapLocations; ++loc) spawn_variant(kNamePlate, uint8_t(loc), 0);
    // A join beside a side already playing shows the playing side's portrait.
    if (join_request == 1 && fighters[1].pad_driven) spawn_variant(kJoinPortrait[1], 1, 1);
    if (join_request == 2 && fighters[0].pad_driven) spawn_variant(kJoinPortrait[0], 0, 0);
    if (!demo_flag && opponent_marks) beaten_list_marks();
}

void next_opponent_layout_spawn() {
    base_picture(1, true);
    beaten_list_marks();
    // The bosses' turn (the order's eleventh entry struck): the boss's plate.
    if (run_state.order_area.work[10] < 0) spawn_variant(kNamePlate, kFinalOpponentPlate, 0);
}

void select_wait_step(int16_t frames) {
    // The screen's signal, or the travelling marker's arrival (a negative
    // flow signal).
    if (static_cast<int8_t>(select_state.intro_signal) >= 0 && flow_signal >= 0) return;
    select_state.sub_step = 2;
    select_state.wait = frames;
}

}  // namespace galvo
