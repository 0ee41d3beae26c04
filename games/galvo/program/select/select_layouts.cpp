// GALVO's layouts of the arcade select and the next-opponent screen (the
// objects of their pictures) and the select's wait rule.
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

// A grey plate for every entry of the working order (the first `entries`)
// that is -1: the plate of the character at that place of the kept order.
void beaten_marks(int entries) {
    for (int i = 0; i < entries; ++i)
        if (run_state.order_area.work[i] == -1)
            spawn_variant(kBeatenMark, static_cast<uint8_t>(run_state.order_area.kept[i] % kMapLocations), 0);
}

// The map's twelve location markers (sub-type 0 on the select, 1 on the map).
void location_markers(uint8_t sub_type) {
    for (int loc = 0; loc < kMapLocations; ++loc) spawn_variant(kLocationMarker, sub_type, int8_t(loc));
}

}  // namespace

void select_layout_spawn() {
    location_markers(0);
    for (int s = 0; s < 2; ++s) {
        spawn_variant(kSideCursor[s], uint8_t(s), 0);
        spawn_variant(kSidePortrait[s], uint8_t(s), 1);
    }
    for (int loc = 0; loc < kMapLocations; ++loc) spawn_variant(kNamePlate, uint8_t(loc), 0);
    if (join_request == 1 && fighters[1].pad_driven) spawn_variant(kJoinPortrait[0], 0, 0);
    if (join_request == 2 && fighters[0].pad_driven) spawn_variant(kJoinPortrait[1], 1, 1);
    if (!demo_flag && opponent_marks) beaten_marks(kOrderEntries);
}

void next_opponent_layout_spawn() {
    location_markers(1);
    for (int s = 0; s < 2; ++s) {
        if (!fighters[s].pad_driven) continue;
        spawn_variant(kSideCursor[s], uint8_t(s), 0);
        spawn_variant(kSidePortrait[s], uint8_t(s), 1);
    }
    beaten_marks(12);
    if (run_state.order_area.work[10] == -1) spawn_variant(kNamePlate, kFinalOpponentPlate, 0);
}

void select_wait_step(int16_t frames) {
    // The intro's signal: raised by the flow itself, or the travelling
    // marker's arrival (a negative flow signal).
    if (select_state.intro_signal == 0 && flow_signal >= 0) return;
    select_state.sub_step = 2;
    select_state.wait = frames;
}

}  // namespace galvo
