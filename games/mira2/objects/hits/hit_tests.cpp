/*
 * Compares one object's boxes with the shots, the crash records and the players, in that order,
 * and applies the damage. obj_shot_tests walks the records, obj_shot_test compares the boxes and
 * obj_shot_hit takes off hit points; a 0 from them ends the pass at once. An object that survives
 * goes on to obj_touch_players, which hands a touched player to obj_player_hit and enters the
 * object in its draw list unless a contact removed it. Results are left in the state fields of the
 * object, the shot and the player.
 */
#include "games/mira2/objects/hits/hit_tests.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {

constexpr int kCheatDoubleScore = 0;
constexpr uint8_t kDoubledKind = 27;
constexpr uint8_t kAwardKindMask = 0x3F;
constexpr uint8_t kBulletFlags = kObjCountedBullet | kObjUncountedBullet;
constexpr uint8_t kNoDamageWhenRidden = kObjCountedEnemy;  // flag 0x80: harmless to an unexposed rider
// The extra contact damage by players_in_game (0-3).
constexpr uint8_t kContactBonus[4] = {0, 0, 4, 9};
// Ride kinds whose hurts are no miss of the play recorder.
constexpr uint8_t kRideKindsWithoutMiss[] = {14, 15, 18, 21};

// |a - b| - w1 - w2 < 0, all in 16-bit signed arithmetic.
bool spans_meet(int a, int b, int w1, int w2) {
    int16_t d = static_cast<int16_t>(a - b);
    d = static_cast<int16_t>(d < 0 ? -d : d);
    return static_cast<int16_t>(d - w1 - w2) < 0;
}

bool in_vulnerable_play(const PlayerState& p) { return p.head.state >= kPlayerNormal; }

bool rides_kind_without_miss(const PlayerState& p) {
    if (p.riding != kPlayerRiding) return false;
    return std::find(std::begin(kRideKindsWithoutMiss), std::end(kRideKindsWithoutMiss), p.ride_kind) !=
           std::end(kRideKindsWithoutMiss);
}

// The point stored is the object's touch box position, offsets included, not its plain position.
void hurt_fields(PlayerState& p, const GameObject& o) {
    p.state_timer = 0;
    p.hurt_kind = o.class_b;
    p.hurt_from_x = static_cast<int16_t>(whole_pixels(o.head.x) + o.touch_dx);
    p.hurt_from_y = static_cast<int16_t>(whole_pixels(o.head.y) + o.touch_dy);
}

bool touches(const PlayerState& p, const GameObject& o) {
    const int px = whole_pixels(p.head.x), py = whole_pixels(p.head.y);
    const int ox = whole_pixels(o.head.x), oy = whole_pixels(o.head.y);
    // Bullets are tested against the player's shot box without offsets, other objects against the
    // touch box with them. A width of 0 turns a test off, which boarding.cpp uses for seated
    // riders.
    if (o.flags & kBulletFlags)
        return p.shot_w != 0 && spans_meet(px, ox, p.shot_w, o.touch_w) && spans_meet(py, oy, p.shot_h, o.touch_h);
    return p.touch_w != 0 && spans_meet(px + p.touch_dx, ox + o.touch_dx, p.touch_w, o.touch_w) &&
           spans_meet(py + p.touch_dy, oy + o.touch_dy, p.touch_h, o.touch_h);
}

}  // namespace

uint8_t kill_award(const GameObject& o, uint8_t tag) {
    int kind = o.score_kind;
    // Kind 10 becomes 37, and with tag 64 the award is 101. A sum above 63 wraps within the six
    // bits.
    if (cheat_is_on(kCheatDoubleScore) && game_state.flow.play_state != 0) kind += kDoubledKind;
    // The kind keeps to its six bits, so that it never changes the player.
    return static_cast<uint8_t>((kind & kAwardKindMask) | tag);
}

int obj_shot_tests(GameObject& o) {
    if (o.head.state != kObjActive) return obj_touch_players(o);
    if (!(o.flags & kObjNoShotTest)) {
        for (int i = 0; i < 3; ++i) {
            if (game_state.players[i].head.state == kPlayerOut) continue;
            PlayerShot* shots = player_shots(i);
            for (int k = 0; k < kShotsPerPlayer; ++k)
                if (shots[k].state != kShotFree && obj_shot_test(o, shots[k], shot_tag_of(i)) == 0) return 0;
        }
    }
    const bool someone_in_play = std::any_of(std::begin(game_state.players), std::end(game_state.players),
                                             [](const PlayerState& p) { return (p.head.state & 0xC0) != 0; });
    if (!(o.flags & kObjNoCrashTest) && someone_in_play) {
        PlayerShot* crash = crash_records();
        // Crash records aren't grouped by player, so the tag comes from the record's own owner.
        for (int k = 0; k < kCrashRecords; ++k)
            if (crash[k].state != kShotFree && obj_shot_test(o, crash[k], shot_tag_of(crash[k].owner_index)) == 0)
                return 0;
    }
    return obj_touch_players(o);
}

int obj_shot_test(GameObject& o, PlayerShot& shot, uint8_t tag) {
    if (o.shot_w == 0 || shot.box_w == 0) return 1;
    if (!spans_meet(whole_pixels(o.head.x), whole_pixels(shot.x), o.shot_w, shot.box_w) ||
        !spans_meet(whole_pixels(o.head.y), whole_pixels(shot.y), o.shot_h, shot.box_h))
        return 1;
    return obj_shot_hit(o, shot, tag);
}

int obj_shot_hit(GameObject& o, PlayerShot& shot, uint8_t tag) {
    // The shot is used up even when the object is still immune from an earlier hit and loses
    // nothing.
    shot.state = kShotSpent;
    if (o.hit_timer != 0) return 1;
    const uint16_t old_hp = o.hp;
    o.hp = static_cast<uint16_t>(o.hp - shot.damage);
    o.hit_x = whole_pixels(shot.x);
    o.hit_y = whole_pixels(shot.y);
    // Compared with the old hit points, since the subtraction may have wrapped. With 4 left,
    // damage 3 leaves 1 and damage 4 destroys.
    if (shot.damage < old_hp) {
        o.head.state = kObjHit;
        o.hit_timer = 3;
        o.flash_timer = o.is_item ? 0 : 2;
        return 1;
    }
    o.head.state = kObjDestroyed;
    o.killer = shot.mode;
    o.hp = 0;
    score_request(kill_award(o, tag));
    // The object is already marked destroyed, so this call only enters it in the draw list; the 0
    // that follows keeps further shots from being tested against it.
    obj_touch_players(o);
    return 0;
}

int obj_touch_players(GameObject& o) {
    if (o.head.state == kObjDestroyed || (o.flags & kObjNoContact)) {
        obj_draw_add(o);
        return 1;
    }
    for (int n = 1; n <= 3; ++n) {
        PlayerState& p = game_state.players[n - 1];
        if (!in_vulnerable_play(p)) continue;
        // Items pass over these timers, so a player who can't be hurt at the moment can still
        // collect them.
        if (!o.is_item && (p.state_timer != 0 || p.invuln_timer != 0 || p.crash_timer != 0)) continue;
        if (touches(p, o) && obj_player_hit(n, o, p) == 0) return 0;
    }
    obj_draw_add(o);
    return 1;
}

int obj_player_hit(int n, GameObject& o, PlayerState& p) {
    if (o.is_item) {
        if (item_pickup(n, o, p) == 0) return 1;
        obj_free(o);
        return 0;
    }
    // Comes before the collisions_off test, so a bullet is spent on contact even when it does no
    // damage.
    if (o.flags & kBulletFlags) o.head.state = kObjDestroyed;
    if (game_state.flow.collisions_off || o.attack == 0) return 1;
    const auto hurt = [&] {
        if (!rides_kind_without_miss(p)) recorder_note_miss();
        p.head.state = kPlayerHurt;
        hurt_fields(p, o);
        return 1;
    };
    // The shield loses class_b, not attack, and stops at 0. Even its last point takes the whole
    // hit: shield 1 against class_b 3 leaves 0 and the health untouched.
    if (p.shield != 0) {
        p.shield = static_cast<uint8_t>(std::max(0, p.shield - o.class_b));
        return hurt();
    }
    // A carrier's rider has ride_exposed set by boarding.cpp, so the hit goes to the player's own
    // health.
    const bool vehicle_takes_it = p.riding == kPlayerRiding && p.ride_exposed == 0;
    if (vehicle_takes_it && (o.flags & kNoDamageWhenRidden)) return 1;
    uint8_t& target = vehicle_takes_it ? p.vehicle_hp : p.health;
    // More than 3 players in the game take the contact bonus of 3.
    const int players = std::min<int>(game_state.flow.players_in_game, 3);
    // Attack 10 with two players and no further bonus makes 14: health 20 falls to 6 and the
    // player is hurt, while health 14 means dying.
    const uint8_t damage = static_cast<uint8_t>(o.attack + kContactBonus[players] + game_state.player_words.contact_bonus);
    const uint8_t old = target;
    target = static_cast<uint8_t>(target - damage);
    if (damage < old) return hurt();
    if (vehicle_takes_it) {
        // The vehicle is lost: its hit points end at 0 rather than wrapped.
        target = 0;
        // The player's own health is left as it was, and no miss is noted on this path.
        p.head.state = kPlayerDying;
        return 1;
    }
    recorder_note_miss();
    p.head.state = kPlayerDying;
    p.invuln_timer = 0;
    p.health = 0;
    hurt_fields(p, o);
    return 1;
}

}  // namespace mira2
