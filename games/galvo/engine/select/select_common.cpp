// What the three selects share: the select record, the colour rules, a
// side's choose, the beaten opponents' marks and the objects of a choice.
#include <new>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

// The select state lives in the bytes of screen_phase, so it must fit there and need no more than
// 4-byte alignment. Code that writes screen_phase during a select overwrites this state.
static_assert(sizeof(SelectState) <= sizeof screen_phase && alignof(SelectState) <= 4);
SelectState& select_state = *std::launder(reinterpret_cast<SelectState*>(screen_phase));
uint8_t select_finished;
uint8_t arcade_select_lists[2][16];
// One bit per character, bits 0 to 11.
uint16_t cleared_character_mask;
NextSelect next_select;

namespace {

constexpr int32_t kChooseSound = 34;

bool plays_or_joined(const FighterRecord& f) { return f.pad_driven != 0 || f.joined != 0; }

}  // namespace

// Moves the side to colour 1 only when the opponent has already chosen the same character in
// colour 0; otherwise its colour stays as it was.
void colour_rule_normal(FighterRecord& side) {
    const FighterRecord& other = *side.opponent;
    if (plays_or_joined(other) && other.character == side.character && (other.chosen != 0 || other.select_done != 0) &&
        other.colour == 0)
        side.colour = 1;
}

void colour_rule_alternate(FighterRecord& side) {
    const FighterRecord& other = *side.opponent;
    // Against the same character the side takes the colour the opponent does not have, 0 becoming
    // 1 and 1 becoming 0, even before the opponent has chosen. Otherwise it takes colour 1.
    side.colour = plays_or_joined(other) && other.character == side.character ? uint8_t(other.colour == 0) : 1;
}

void side_choose(FighterRecord& side, bool alternate) {
    if (alternate) colour_rule_alternate(side);
    // Also runs after the alternate rule without undoing it: it acts only when the opponent has
    // colour 0, and there the alternate rule has already given 1.
    colour_rule_normal(side);
    side.chosen = 1;
    sound_request(kChooseSound, 0, 0);
    if (select_state.joined_mask & (1u << (side.side & 1))) select_state.last_choice = side.character;
    character_clear_mark(side.character);
    side.select_confirm_wait = kConfirmFrames;
    // Only the first choice settles the stage order. game_pick is stored before the order is
    // picked, and the flag keeps the second side's choice from picking again.
    if (!stage_order_taken) {
        select_state.game_pick = side.character;
        stage_order_pick();
        stage_order_taken = 1;
        opponent_marks = 1;
    }
}

// Replaces the first matching entry with -1 instead of removing it, so the later opponents keep
// their places: 3, 5, 8 with 5 beaten becomes 3, -1, 8. Only the arcade keeps such a list.
void opponent_mark_beaten(int32_t character) {
    if (play_kind != kPlayArcade) return;
    for (int16_t& e : run_state.order_area.work) {
        if (e == kOrderEnd) return;
        if (e == character) {
            e = -1;
            return;
        }
    }
}

void map_flight_spawn(int32_t departure, int32_t destination) {
    // Reset before the spawn, so an arrival left over from an earlier flight is not taken for this
    // one's.
    flow_signal = 0;
    if (EffectObject* o = spawn_variant(kMapFlight, 0, 0)) {
        EffectFields& f = effect_fields(o);
        f.work[0] = static_cast<uint8_t>(departure % kMapLocations);
        f.work[1] = static_cast<uint8_t>(destination % kMapLocations);
    }
}

// The arguments change places: the flight departs from the character and ends at the stage.
void stage_intro_spawn(int32_t stage, int32_t character) { map_flight_spawn(character, stage); }

void chosen_character_spawn(const FighterRecord& side) {
    spawn_variant(kChosenCharacter[side.side & 1], 1, int8_t(side.side & 1));
}

// The arcade form of a side's choosing, with the cursor supplied by the caller. During the confirm
// wait it returns early, so neither the cursor nor the icons are touched.
void arcade_side_step_with(FighterRecord& side, void (*cursor)(FighterRecord&)) {
    SelectState& s = select_state;
    if (s.input_delay != 0 || side.select_done) return;
    if (side.select_confirm_wait > 0) {
        if (--side.select_confirm_wait == 0) {
            chosen_character_spawn(side);
            side.select_done = 1;
        }
        return;
    }
    cursor(side);
    if (s.hold == 0) {
        if (demo_flag) {
            side.auto_mark = 1;
        } else if (s.late_join) {
            // The late-join count is shared: each side that gets this far takes one from it, and
            // it stands still while hold is set.
            --s.late_join;
            side.auto_mark = 1;
        } else {
            side.auto_mark = 0;
        }
    }
    const uint16_t n = side.buttons_new;
    if (n & kPadAltChoose) {
        side_choose(side, true);
    } else if (n & kPadChoose) {
        side_choose(side, false);
    }
    select_icons_draw(side);
}

void character_clear_mark_with(int32_t character, ClearMarkEvents events) {
    // The demo earns no marks, and numbers outside 0 to 11 never reach the mask.
    if (demo_flag || character < 0 || character >= 12) return;
    cleared_character_mask = uint16_t(cleared_character_mask | 1u << character);
    int marked = 0;
    // m & (m - 1) drops the lowest set bit, so the loop turns once per marked character: 1010
    // becomes 1000, then 0, which counts 2.
    for (uint16_t m = cleared_character_mask; m != 0; m &= uint16_t(m - 1)) ++marked;
    // The higher limit is tested first, so one call sends at most one event. Both limits must be
    // exceeded, not just reached.
    if (marked > events.all_above) {
        score_event_hook(events.all_event, 0);
    } else if (marked > events.some_above) {
        score_event_hook(events.some_event, 0);
    }
}

void select_join_none(const uint8_t defaults[2]) {
    FighterRecord& a = fighters[0];
    FighterRecord& b = fighters[1];
    // Only sides with a pad go back to their default character and colour 0; the other side keeps
    // what it has.
    if (b.pad_driven) b.character = defaults[1], b.colour = 0;
    if (a.pad_driven) a.character = defaults[0], a.colour = 0;
    if ((active_sides & 3) == 3) {
        score_add_bonus(0, 0);
        score_add_bonus(1, 0);
    }
}

void select_side_plays(FighterRecord& f) {
    f.pad_driven = 1;
    f.panel_active = 2;
}

}  // namespace galvo
