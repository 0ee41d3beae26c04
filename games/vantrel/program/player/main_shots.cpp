// The ship's main shots: up to three at a time, 6 pixels a frame, each with
// the shots of the attached escorts flying beside it; a shot that hit
// something shows a spark, one that destroyed its target or left the top
// disappears with its escort shots.
#include <cstring>

#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"

namespace vantrel {

// Keeps nine shot records in three groups: main shot i, and at i + 3 and i + 6 the shots that the
// left and right escort fired with it. Escort shots have no step of their own; carried hands them
// the moves and the end of their main shot, as its carry bits say. fire_main_shot takes a free
// record, and main_shot_step works on it once a frame until its flags are 0. A spark still holds
// its record and its place in live_main_shots.
PlayerShot player_shots[kPlayerShots] = {};
uint8_t live_main_shots = 0;

namespace {

constexpr uint8_t kSparkCode = 216;

void shot_put(const PlayerShot& s) { sprite_put(SpriteSlot{s.sprite_slot, s.code, s.attr, s.x, s.y}); }

bool escort_fires(const Escort& e) {
    return (e.flags & (kEscortPresent | kEscortAttached)) == (kEscortPresent | kEscortAttached) &&
           (e.flags & (kEscortExploding | kEscortLeaving)) == 0;
}

// The escort shots carried by main shot i.
void carried(int i, void (*what)(PlayerShot&)) {
    const uint8_t f = player_shots[i].flags;
    if ((f & kShotCarriesLeft) != 0) what(player_shots[i + 3]);
    if ((f & kShotCarriesRight) != 0) what(player_shots[i + 6]);
}

void escort_shot_clear(PlayerShot& s) {
    s.flags = 0;
    s.x = 0;
    shot_put(s);
}

void escort_shot_up(PlayerShot& s) {
    s.y = static_cast<uint8_t>(s.y + 6);
    shot_put(s);
}

void shot_end(int i) {
    PlayerShot& s = player_shots[i];
    s.attr = 0;
    s.x = 0;
    // Must come before the flags are cleared, since carried reads the carry bits from them.
    carried(i, escort_shot_clear);
    s.flags = 0;
    shot_put(s);
    if (live_main_shots > 0) --live_main_shots;
}

void escort_shot_fire(PlayerShot& s, const Escort& e) {
    s.code = 185;
    s.attr = 14;
    s.y = static_cast<uint8_t>(e.y + 11);
    s.flags = static_cast<uint8_t>((e.flags & kEscortRight) | 0x81);
    // The shot uses one sprite entry left of the middle and another right of it. An x of 119 to
    // 121 belongs to neither side: with the ship at 90 the right escort is at 119, and its shot is
    // moved to 122.
    if (e.x >= 122) {
        s.sprite_slot = s.slot_right;
        s.x = e.x;
    } else if (e.x <= 118) {
        s.sprite_slot = s.slot_left;
        s.x = e.x;
    } else if ((e.flags & kEscortRight) != 0) {
        s.sprite_slot = s.slot_right;
        s.x = 122;
    } else {
        s.sprite_slot = s.slot_left;
        s.x = 118;
    }
    s.kill = 0;
    shot_put(s);
}

}  // namespace

void fire_main_shot() {
    int i = 0;
    while (i < 3 && (player_shots[i].flags & kShotInFlight) != 0) ++i;
    if (i == 3) return;
    ++live_main_shots;
    PlayerShot& s = player_shots[i];
    if ((powered_shot & 0x80) != 0) {
        s.x = player_x;
        s.code = 188;
        s.attr = 78;
    } else {
        s.x = static_cast<uint8_t>(player_x + 8);
        s.code = 186;
        s.attr = 14;
    }
    s.y = static_cast<uint8_t>(player_y + 11);
    uint8_t carry = 0;
    if (escort_fires(escort_right)) carry |= kShotCarriesRight;
    if (escort_fires(escort_left)) carry |= kShotCarriesLeft;
    s.kill = 0;
    s.flags = static_cast<uint8_t>(kShotInFlight | carry);
    if ((carry & kShotCarriesLeft) != 0) escort_shot_fire(player_shots[i + 3], escort_left);
    if ((carry & kShotCarriesRight) != 0) escort_shot_fire(player_shots[i + 6], escort_right);
    shot_put(s);
}

void main_shot_step(int i) {
    PlayerShot& s = player_shots[i];
    // kill comes first, so it ends a spark too. The spark test must precede the hit test, because
    // the hit bit stays set while the spark runs.
    if ((s.kill & 1) != 0) {
        shot_end(i);
    } else if ((s.flags & kShotSpark) != 0) {
        // The spark shows codes 216 to 221 for one frame each and goes in the sixth frame after
        // the hit.
        if (++s.spark < 6) {
            ++s.code;
        } else {
            s.x = 0;
            s.flags = 0;
            if (live_main_shots > 0) --live_main_shots;
        }
        shot_put(s);
    } else if ((s.flags & kShotHit) != 0) {
        // A powered shot flies at player_x and a plain one at player_x + 8; this puts the spark at
        // the same place for both.
        if ((s.attr & 0x40) != 0) s.x = static_cast<uint8_t>(s.x + 8);
        s.code = kSparkCode;
        s.attr = 14;
        s.spark = 0;
        carried(i, escort_shot_clear);
        s.flags = static_cast<uint8_t>((s.flags | kShotSpark) & ~(kShotCarriesLeft | kShotCarriesRight));
        shot_put(s);
        play_sound(3);
    } else if (s.y >= 250) {
        shot_end(i);
    } else {
        // y is at most 249 here, so the highest value is 255 and the byte does not wrap. A shot
        // placed at 51 gets there in 34 steps.
        s.y = static_cast<uint8_t>(s.y + 6);
        carried(i, escort_shot_up);
        shot_put(s);
    }
}

// The escort shots' entries are written only when they were flying: the
// giant bomber may hold those entries.
void shots_clear() {
    // live_main_shots is not touched, so a caller has to set it to 0 as well.
    for (int i = 0; i < 9; ++i) {
        PlayerShot& s = player_shots[i];
        const bool flying = (s.flags & kShotInFlight) != 0;
        s.flags = 0;
        s.kill = 0;
        s.x = 0;
        s.attr = 0;
        // Entry 0 is the ship's own sprite, so an escort shot without an entry must not be
        // written.
        if (i < 3 || (flying && s.sprite_slot != 0)) shot_put(s);
    }
}

}  // namespace vantrel
