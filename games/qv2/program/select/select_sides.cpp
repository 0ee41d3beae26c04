// The first edition's side rules of the arcade select: a join never leaves
// both sides on one character, a side steps over the 2 x 4 grid with edges
// that hold, and the clear mark reports its events at 2 and 4 characters.
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/qv2/program/select/select_cursors.h"

namespace galvo {

namespace {

constexpr uint8_t kPlayable = 8;
constexpr uint8_t kDefaultCharacter[2] = {0, 4};
constexpr int32_t kEventSecond = 2, kEventFourth = 3;

// A kept character past the eight playable ones is none.
bool keeps(const FighterRecord& f) { return f.continued != 0 && f.last_character < kPlayable; }

// The side's start: its kept character when it asked for it, else its
// default; moved on by one within 0-7 when it is `taken`.
void place(FighterRecord& f, bool keep, int taken) {
    uint8_t c = keep ? f.last_character : kDefaultCharacter[f.side & 1];
    if (c == taken) c = uint8_t((c + 1) % kPlayable);
    f.character = c;
    f.colour = 0;
}

}  // namespace

void select_join(uint8_t request, bool) {
    FighterRecord& a = fighters[0];
    FighterRecord& b = fighters[1];
    switch (request & 3) {
    case 0:
        select_join_none(kDefaultCharacter);
        break;
    case 3: {
        // The side that asked keeps its character (side 0 when both asked);
        // the other starts on its default or kept one, moved past the first.
        const bool first_is_b = !keeps(a) && keeps(b);
        FighterRecord& first = first_is_b ? b : a;
        FighterRecord& second = first_is_b ? a : b;
        if (keeps(a) && keeps(b)) select_state.joined_mask = 1;
        place(first, keeps(first), -1);
        place(second, keeps(second), first.character);
        select_side_plays(a);
        select_side_plays(b);
        break;
    }
    default: {
        FighterRecord& f = fighters[(request & 3) - 1];
        const bool keep = keeps(f);
        f.continued = 0;
        place(f, keep, f.opponent->character);
        select_side_plays(f);
        select_state.joined_mask = request & 3;
        break;
    }
    }
}

// The grid select's side: the 2 x 4 grid for a pad-driven side, the 2 x 6
// grid with the bosses for the side the player's pad chooses for; the 48
// frames' hold after the confirm counts down; the clock's end chooses.
void select_side_step(FighterRecord& side, const FighterRecord& pad) {
    select_side_step_with(side, pad, {select_grid_cursor, select_grid_cursor_boss, true, true});
}

void arcade_side_step(FighterRecord& side) { arcade_side_step_with(side, versus_grid_cursor); }

// A reset side starts on character 0, or on 4 when the computer steers it
// and the other side holds character 0.
uint8_t select_side_reset_character(const FighterRecord& side) {
    const FighterRecord& other = &side == &fighters[0] ? fighters[1] : fighters[0];
    return !side.pad_driven && other.character == 0 ? 4 : 0;
}

void character_clear_mark(int32_t character) {
    character_clear_mark_with(character, {3, kEventFourth, 1, kEventSecond});
}

}  // namespace galvo
