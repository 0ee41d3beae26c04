// Power-up items: their flight, the pick-up and its 1000 points, the seven
// effects and the fire stop's timer.
#include "games/vantrel/program/enemies/items.h"

#include <cstring>

#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/save/system_data.h"

namespace vantrel {

// Moves a power-up item until the ship touches it or it is lost below the bottom edge, then pays
// for it and applies its effect. item_fly passes the item to item_effect through current_object,
// and item_taken then counts down the score picture. The fire stop outlives that picture: the item
// that started it stays in its slot, unseen, to run the shared timer. Bits of motion carry the
// effect number and the flight type throughout.
uint8_t fire_stop_seconds = 0;
uint8_t fire_stop_frames = 0;

namespace {

constexpr int kCheatExtraLoop = 2;
constexpr uint8_t kTaken = 0x08;
constexpr uint8_t kScripted = 0x10;
constexpr uint8_t kMirroredScript = 0x20;
constexpr uint8_t kGroupMark = 0x80;
// What destroy-all pays for each plane by family.
constexpr uint32_t kDestroyAllPoints[4] = {50, 100, 150, 1000};
constexpr uint32_t kDestroyAllBomber = 2000;

// A step is four bytes: y speed, x speed, then the frame count and heading of the step after it.
// Mirroring reverses x alone.
void scripted_flight(EnemyObject& o) {
    const uint8_t* step = o.path.get();
    auto dx = static_cast<int8_t>(step[1]);
    if ((o.motion & kMirroredScript) != 0) dx = static_cast<int8_t>(-dx);
    const int moved = object_move(o, dx, static_cast<int8_t>(step[0]));
    // The move can end the object, and its sprite must then not be drawn again.
    if ((o.status & kObjActive) == 0) return;
    if (--o.c24 == 0) {
        if (step[2] == 0) {
            o.c24 = 255;  // a last step holds
        } else {
            o.c24 = step[2];
            o.heading = step[3];
            o.path = step + 4;
        }
    }
    if (moved == 0) sprite_put(o.sprite);
}

// Marks its targets as hit and leaves their destruction to their own steps. The points are summed
// and paid once: two planes of family 0 and a large bomber make 50 + 50 + 2000 = 2100.
void destroy_all() {
    std::memset(award_digits, 0, sizeof award_digits);
    uint32_t total = 0;
    for (EnemyObject& e : enemy_objects) {
        const int kind = object_kind(e);
        if ((e.status & 7) != kObjActive || e.state == 0 || kind > kKindLargeBomber) continue;
        if (kind == kKindLargeBomber) {
            // Modes above 4 are the fall, the big explosion and the score picture, so such a
            // bomber is not paid for twice.
            if (e.c21 > 4) continue;  // already going down
            total += kDestroyAllBomber;
        } else {
            total += kDestroyAllPoints[object_family(e)];
        }
        e.status |= kObjHit;
        // The test keeps the unsigned count from wrapping below 0.
        if (live_enemy_count > 0) --live_enemy_count;
    }
    points_to_digits(total, award_digits);
    pay(award_digits);
    for (EnemyShot& s : enemy_shots)
        if ((s.status & (kShotActive | kShotReserved)) == kShotActive) s.status |= kShotCancelled;
}

}  // namespace

void item_step(int row) {
    if (enemy_objects[row].state == 0)
        item_fly(row);
    else
        item_taken(row);
}

void item_fly(int row) {
    EnemyObject& o = enemy_objects[row];
    // A result of 0 means the ship has touched the item; any other value continues the flight.
    if (pickup_touch(o) != 0) {
        // With c23 at 0 the picture stays as it is, which leaves c24 free to serve as the step
        // timer of a scripted item.
        if (o.c23 != 0 && --o.c23 == 0) {
            o.sprite.code = o.c24;
            o.sprite.attr = static_cast<uint8_t>((o.sprite.attr & kAttrY8) | 14);
        }
        // 240 with bit 8 set is 496, so the item goes once it is 16 or more lines below the edge
        // at 512.
        if (below_bottom(o) && o.sprite.y <= 240) {  // lost below the bottom edge
            o.motion |= kTaken;
            object_free(o);
            group_gone = 1;
            return;
        }
        if ((o.motion & kScripted) != 0)
            scripted_flight(o);
        else
            object_scroll_drift(o);
        return;
    }
    o.motion = static_cast<uint8_t>((o.motion & ~kScripted) | kTaken);
    play_sound(7);
    // Exactly 1000 points, whatever a destroy-all left in the award's digits.
    std::memset(award_digits, 0, sizeof award_digits);
    award_digits[4] = 1;
    add_score(award_digits);
    extend_check();
    o.sprite.code = 176;
    o.sprite.attr = 78;
    sprite_put(o.sprite);
    o.c21 = 48;
    o.state = 1;
    // item_effect reads current_object, so it must be set first. The effect also has to follow
    // add_score, because destroy_all reuses award_digits.
    current_object = &o;
    current_row = row;
    item_effect(o.motion & 7);
}

void item_effect(int effect) {
    EnemyObject& o = *current_object;
    switch (effect) {
    case kEffectDestroyAll: destroy_all(); break;
    case kEffectPoweredShot:
        powered_shot |= 0x80;
        powerup_taken |= 2;
        break;
    case kEffectEscorts:
        escort_left.flags = 0;
        escort_right.flags = 64;
        escort_pending = 3;
        powerup_taken |= 1;
        break;
    case kEffectFireStop:
        fire_stop_seconds = 15;
        fire_stop_frames = 60;
        // A second fire stop refills the time but does not become a keeper; two keepers would run
        // the shared timer at double speed.
        if ((enemy_fire_flags & kFireStop) == 0) {
            enemy_fire_flags |= kFireStop;
            o.c22 = 1;  // this item keeps the timer
        }
        break;
    case kEffectExtraShip:
        if ((o.motion & kGroupMark) != 0) extra_life_shown = 1;
        extend_give();
        break;
    case kEffectExtraLoop:
        if (!(cheat_is_on(kCheatExtraLoop) != 0 && in_real_game())) ++loops_left;
        draw_loop_marks();
        break;
    default: break;
    }
}

void item_taken(int row) {
    EnemyObject& o = enemy_objects[row];
    if ((o.motion & 7) != kEffectFireStop) {
        if (--o.c21 == 0) object_slot_clear(row);
        return;
    }
    // c21 stays at 0 once the picture is gone, and the first test stops the keeper's byte from
    // wrapping to 255. An item that is not the keeper ends here.
    if (o.c21 != 0 && --o.c21 == 0) {
        sprite_clear_and_free(o.sprite);
        if (o.c22 == 0) {
            o.status = 0;
            return;
        }
    }
    if (o.c22 != 0) fire_stop_tick(row);
}

// Runs 15 x 60 = 900 frames from a fresh start, then lets the enemies fire again and gives up the
// keeper's slot.
void fire_stop_tick(int row) {
    if (--fire_stop_frames != 0) return;
    fire_stop_frames = 60;
    if (--fire_stop_seconds != 0) return;
    enemy_fire_flags &= static_cast<uint8_t>(~kFireStop);
    object_slot_clear(row);
}

}  // namespace vantrel
