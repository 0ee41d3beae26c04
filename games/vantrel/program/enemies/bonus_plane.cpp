// The bonus plane: its crossing, the fall after it was shot, the pick-up and
// its score picture.
#include "games/vantrel/program/enemies/bonus_plane.h"

#include "games/vantrel/data/bomber_scripts.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/flank.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/flow/hud.h"

namespace vantrel {

namespace {

// Runs one object through numbered states: it enters at one side, crosses while it can be hit,
// tumbles after a hit, waits as a pick-up and then shows its score. The step function picks the
// handler from the state, and the handlers advance the state themselves, except that destruction
// moves a crossing plane into its fall. Script pointer and counter 22 are set together, because
// the counter holds the frames of the entry pointed at.
constexpr uint8_t kMirrored = 0x08;

void enter(EnemyObject& o) {
    count_appeared();
    if ((bonus_plane_count & 1) != 0) {
        o.heading = 12;
        o.sprite.x = 1;
        o.sprite.code = 48;
    } else {
        o.motion |= kMirrored;
        o.heading = 4;
        o.sprite.x = 239;
        o.sprite.code = 16;
    }
    o.sprite.y = 8;
    o.sprite.attr = 0;
    o.path = kBonusCrossing;
    o.c22 = kBonusCrossing[0];
    // The blink after this handler sets bit 0, so that each crossing frame
    // finds it set: the propeller turns every frame and the palette stays.
    o.blink = 0;
    o.status &= static_cast<uint8_t>(~kObjFlag4);
    o.state = 1;
}

void cross(EnemyObject& o) {
    // Shots are tested before bodies: a hit sets the object's hit bit, and the ramming test then
    // ignores it, so one plane is not paid for twice.
    shot_hit_test(o);
    body_hit_test(o);
    // The propeller: the code's bit 0 turns every frame (the blink after the
    // handler turns the parity back).
    const bool turn = (o.blink & 1) != 0;
    o.blink ^= 1;
    if (flank_script_step(o) != 0) o.c22 = 255;
    if (turn) o.sprite.code ^= 1;
    object_draw_or_remove(o);
}

void fall(EnemyObject& o) {
    const uint8_t* step = o.path.get();
    auto dx = static_cast<int8_t>(step[2]);
    if ((o.motion & kMirrored) != 0) dx = static_cast<int8_t>(-dx);
    object_move_xy(o, dx, static_cast<int8_t>(step[1]));
    if (--o.c21 == 0) {
        o.c21 = 2;
        // Adding 15 modulo 16 is one step back, so a mirrored plane turns the other way: heading 4
        // becomes 3, while an unmirrored 12 becomes 13.
        o.heading = static_cast<uint8_t>((o.heading + ((o.motion & kMirrored) != 0 ? 15 : 1)) & 15);
        o.sprite.code = heading_sprite_code(o);
    }
    if (--o.c22 == 0) {
        const uint8_t* next = step + 3;
        // Entries are three bytes: frames, dy, dx. A frame count of zero ends the script and turns
        // the plane into the pick-up.
        if (next[0] == 0) {
            o.sprite.code = 190;
            o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & kAttrY8) | 14);
            o.state = 4;
        } else {
            o.path = next;
            o.c22 = next[0];
        }
    }
    if (below_bottom(o) && o.sprite.y >= 128 && o.sprite.y <= 240) {
        object_free(o);
        return;
    }
    sprite_put(o.sprite);
}

void pick_up(EnemyObject& o) {
    // Zero means touched. The state changes at once, so the 5000 points are paid a single time.
    if (pickup_touch(o) == 0) {
        o.motion &= 0x7F;
        uint8_t bonus[8];
        points_to_digits(5000, bonus);
        add_score(bonus);
        extend_check();
        o.sprite.code = 222;
        o.sprite.attr = 78;
        o.c24 = 20;
        o.state = 5;
        play_sound(7);
        sprite_put(o.sprite);
        return;
    }
    if (object_remove_if_offscreen(o) == 0) object_scroll_drift(o);
}

void score_shown(EnemyObject& o) {
    if (--o.c24 == 0) object_free(o);
}

}  // namespace

void bonus_plane_step(int row) {
    EnemyObject& o = enemy_objects[row];
    switch (o.state & 7) {
    case 0: enter(o); break;
    case 1: cross(o); break;
    case 2:
    case 3: fall(o); break;
    case 4: pick_up(o); break;
    case 5: score_shown(o); break;
    default: break;
    }
}

void bonus_plane_shot_down(EnemyObject& o) {
    o.path = kBonusBounce;
    o.c22 = kBonusBounce[0];
    o.c21 = 2;
    // Keeps only bits 0, 6 and 7 of the status before setting flag 4 again; the state then goes
    // from crossing (1) to falling (2).
    o.status = static_cast<uint8_t>((o.status & 0xC1) | kObjFlag4);
    ++o.state;
}

}  // namespace vantrel
