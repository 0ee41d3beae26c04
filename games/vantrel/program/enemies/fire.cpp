// The aimed shots of planes and two-sprite bombers: when an enemy may fire,
// its muzzle, the direction toward the player, and the shot itself.
#include "games/vantrel/program/enemies/fire.h"

#include <cstdlib>

#include "games/vantrel/data/enemy_fire_data.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

// Turns an enemy's timer, position and heading into an aimed shot, with intervals set per stage.
// enemy_fire drives it: it counts the timer down, tests positions, picks a muzzle from the heading
// and stores that point in shot_x and shot_y, which aim_code and shot_make then read, so the point
// must be written first. A failure after the timer has run out goes through retry. The shot is
// marked active and counted only once shot_make has succeeded.
uint8_t plane_fire_interval = 112;
uint8_t bomber_fire_interval = 224;
uint8_t large_fire_interval = 32;
uint8_t large_burst_gap = 5;
uint8_t giant_fire_interval = 64;
uint8_t giant_burst_gap = 6;
uint8_t enemy_fire_flags = 0;

const uint8_t kDirectionRing[16] = {6, 9, 0, 8, 4, 12, 2, 13, 7, 15, 3, 14, 5, 10, 1, 11};

namespace {

struct Offset {
    int8_t dy, dx;
};

// Muzzles of one-sprite planes by muzzle index, of two-sprite bombers flying
// up, and of those bombers while the player is below them.
constexpr Offset kPlaneMuzzles[16] = {{12, 0}, {11, -3}, {11, -5}, {9, -5}, {6, -6}, {3, -5}, {1, -5}, {1, -3},
                                      {0, 0},  {1, 3},   {1, 5},   {3, 5},  {6, 6},  {9, 5},  {11, 5}, {11, 3}};
constexpr Offset kBomberMuzzles[8] = {{23, 7}, {23, 3}, {21, 2}, {19, 0}, {15, 0}, {12, 0}, {9, 1}, {8, 4}};
constexpr Offset kBomberMuzzlesBehind[8] = {{8, 7}, {8, 12}, {10, 14}, {13, 15}, {15, 15}, {19, 16}, {21, 13}, {23, 10}};

// Shot speeds (8.8 pixels a frame) by direction code, level 0 and levels 1-3.
struct Speed {
    uint16_t y, x;
};
// The two parts combine to nearly the same total in every direction: 0x1C5 on both axes gives
// about 0x280, or 2.5 pixels a frame, and the second table gives about 0x200, or 2 pixels. The
// values carry no sign; kDirBits holds it.
constexpr Speed kSpeeds[2][16] = {
    {{0x1C5, 0x1C5}, {0x1C5, 0x1C5}, {0x1C5, 0x1C5}, {0x1C5, 0x1C5}, {0, 0x280},     {0, 0x280},
     {0x280, 0},     {0x280, 0},     {0xF5, 0x24F},  {0x24F, 0xF5},  {0xF5, 0x24F},  {0x24F, 0xF5},
     {0xF5, 0x24F},  {0x24F, 0xF5},  {0xF5, 0x24F},  {0x24F, 0xF5}},
    {{0x16A, 0x16A}, {0x16A, 0x16A}, {0x16A, 0x16A}, {0x16A, 0x16A}, {0, 0x200},     {0, 0x200},
     {0x200, 0},     {0x200, 0},     {0xC4, 0x1D9},  {0x1D9, 0xC4},  {0xC4, 0x1D9},  {0x1D9, 0xC4},
     {0xC4, 0x1D9},  {0x1D9, 0xC4},  {0xC4, 0x1D9},  {0x1D9, 0xC4}}};
// The direction bits of each code: bit 0 x decreases, bit 1 y decreases.
constexpr uint8_t kDirBits[16] = {2, 3, 0, 1, 0, 1, 2, 0, 2, 2, 3, 3, 0, 0, 1, 1};

constexpr uint8_t kGiantIntervals[4][4] = {{64, 48, 48, 48}, {64, 64, 48, 48}, {128, 112, 96, 80}, {128, 96, 64, 48}};

// Leaves the timer at 1, so the next counted call brings it to 0 and tries again instead of
// waiting a whole interval.
int retry(EnemyObject& o) {
    o.fire_timer = 1;
    return 1;
}

// The muzzle index of a heading: 0-15 itself; the frames 16-47 of a roll by
// their quarter; frames 48 and up only on their level frames.
bool muzzle_index(uint8_t h, uint8_t* index) {
    if (h < 16) {
        *index = h;
        return true;
    }
    if (h >= 48) {
        // A frame ending in 4 is level too but counts as the opposite way. Frame 52 becomes 32,
        // then 0, and gives index 8, while frame 48 gives index 0.
        if ((h & 7) == 4)
            h ^= 20;
        else if ((h & 7) != 0)
            return false;
        h = static_cast<uint8_t>(h - 32);
    }
    *index = static_cast<uint8_t>((static_cast<uint8_t>(h - 16) & 24) / 2);
    return true;
}

bool allowed(uint8_t index, uint8_t code) {
    for (const uint8_t* p = kAllowedDirections[index & 15]; *p != 255; ++p)
        if (*p == code) return true;
    return false;
}

}  // namespace

void fire_settings_for_stage(int stage, int level) {
    plane_fire_interval = 112;
    bomber_fire_interval = 224;
    large_fire_interval = kLargeFireIntervals[level & 3][stage & 31];
    large_burst_gap = 5;
    // The column changes every eight stages: level 3, stage 17 takes column 2, which is 64.
    giant_fire_interval = kGiantIntervals[level & 3][(stage >> 3) & 3];
    giant_burst_gap = 6;
}

int ring_position(uint8_t code) {
    for (int i = 0; i < 16; ++i)
        if (kDirectionRing[i] == code) return i;
    // An unknown code gets the same position as code 6, straight down.
    return 0;
}

int enemy_fire(EnemyObject& o, uint8_t interval, uint8_t x, uint8_t y) {
    // These holds return before the countdown, so the timer stands still while they last.
    if (retreat != 0 || end_state != 0 || (enemy_fire_flags & kFireStop) != 0 || live_shot_count >= max_live_shots)
        return 1;
    if (--o.fire_timer != 0) return 1;
    o.fire_timer = interval;
    if (below_bottom(o) || o.sprite.y < 16 || o.sprite.y > 235 || o.sprite.x < 16 || o.sprite.x > 223)
        return retry(o);
    // Fire is held only when the player is close on both axes; being near on one alone does not
    // stop it.
    if (std::abs(x - (player_x + 16)) < 80 && std::abs(y - (player_y + 8)) < 64) return retry(o);
    const int slot = enemy_shot_find_free();
    if (slot < 0) return retry(o);

    uint8_t index = 0;
    if (!muzzle_index(o.heading, &index)) return retry(o);
    const bool climber = object_family(o) == kFamilyBomber && (o.group & 0x80) != 0;
    Offset m = kPlaneMuzzles[index];
    if (climber) m = player_y < o.sprite.y ? kBomberMuzzlesBehind[index & 7] : kBomberMuzzles[index & 7];
    const int sy = o.sprite.y + m.dy;
    const int sx = o.sprite.x + m.dx;
    if (sy < 0 || sy > 255 || sx < 0 || sx > 255) return retry(o);
    o.shot_y = static_cast<uint8_t>(sy);
    o.shot_x = static_cast<uint8_t>(sx);

    const uint8_t code = aim_code(o);
    // A climbing bomber skips the list of directions allowed for its muzzle index.
    if (!climber && !allowed(index, code)) return retry(o);
    EnemyShot& shot = enemy_shots[slot];
    if (shot_make(o, shot, code) != 0) return retry(o);
    shot.status = kShotActive;
    ++live_shot_count;
    return 0;
}

uint8_t aim_code(const EnemyObject& o) {
    const int sx = o.shot_x, sy = o.shot_y;
    const int px = player_x, py = player_y;
    // The muzzle is within the 31 pixels right of player_x, so the shot goes straight down or up.
    if (px < sx && sx <= px + 31) return py + 8 < sy ? 6 : 7;
    if (py >= sy || sy > py + 15) {
        int code = sx >= px ? 3 : 2;
        const int dx = std::abs(px - sx) & 0xF0;
        int dy;
        if (sy < py) {
            dy = py - sy;
        } else {
            dy = sy - py;
            code -= 2;
        }
        dy &= 0xF0;
        // Distances are compared in 16-pixel steps, and equal ones keep the pure diagonal. From
        // muzzle (100, 200) to a player at (40, 120), dx is 48 and dy is 80, so code 1 becomes 1 *
        // 2 + 8 + 1 = 11, steep down-left.
        if (dy != dx) code = code * 2 + 8 + (dy >= dx ? 1 : 0);
        return static_cast<uint8_t>(code);
    }
    return px + 16 >= sx ? 4 : 5;
}

int shot_make(EnemyObject& o, EnemyShot& shot, uint8_t code) {
    code &= 15;
    shot.sprite.y = o.shot_y;
    shot.sprite.x = o.shot_x;
    // The side of the playfield, and the side the shot flies to: a shot that
    // stays on its side takes that side's small range.
    const int x = o.shot_x + 5;
    const int side = x <= 123 ? 2 : (x >= 128 ? 1 : 3);
    int range = side;
    // Straight up and down shots keep their side's range. For codes 8-15 the left bit appears
    // after halving: 11 >> 1 is 5, which is odd and so left. A shot starting in the middle strip,
    // side 3, keeps range 3 whatever its direction.
    if (code < 6 || code > 7) {
        const bool left = ((code < 6 ? code : code >> 1) & 1) != 0;
        if ((left ? 2 : 1) != side) range = 3;
    }
    uint8_t entry = 0;
    if (sprite_slot_alloc(range, &entry) != 0) return 1;
    shot.sprite.slot = static_cast<uint8_t>(entry * 4);

    const uint8_t r = static_cast<uint8_t>(((frame_counter & 7) << 2) | (frame_counter >> 6));
    const Speed& speed = kSpeeds[game_level == 0 ? 0 : 1][code];
    shot.y_speed = static_cast<uint16_t>(speed.y + r);
    shot.x_speed = speed.x;
    // Vertical shots keep an x speed of 0. The others add 0 to 31 from the shared mix_byte, so
    // each such shot also changes what later users of that byte get.
    if (code != 6 && code != 7) {
        mix_byte ^= 0xFF;
        shot.x_speed = static_cast<uint16_t>(speed.x + ((r + mix_byte) & 31));
    }
    shot.sprite.code = 187;
    shot.sprite.attr = 14;
    shot.dir = kDirBits[code];
    shot.x_frac = 0;
    shot.y_frac = 0;
    return 0;
}

}  // namespace vantrel
