// The hit tests: the player's main shots against each kind of enemy, the
// enemies' bodies against the ship and the escorts, the enemy shots against
// them, the pick-ups touching the ship; and the scores the hits pay.
#include "games/vantrel/program/enemies/collisions.h"

#include <cstring>

#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/giant_bomber.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "shell/save/system_data.h"

namespace vantrel {

// Compares inclusive rectangles and turns each contact into score, damage or the loss of the ship.
// A box builder returns false when its part is out of reach, and its output may be used only after
// true. Shot hits go through a one-hit or an armoured path, rams through a shared collision
// routine. An object's hit bit, a shot's flags and kill bit, and an escort's bit 2 record contacts
// already made, so that later tests skip them. Object scores are paid through award, which also
// sets the hit bit; pay alone leaves the object in play.
uint8_t award_digits[8] = {};
uint8_t bonus_plane_countdown = 200;
uint8_t bonus_plane_count = 0;
uint8_t giant_bomber_on = 0;

namespace {

constexpr int kCheatDoubleScore = 0;

// Points by family (path and bonus planes, swooping, flank, two-sprite
// bombers) and score_class.
constexpr uint32_t kFamilyPoints[4][4] = {
    {30, 50, 100, 70}, {70, 100, 100, 150}, {150, 200, 200, 150}, {1000, 1500, 1000, 1500}};
uint8_t g_family_digits[4][4][8];
bool g_digits_ready = false;

// Two-sprite bombers by group bits 3-4, game level and score class.
constexpr uint8_t kBomberHitPoints[3][4][2] = {
    {{10, 13}, {7, 9}, {2, 4}, {4, 6}}, {{11, 13}, {8, 10}, {3, 5}, {5, 7}}, {{14, 16}, {9, 11}, {4, 6}, {6, 8}}};
constexpr uint8_t kLargeHitPoints[4][2] = {{25, 30}, {20, 25}, {10, 15}, {15, 20}};
constexpr uint8_t kGiantHitPoints[4][4] = {{70, 75, 80, 90}, {50, 55, 60, 66}, {30, 35, 40, 45}, {40, 45, 50, 55}};
constexpr uint32_t kGiantPoints[4] = {20000, 30000, 40000, 50000};

struct Box {
    // Negative y lies below the bottom edge of the playfield, so `top` is the smaller y value,
    // nearer that edge, and `bottom` the larger.
    int top, bottom, left, right;  // inclusive
};

bool overlap(const Box& a, const Box& b) {
    return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}

// Keeps an edge within eight bits: 250 + 15 gives 9. Boxes that must stop at the playfield's limit
// clamp their edges instead.
int byte_sum(int a, int b) { return (a + b) & 0xFF; }

// Bits 7 and 1 must both be set and bits 2 and 3 both clear. A contact sets bit 2, so an escort
// already hit is not hit again.
bool escort_can_collide(const Escort& e) { return (e.flags & 0x82) == 0x82 && (e.flags & 0x0C) == 0; }

// The player shot's box: its rows y to y + 5, its columns widened by the
// escort shots it carries and by the powered shot.
Box player_shot_box(const PlayerShot& s) {
    const bool powered = (powered_shot & 0x80) != 0;
    int e = powered ? 7 : 2;
    int f = powered ? 23 : 12;
    // Bit 4 extends the right edge and bit 5 the left. At x 100 a plain shot covers 102 to 112;
    // with both bits set it covers 79 to 134.
    if ((s.flags & 0x10) != 0) f = powered ? 42 : 34;
    if ((s.flags & 0x20) != 0) e = powered ? -13 : -21;
    return Box{s.y, byte_sum(s.y, 5), byte_sum(s.x, e), byte_sum(s.x, f)};
}

// Both outcomes of an armoured hit end the testing of that shot: a spark sets flag bit 2, a kill
// sets bit 0 of `kill`.
bool shot_testable(const PlayerShot& s) { return (s.flags & 0x01) != 0 && (s.flags & 0x0C) == 0 && (s.kill & 1) == 0; }

const uint8_t* points(uint32_t value) {
    // The buffer is shared by all calls, so the result holds only until the next one; callers pass
    // it straight on to be paid.
    static uint8_t digits[8];
    points_to_digits(value, digits);
    return digits;
}

// The one-sprite box: nothing while the object is below the bottom edge.
bool one_sprite_box(const EnemyObject& o, Box* box) {
    if (below_bottom(o)) return false;
    *box = Box{o.sprite.y, byte_sum(o.sprite.y, 15), o.sprite.x, byte_sum(o.sprite.x, 15)};
    return true;
}

bool bomber_box(const EnemyObject& o, Box* box) {
    const int y = object_y_signed(o);
    // Rejects boxes wholly outside rows 0 to 255, then the rest is clamped: y -10 gives rows 0 to
    // 15, not -7 to 15.
    if (y + 25 < 0 || y + 3 > 255) return false;
    *box = Box{y + 3 < 0 ? 0 : y + 3, y + 25 > 255 ? 255 : y + 25, byte_sum(o.sprite.x, 8), byte_sum(o.sprite.x, 23)};
    return true;
}

// The first row of a bomber's box: while the bomber is partly below the
// bottom edge the box reaches down to the bottom line.
int box_top(bool low, int y, int offset) { return low ? 0 : y + offset; }

bool large_body_box(const EnemyObject& o, Box* box) {
    const bool low = below_bottom(o);
    const int y = object_y_signed(o);
    if ((low && o.sprite.y < 192) || y + 53 < 0) return false;
    if (o.sprite.x + 12 >= 240 || y + 9 > 255) return false;
    *box = Box{box_top(low, y, 9), y + 53 > 255 ? 255 : y + 53, o.sprite.x + 12,
               o.sprite.x + 19 > 240 ? 240 : o.sprite.x + 19};
    return true;
}

bool large_wing_box(Box* box) {
    const SpriteSlot& w = large_bomber_parts[1];
    const bool low = (w.attr & kAttrY8) != 0;
    // The attribute bit is the ninth bit of y: a stored 250 with the bit set means -6, which
    // leaves rows 0 to 2 of the wing to hit.
    const int y = low ? w.y - 256 : w.y;
    if ((low && w.y <= 240) || y + 8 < 0) return false;
    if (w.x + 8 >= 240 || y + 2 > 255) return false;
    *box = Box{box_top(low, y, 2), y + 8, w.x + 8, w.x + 56 > 239 ? 239 : w.x + 56};
    return true;
}

bool giant_body_box(const EnemyObject& o, Box* box) {
    const bool low = below_bottom(o);
    const int y = low ? o.sprite2.y - 256 : o.sprite2.y;
    if ((low && o.sprite2.y < 128) || y + 104 < 0 || y + 19 > 255) return false;
    *box = Box{box_top(low, y, 19), y + 104 > 255 ? 255 : y + 104, byte_sum(o.sprite2.x, 4),
               byte_sum(o.sprite2.x, 23)};
    return true;
}

bool giant_wing_box(Box* box) {
    const SpriteEntry& w = sprite_table[kGiantWingEntry];
    const bool low = (w.attr & kAttrY8) != 0;
    const int y = low ? w.y - 256 : w.y;
    if ((low && w.y <= 240) || y + 15 < 0 || y > 255) return false;
    *box = Box{box_top(low, y, 0), y + 15 > 255 ? 255 : y + 15, w.x + 12, w.x + 178};
    return true;
}

// The one-hit test of small planes and the bonus plane.
bool one_hit(EnemyObject& o, PlayerShot& s) {
    Box box;
    if (!one_sprite_box(o, &box) || !overlap(box, player_shot_box(s))) return false;
    count_kill();
    s.kill |= 1;
    // Only groups below 32 are counted here; the test for zero keeps the count from wrapping.
    if (o.group < 32 && live_enemy_count > 0) --live_enemy_count;
    award(o, family_score(o));
    return true;
}

// A hit on an armoured enemy: below its hit points a spark, 100 points and,
// near the end, the hit flash; at them the kill.
void armoured_hit(EnemyObject& o, PlayerShot& s, uint8_t hit_points, bool giant) {
    ++o.hits;
    if (o.hits < hit_points) {
        // With 10 hit points, hits 8 and 9 start the flash and hit 10 kills. The giant signals it
        // through its own variable instead of its blink bits.
        if (hit_points - o.hits < 3) {
            if (giant)
                giant_damage = 1;
            else
                o.blink |= 2;
        }
        s.flags |= 0x04;
        // Uses pay, not award: the hit bit must stay clear while the enemy has hit points left, or
        // it would count as destroyed.
        pay(points(100));
        return;
    }
    count_kill();
    s.kill |= 1;
    o.blink &= static_cast<uint8_t>(~2);
    // The giant has to be singled out first, because it shares the large bomber's object kind. Its
    // award rises every eight stages: stage 17 gives index 2, 40000 points.
    if (giant) {
        std::memset(award_digits, 0, sizeof award_digits);
        points_to_digits(kGiantPoints[(stage_index >> 3) & 3], award_digits);
    } else if (object_kind(o) == kKindLargeBomber) {
        points_to_digits(large_bomber_points(large_bombers_shot), award_digits);
    } else {
        award(o, family_score(o));
        return;
    }
    award(o, award_digits);
}

bool armoured_test(EnemyObject& o, PlayerShot& s) {
    Box box;
    const Box shot = player_shot_box(s);
    if (object_kind(o) == kKindPlane) {
        if (!bomber_box(o, &box) || !overlap(box, shot)) return false;
        armoured_hit(o, s, bomber_hit_points(o), false);
        return true;
    }
    if ((o.family & kGiantBomber) != 0) {
        Box wing;
        // Body and wing are joined into one result, so a shot that overlaps both still costs only
        // one hit point.
        const bool body = giant_body_box(o, &box) && overlap(box, shot);
        if (!body && !(giant_wing_box(&wing) && overlap(wing, shot))) return false;
        armoured_hit(o, s, giant_bomber_hit_points(), true);
        return true;
    }
    if (large_bomber_phase != 0) return false;
    Box wing;
    const bool body = large_body_box(o, &box) && overlap(box, shot);
    if (!body && !(large_wing_box(&wing) && overlap(wing, shot))) return false;
    armoured_hit(o, s, large_bomber_hit_points(o), false);
    return true;
}

enum Ram { kNoRam, kRamPlayer, kRamEscort };

Ram collide(EnemyObject& o, const Box& box) {
    if ((o.status & (kObjHit | kObjDestroying)) != 0) return kNoRam;
    if (player_dying == 0) {
        // The ship's vulnerable part is a core of 7 by 7 pixels, narrower than the area used for
        // enemy shots.
        const Box ship{player_y + 5, player_y + 11, player_x + 12, player_x + 18};
        if (overlap(box, ship)) return kRamPlayer;
    }
    // The ship has already been tested at this point, so a giant bomber can still ram it; only the
    // escorts are passed over.
    if (giant_bomber_on != 0) return kNoRam;
    for (Escort* e : {&escort_left, &escort_right}) {
        if (!escort_can_collide(*e)) continue;
        const Box escort{e->y + 4, e->y + 9, e->x + 4, e->x + 8};
        if (overlap(box, escort)) {
            e->flags |= 0x04;
            // Marks the object at once, so that a second box of the same enemy cannot hit the
            // other escort too.
            o.status |= kObjHit;
            return kRamEscort;
        }
    }
    return kNoRam;
}

// What a ram pays after the ship's hit.
void rammed(EnemyObject& o, Ram ram, const uint8_t* digits) {
    if (ram == kNoRam) return;
    if (ram == kRamPlayer) player_hit();
    // Ends the damage flash before the explosion begins, as a kill by shots does.
    o.blink &= static_cast<uint8_t>(~2);
    award(o, digits);
}

}  // namespace

void points_to_digits(uint32_t value, uint8_t* digits) {
    // Fills from the last digit back, with leading zeros: 5000 becomes 0 0 0 0 5 0 0 0. Anything
    // above 99999999 loses its upper digits.
    for (int i = 7; i >= 0; --i) {
        digits[i] = static_cast<uint8_t>(value % 10);
        value /= 10;
    }
}

const uint8_t* family_score(const EnemyObject& o) {
    // The digit table is built on first use and then kept, so these pointers stay valid, unlike
    // the shared buffer of `points`. The top two family bits pick the row: family 0x80 with class
    // 1 scores 200.
    if (!g_digits_ready) {
        for (int f = 0; f < 4; ++f)
            for (int c = 0; c < 4; ++c) points_to_digits(kFamilyPoints[f][c], g_family_digits[f][c]);
        g_digits_ready = true;
    }
    return g_family_digits[o.family >> 6][o.score_class & 3];
}

void pay(const uint8_t* digits) {
    add_score(digits);
    if (cheat_is_on(kCheatDoubleScore) != 0) add_score(digits);
    // Runs after both additions, so a doubled award is checked as one sum.
    extend_check();
}

void award(EnemyObject& o, const uint8_t* digits) {
    o.status |= kObjHit;
    pay(digits);
}

uint8_t bomber_hit_points(const EnemyObject& o) {
    const int row = (o.group >> 3) & 3;
    // Bits 3-4 can hold 3 but the table has three rows, so 3 uses the last. Group 0x50 at level 1,
    // class 0, gives row 2 and 9 hit points.
    return kBomberHitPoints[row > 2 ? 2 : row][game_level & 3][o.score_class & 1];
}

uint8_t large_bomber_hit_points(const EnemyObject& o) { return kLargeHitPoints[game_level & 3][o.score_class & 1]; }

uint8_t giant_bomber_hit_points() { return kGiantHitPoints[game_level & 3][(stage_index >> 3) & 3]; }

void shot_hit_test(EnemyObject& o) {
    const int kind = object_kind(o);
    if (kind == kKindItem) return;
    for (int i = 0; i < 3; ++i) {
        PlayerShot& s = player_shots[i];
        if (!shot_testable(s)) continue;
        const bool hit = (kind == kKindPlane && object_family(o) == kFamilyBomber) || kind == kKindLargeBomber
                             ? armoured_test(o, s)
                             : one_hit(o, s);
        // At most one shot is spent on an object in a call; the remaining shots stay available for
        // other enemies.
        if (hit) return;
    }
}

void body_hit_test(EnemyObject& o) {
    Box box;
    if (end_state != 0 || !one_sprite_box(o, &box)) return;
    rammed(o, collide(o, box), family_score(o));
}

void bomber_body_hit_test(EnemyObject& o) {
    Box box;
    if (end_state != 0 || !bomber_box(o, &box)) return;
    rammed(o, collide(o, box), points(5000));
}

void large_bomber_body_hit_test(EnemyObject& o) {
    if (end_state != 0 || large_bomber_phase != 0) return;
    Box box;
    Ram ram = kNoRam;
    if (large_body_box(o, &box)) ram = collide(o, box);
    // The wing is tried only when the body rammed nothing, so one pass yields at most one ram and
    // one payment.
    if (ram == kNoRam && large_wing_box(&box)) ram = collide(o, box);
    rammed(o, ram, points(10000));
}

void giant_bomber_body_hit_test(EnemyObject& o) {
    if (end_state != 0) return;
    Box box;
    Ram ram = kNoRam;
    if (giant_body_box(o, &box)) ram = collide(o, box);
    if (ram == kNoRam && giant_wing_box(&box)) ram = collide(o, box);
    // Nothing is awarded and the hit bit is not set, so ramming costs the ship but leaves the
    // giant in play.
    if (ram == kRamPlayer) player_hit();
}

int enemy_shot_side_test(EnemyShot& s) {
    const int y = s.sprite.y + 1;
    const int x = s.sprite.x + 8;
    for (Escort* e : {&escort_left, &escort_right}) {
        if (!escort_can_collide(*e)) continue;
        // The shot counts as a single point, one row and eight columns in from its sprite's
        // origin, not as a box.
        if (y >= e->y + 5 && y <= e->y + 12 && x >= e->x + 4 && x <= e->x + 12) {
            e->flags |= 0x04;
            return 0;
        }
    }
    return 1;
}

int enemy_shot_player_test(EnemyShot& s) {
    if (player_dying != 0) return 1;
    const int y = s.sprite.y + 1;
    const int x = s.sprite.x + 8;
    if (y < player_y + 5 || y > player_y + 12 || x < player_x + 8 || x > player_x + 24) return 1;
    player_hit();
    return 0;
}

int pickup_touch(const EnemyObject& o) {
    const int x = o.sprite.x;
    const int y = object_y_signed(o);
    // Any overlap of a 16 by 16 pick-up with a ship area 32 wide and 16 high counts: with the
    // player at x 100, pick-ups at x 85 to 131 touch.
    const bool touch = x >= player_x - 15 && x <= player_x + 31 && y >= player_y - 15 && y <= player_y + 15;
    return touch ? 0 : 1;
}

void player_hit() {
    // While this is set, the ram and enemy shot tests skip the ship, so a second contact does not
    // restart the task.
    player_dying = 1;
    task_kill(0);
    task_create(0, player_miss);
}

}  // namespace vantrel
