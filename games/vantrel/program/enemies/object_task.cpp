// The enemy object task: each active object through the handler of its kind,
// family and state, then the enemy shots, then a frame's sleep.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/bomber.h"
#include "games/vantrel/program/enemies/bonus_plane.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/enemies/flank.h"
#include "games/vantrel/program/enemies/items.h"
#include "games/vantrel/program/enemies/large_bomber.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/enemies/path_planes.h"
#include "games/vantrel/program/enemies/swoop.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

EnemyObject enemy_objects[kEnemyObjects];
EnemyShot enemy_shots[kEnemyShots];
uint8_t live_shot_count = 0;
uint8_t sprite_slot_used[32] = {};
uint8_t live_enemy_count = 0;
uint8_t retreat = 0;
EnemyObject* current_object = nullptr;
int current_row = 0;

namespace {

// The palette of path planes and bonus planes alternates between two
// neighbours every two frames.
void blink_step(EnemyObject& o) {
    if ((o.status & kObjActive) == 0) return;
    o.blink ^= 1;
    if ((o.blink & 1) == 0) o.sprite.attr ^= 1;
}

void plane_step(int row, EnemyObject& o) {
    switch (object_family(o)) {
    case kFamilyPath:
        switch (o.state & 3) {
        case 0: path_plane_start(row); break;
        case 1: path_plane_enter(row); break;
        default:
            body_hit_test(o);
            path_plane_fly(row);
            break;
        }
        blink_step(o);
        break;
    case kFamilySwoop:
        switch (o.state & 3) {
        case 0: swoop_start(row); break;
        case 1: path_plane_enter(row); break;
        default:
            body_hit_test(o);
            shot_hit_test(o);
            swoop_fly(o);
            break;
        }
        break;
    case kFamilyFlank:
        body_hit_test(o);
        if ((o.state & 15) != 0) shot_hit_test(o);
        flank_step(row);
        break;
    default:
        bomber_step(row);
        break;
    }
}

// A shot that leaves: its sprite hidden and freed, its slot cleared.
void shot_remove(EnemyShot& s) {
    sprite_clear_and_free(s.sprite);
    s = EnemyShot{};
    if (live_shot_count > 0) --live_shot_count;
}

// One axis of a shot's move: the fraction takes the low byte of the sum, the
// position the whole pixels, up or down by the direction bit. The new
// position, which may leave 0-255.
int shot_axis(uint8_t& position, uint8_t& fraction, uint16_t speed, bool decreases) {
    const unsigned sum = fraction + speed;
    fraction = static_cast<uint8_t>(sum);
    const int step = static_cast<int>(sum >> 8);
    return decreases ? position - step : position + step;
}

// A moving shot: 1 when it was removed.
int shot_move(EnemyShot& s) {
    const int x = shot_axis(s.sprite.x, s.x_frac, s.x_speed, (s.dir & 1) != 0);
    if (x < 0 || x > 255) {
        shot_remove(s);
        return 1;
    }
    s.sprite.x = static_cast<uint8_t>(x);
    const int y = shot_axis(s.sprite.y, s.y_frac, s.y_speed, (s.dir & 2) != 0);
    if (y < 0 || y > 255) s.sprite.attr |= kAttrY8;
    s.sprite.y = static_cast<uint8_t>(y);
    // Passing the top wraps the low byte to 0-15: gone. Passing the bottom it
    // flies on through the lines -16..-1.
    if ((s.sprite.attr & kAttrY8) != 0 && s.sprite.y <= 239) {
        shot_remove(s);
        return 1;
    }
    sprite_put(s.sprite);
    if (enemy_shot_side_test(s) == 0 || enemy_shot_player_test(s) == 0) {
        shot_remove(s);
        return 1;
    }
    return 0;
}

}  // namespace

void enemy_object_task() {
    for (;;) {
        for (int row = 0; row < kEnemyObjects; ++row)
            if ((enemy_objects[row].status & kObjActive) != 0) enemy_object_step(row);
        enemy_shots_step();
        task_sleep(1);
    }
}

void enemy_object_step(int row) {
    EnemyObject& o = enemy_objects[row];
    current_object = &o;
    current_row = row;
    if ((o.status & kObjHit) != 0) {
        destruction_step(row);
        return;
    }
    switch (object_kind(o)) {
    case kKindLargeBomber: large_bomber_step(row); break;
    case kKindItem: item_step(row); break;
    case kKindBonusPlane:
        bonus_plane_step(row);
        blink_step(o);
        break;
    default: plane_step(row, o); break;
    }
}

void enemy_shots_step() {
    int n = live_shot_count;
    for (int slot = 0; slot < kEnemyShots && (slot == 0 || n > 0); ++slot) {
        EnemyShot& s = enemy_shots[slot];
        if ((s.status & kShotActive) == 0) continue;
        if ((s.status & kShotExploding) != 0) {
            if (++s.burst_frame < 6) {
                ++s.sprite.code;
                sprite_put(s.sprite);
            } else {
                shot_remove(s);
            }
            continue;
        }
        if ((s.status & kShotBurst) != 0) {
            enemy_shot_burst(s);
            continue;
        }
        if ((s.status & kShotReserved) != 0) continue;
        --n;
        if ((s.status & kShotCancelled) != 0) {
            shot_remove(s);
            continue;
        }
        shot_move(s);
    }
}

int enemy_shot_find_free() {
    for (int i = 0; i < kEnemyShots; ++i)
        if ((enemy_shots[i].status & (kShotActive | kShotReserved)) == 0) return i;
    return -1;
}

void enemy_shot_burst(EnemyShot& s) {
    s.sprite.code = 216;
    s.sprite.attr = 14;
    s.burst_frame = 0;
    s.status |= kShotExploding;
    sprite_put(s.sprite);
    play_sound(3);
}

}  // namespace vantrel
