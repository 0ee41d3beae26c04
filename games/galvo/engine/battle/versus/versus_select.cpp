// The versus select's grid: the cursor with its rules editions at the grid's
// ends, the confirm test with the colours, the colour clash and the step of
// a side still choosing.
#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {

// Lets a side pick character, rules edition and colour on the versus grid. `versus_side_choose`
// takes one step per call: a choosing side moves its cursor and tests for a confirm, a confirmed
// side is locked for 90 calls, and a done side can cancel. The move comes before the test, so a
// direction and an attack pressed together confirm the newly reached character.
constexpr uint8_t kQz3 = 0, kWexa = 1, kGalvo = 2;
constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kUp = 0x1000, kDown = 0x4000;
constexpr uint16_t kAltButton = 0x20, kAttacks = 0xFC;
constexpr int32_t kMoveSound = 33, kConfirmSound = 34;
constexpr uint16_t kLockFrames = 90;
constexpr int32_t kConfirmWait = 48;

void edition_set(FighterRecord& f, uint8_t e) {
    f.rules_edition() = e;
    rules_edition[f.side & 1] = e;
}

}  // namespace

int versus_grid_position(uint8_t character) {
    for (int p = 0; p < 12; ++p)
        if (kVersusGrid[p] == character) return p;
    return 0;
}

int versus_last_column(uint8_t edition) { return edition == kQz3 ? 3 : 5; }

void versus_cursor_move(FighterRecord& f) {
    if (f.select_hold) return;
    const int p = versus_grid_position(f.character);
    int c = p % 6, r = p / 6;
    uint8_t e = f.rules_edition() > kGalvo ? kGalvo : f.rules_edition();
    const uint16_t n = f.buttons_new;
    if (n & kDown) r = 1 - r;
    if (n & kUp) r = r == 0 ? 1 : r - 1;
    if (n & kLeft) {
        if (c == 0) {
            // Leaving the left edge steps the edition back (0 to 2, 2 to 1, 1 to 0) and lands on
            // the new edition's last column: from WEXA column 0 to QZ3 column 3. The row is kept.
            e = e == kQz3 ? kGalvo : e == kWexa ? kQz3 : kWexa;
            c = versus_last_column(e);
        } else {
            --c;
        }
    }
    if (n & kRight) {
        if (++c > versus_last_column(e)) {
            e = e == kQz3 ? kWexa : e == kWexa ? kGalvo : kQz3;
            c = 0;
        }
    }
    if (e != f.rules_edition()) edition_set(f, e);
    const uint8_t next = kVersusGrid[c + 6 * r];
    if (next != f.character) {
        f.character = next;
        f.choice_flag = 0;
        sound_play(0, kMoveSound, f.side & 1);
    }
}

bool versus_confirm_test(FighterRecord& f) {
    const uint8_t e = f.rules_edition();
    if (e == kQz3 && f.character >= 8) return false;
    const uint16_t n = f.buttons_new;
    // This button's bit is also part of `kAttacks`, so while the alternate colour is blocked the
    // same press still confirms below, with the ordinary colour.
    if ((n & kAltButton) && !f.alt_colour_blocked) {
        f.colour = e == kGalvo ? (f.character == 8 ? 2 : 0) : 1;
        return true;
    }
    if (n & kAttacks) {
        f.colour = e == kGalvo && f.character != 8 ? 2 : 0;
        f.choice_flag = 0;
        return true;
    }
    return false;
}

void versus_colour_clash(FighterRecord& f) {
    // The opponent counts from its confirm on, before it is done. The XOR stays within the
    // edition's pair of colours: 2 and 0 under GALVO rules, 0 and 1 otherwise.
    const FighterRecord& o = *f.opponent;
    if (o.character == f.character && (o.select_done || o.select_confirm_shown) && o.colour == f.colour)
        f.colour ^= f.rules_edition() == kGalvo ? 2 : 1;
}

void versus_side_choose(FighterRecord& f) {
    SelectState& s = select_state;
    if (f.select_done) {
        if (f.select_confirm_wait > 0) --f.select_confirm_wait;
        if (f.buttons_new & kAltButton) {
            f.select_done = 0, f.select_locked = 0, f.select_confirm_shown = 0;
            if (!net_session_active()) f.choice_flag = 0, f.colour = 0;
            f.select_confirm_wait = 0;
            f.rounds_won = 0;
            f.character = versus_mode_sides[f.side & 1].grid_character;
        }
        return;
    }
    if (f.select_locked) {
        if (--f.select_locked == 0) {
            f.select_done = 1;
            f.select_confirm_wait = kConfirmWait;
        }
        return;
    }
    versus_cursor_move(f);
    bool confirm = true;
    if (!s.auto_confirm) {
        // The countdown is shared, so with both sides still choosing it drops by one for each
        // side's call.
        if (s.alt_countdown) --s.alt_countdown;
        f.alt_colour_blocked = versus_flow.preset ? 1 : (s.alt_countdown != 0);
        confirm = versus_confirm_test(f);
    }
    if (!confirm) return;
    versus_colour_clash(f);
    f.select_confirm_shown = 1;
    sound_play(0, kConfirmSound, f.side & 1);
    f.select_locked = kLockFrames;
    if (versus_flow.preset) versus_mode_sides[f.side & 1].grid_character = f.character;
}

}  // namespace galvo
