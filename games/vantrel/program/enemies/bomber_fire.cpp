// The bursts of the large and giant bombers and the giant's three turrets: a
// first shot aimed at the player, then shots that sweep through the
// neighbouring directions of the ring.
#include <cstdlib>

#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/giant_bomber.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/player/player.h"

namespace vantrel {

namespace {

struct Offset {
    int dy, dx;
};

constexpr Offset kLargeMuzzles[4] = {{49, 8}, {21, 6}, {21, 9}, {6, 8}};
constexpr Offset kGiantMuzzles[4] = {{102, 8}, {40, 2}, {40, 12}, {14, 8}};
constexpr Offset kTurretOffsets[3] = {{64, -30}, {61, 8}, {64, 40}};
// The muzzle value by the player's quadrant.
constexpr uint8_t kQuadrantMuzzle[8] = {0, 2, 11, 10, 0, 1, 7, 5};
constexpr uint8_t kLateSweeps[8] = {2, 2, 1, 2, 2, 1, 1, 2};
constexpr uint8_t kLevel3EarlySweeps[6] = {2, 2, 2, 1, 2, 2};

constexpr uint8_t kBurstFive = 98;  // running, 5 shots to go
constexpr uint8_t kBurstThree = 162;

constexpr uint8_t kBurstRunning = 0x02;
constexpr uint8_t kSweepDown = 0x01;

bool held(bool retreat_stops) {
    if (end_state != 0) return true;
    return retreat_stops && (retreat != 0 || (enemy_fire_flags & kFireStop) != 0);
}

// How far the large bomber's burst steps round the ring: by the stage and
// the game level.
uint8_t sweep_step() {
    if ((stage_index & 3) == 3) return kLateSweeps[(stage_index / 4) & 7];
    switch (game_level & 3) {
    case 2: return stage_index <= 16 ? 2 : 1;
    case 3: return stage_index < 6 ? kLevel3EarlySweeps[stage_index] : 1;
    default: return 1;
    }
}

// The ring position the burst starts from: the aimed direction kept within
// the muzzle's reach, one step ahead of its sweep.
int sweep_start(EnemyObject& o, uint8_t code) {
    int b = ring_position(code);
    const bool late = (frame_counter & 0x80) != 0;
    switch (o.muzzle) {
    case 0:
        if (!late) {
            b = b < 4 ? 4 : (b >= 10 ? 10 : b);
            return b - 1;
        }
        b = b < 6 ? 6 : (b >= 12 ? 12 : b);
        o.burst |= kSweepDown;
        return b + 1;
    case 6:
        if (!late) {
            if (b >= 2 && b <= 11) b = b < 8 ? 2 : 12;
            return b - 1;
        }
        if (b >= 4 && b <= 13) b = 4;
        o.burst |= kSweepDown;
        return b + 1;
    case 2:
        if (b >= 1 && b <= 9)
            b = 9;
        else if (b >= 10 && b <= 12)
            b = 13;
        return b - 1;
    default:
        b = b < 3 ? 3 : (b >= 7 ? 7 : b);
        o.burst |= kSweepDown;
        return b + 1;
    }
}

// The muzzle facing the player: one of the sides when the player is level
// with the bomber (between `low` and `high` above its y), else by quadrant.
void choose_muzzle(EnemyObject& o, int x, int y, int low, int high, int side_x, int ref) {
    uint8_t value;
    if (player_y >= y + low && player_y <= y + high) {
        value = side_x < player_x ? 2 : 1;
    } else {
        const int dy = player_y - ref;
        const int dx = player_x - x;
        const int q = (player_x < x ? 4 : 0) + (player_y < ref ? 2 : 0) + (std::abs(dy) < std::abs(dx) ? 1 : 0);
        value = kQuadrantMuzzle[q];
        if ((++random_pool[kRequestPickByte] & 4) != 0) value /= 4;
    }
    o.muzzle = static_cast<uint8_t>((value & 3) * 2);
}

// The shot of a burst from the object's muzzle point: its first (aimed) or
// next direction, the burst's count and step; 1 when it could not be made.
int burst_shot(EnemyObject& o, uint8_t& burst, uint8_t& index, uint8_t step, uint8_t first_burst,
               void (*start)(EnemyObject&, uint8_t&, uint8_t&)) {
    const int slot = enemy_shot_find_free();
    if (slot < 0) return 1;
    if ((burst & kBurstRunning) == 0) {
        burst = first_burst;
        start(o, burst, index);
    }
    EnemyShot& shot = enemy_shots[slot];
    if (shot_make(o, shot, kDirectionRing[index & 15]) != 0) return 1;
    shot.status = kShotActive;
    sprite_put(shot.sprite);
    index = static_cast<uint8_t>(((burst & kSweepDown) != 0 ? index - step : index + step) & 15);
    ++live_shot_count;
    // The count in bits 5-7 runs up to its overflow: 98 gives five shots, 162
    // three.
    burst = burst >= 224 ? 0 : static_cast<uint8_t>(burst + 32);
    return 0;
}

void bomber_sweep_start(EnemyObject& o, uint8_t&, uint8_t& index) {
    index = static_cast<uint8_t>(sweep_start(o, aim_code(o)) & 15);
}

void turret_sweep_start(EnemyObject& o, uint8_t& burst, uint8_t& index) {
    int b = ring_position(aim_code(o));
    if ((mix_byte & 1) != 0) {
        --b;
    } else {
        ++b;
        burst |= kSweepDown;
    }
    index = static_cast<uint8_t>(b & 15);
}

bool muzzle_point(EnemyObject& o, int x, int y, const Offset& m) {
    const int sy = y + m.dy, sx = x + m.dx;
    if (sy > 255 || sx > 255 || sx < 0) return false;
    o.shot_y = static_cast<uint8_t>(sy);
    o.shot_x = static_cast<uint8_t>(sx);
    return true;
}

}  // namespace

void large_bomber_fire(EnemyObject& o) {
    if (held(true)) return;
    const int x = o.sprite.x, y = o.sprite.y;
    if ((o.burst & kBurstRunning) != 0) {
        if (--o.burst_gap != 0) return;
    } else {
        if (--o.fire_timer != 0) return;
        o.fire_timer = 1;
        if (std::abs(y + 24 - player_y) < 72 && std::abs(x - player_x) < 64) return;
        choose_muzzle(o, x, y, 1, 48, x, player_y > y + 48 ? y + 48 : y);
    }
    const uint8_t step = sweep_step();
    // Five shots when the sweep steps by one, else three over the same arc.
    if (!muzzle_point(o, x, y, kLargeMuzzles[(o.muzzle / 2) & 3]) ||
        burst_shot(o, o.burst, o.aim_index, step, step == 1 ? kBurstFive : kBurstThree, bomber_sweep_start) != 0) {
        o.fire_timer = 1;
        o.burst_gap = 1;
        return;
    }
    o.fire_timer = large_fire_interval;
    o.burst_gap = large_burst_gap;
}

void giant_bomber_fire(EnemyObject& o) {
    if (held(false)) return;
    const int x = o.sprite2.x, y = o.sprite2.y;
    if ((o.burst & kBurstRunning) != 0) {
        if (--o.burst_gap != 0) return;
    } else {
        if (--o.fire_timer != 0) return;
        o.fire_timer = 1;
        choose_muzzle(o, x, y, 9, 100, x + 16, y + 8);
    }
    if (!muzzle_point(o, x, y, kGiantMuzzles[(o.muzzle / 2) & 3]) ||
        burst_shot(o, o.burst, o.aim_index, 1, kBurstThree, bomber_sweep_start) != 0) {
        o.fire_timer = 1;
        o.burst_gap = 1;
        return;
    }
    o.fire_timer = giant_fire_interval;
    o.burst_gap = giant_burst_gap;
}

void giant_turrets_fire(EnemyObject& o) {
    if (held(false)) return;
    const int x = o.sprite2.x, y = o.sprite2.y;
    for (TurretRecord& t : giant_turrets) {
        uint8_t& count = (t.burst & kBurstRunning) != 0 ? t.gap : t.timer;
        if (--count != 0) continue;
        if (!muzzle_point(o, x, y, kTurretOffsets[t.position % 3]) ||
            burst_shot(o, t.burst, t.index, 1, kBurstThree, turret_sweep_start) != 0) {
            t.timer = 1;
            t.gap = 1;
            continue;
        }
        t.timer = giant_fire_interval;
        t.gap = 6;
    }
}

}  // namespace vantrel
