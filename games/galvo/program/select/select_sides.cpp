// GALVO's side rules of the arcade select: the join of a side (both sides
// may start on one character, a late joiner moves on past the other's), the
// side's step over the 2 x 6 grid and the clear mark's events (6 and 12
// characters).
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace {

constexpr uint8_t kDefaultCharacter[2] = {0, 4};
constexpr int32_t kEventSixth = 2, kEventAll = 3;

// The side's start: its last character when `keep`, else its default; a
// late joiner's start equal to the other side's moves on by one within 0-7.
void place(FighterRecord& f, bool keep, bool late) {
    uint8_t c = keep && f.last_character < 12 ? f.last_character : kDefaultCharacter[f.side & 1];
    if (late && c == f.opponent->character) c = uint8_t((c + 1) & 7);
    f.character = c;
    f.colour = 0;
}

}  // namespace

void select_join(uint8_t request, bool late) {
    FighterRecord& a = fighters[0];
    FighterRecord& b = fighters[1];
    switch (request & 3) {
    case 0:
        select_join_none(kDefaultCharacter);
        break;
    case 3:
        if (a.continued && b.continued) {
            place(a, true, false);
            place(b, true, false);
            select_state.joined_mask = 1;
        } else {
            place(a, a.continued != 0, late);
            place(b, b.continued != 0, late);
        }
        select_side_plays(a);
        select_side_plays(b);
        break;
    default: {
        FighterRecord& f = fighters[(request & 3) - 1];
        const bool keep = f.continued != 0;
        f.continued = 0;
        place(f, keep, late);
        select_side_plays(f);
        select_state.joined_mask = request & 3;
        break;
    }
    }
}

void arcade_side_step(FighterRecord& side) { arcade_side_step_with(side, select_grid_cursor); }

uint8_t select_side_reset_character(const FighterRecord&) { return 0; }

void character_clear_mark(int32_t character) {
    character_clear_mark_with(character, {11, kEventAll, 5, kEventSixth});
}

}  // namespace galvo
