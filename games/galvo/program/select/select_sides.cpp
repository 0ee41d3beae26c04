// GALVO's side rules of the arcade select: the join of a side (both sides
// may start on one character, a late joiner moves on past the other's), the
// side's step, the clear mark and the redraw of a side's caption.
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
constexpr uint8_t kFontFlags = 0x1D;  // page (832, 256)
constexpr uint8_t kCaptionAttribute[2] = {0x2E, 0x2F};
constexpr int32_t kEventSixth = 2, kEventAll = 3;

void side_plays(FighterRecord& f) {
    f.pad_driven = 1;
    f.panel_active = 2;
}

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
        if (b.pad_driven) b.character = kDefaultCharacter[1], b.colour = 0;
        if (a.pad_driven) a.character = kDefaultCharacter[0], a.colour = 0;
        if ((active_sides & 3) == 3) {
            score_add_bonus(0, 0);
            score_add_bonus(1, 0);
        }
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
        side_plays(a);
        side_plays(b);
        break;
    default: {
        FighterRecord& f = fighters[(request & 3) - 1];
        const bool keep = f.continued != 0;
        f.continued = 0;
        place(f, keep, late);
        side_plays(f);
        select_state.joined_mask = request & 3;
        break;
    }
    }
}

void arcade_side_step(FighterRecord& side) {
    SelectState& s = select_state;
    if (s.input_delay != 0 || side.select_done) return;
    if (side.select_confirm_wait > 0) {
        if (--side.select_confirm_wait == 0) {
            chosen_character_spawn(side);
            side.select_done = 1;
        }
        return;
    }
    select_grid_cursor(side);
    if (s.hold == 0) {
        if (demo_flag) {
            side.auto_mark = 1;
        } else if (s.late_join) {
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

void character_clear_mark(int32_t character) {
    if (demo_flag || character < 0 || character >= 12) return;
    cleared_character_mask = uint16_t(cleared_character_mask | 1u << character);
    int marked = 0;
    for (uint16_t m = cleared_character_mask; m != 0; m &= uint16_t(m - 1)) ++marked;
    if (marked > 11) {
        score_event_hook(kEventAll, 0);
    } else if (marked > 5) {
        score_event_hook(kEventSixth, 0);
    }
}

void select_icons_draw(FighterRecord& side) {
    if (side.shown_character == side.character && side.shown_colour == side.colour) return;
    const int s = side.side & 1;
    char text[] = "1P 00";
    text[0] = char('1' + s);
    text[3] = char('0' + side.character / 10);
    text[4] = char('0' + side.character % 10);
    text_put_at(s == 0 ? 32 : 272, 40, &text_entries[kSideCaptionEntry + kSideCaptionEntries * s], kSideCaptionEntries,
                kFontFlags, kCaptionAttribute[side.colour & 1], text, 8);
    side.shown_character = side.character;
    side.shown_colour = side.colour;
}

}  // namespace galvo
