// A player shot: one 68-byte record of the shot area (every bullet, flame
// segment, blast and muzzle flash of the players, and the mega crash's three
// records), the 28-byte template a shot is made from, and the shot area of
// the work block.
//
// A shot's handlers and call routines are ids into the shot routine tables
// (shot_routines.h), and its step position is a position in a script block
// (engine/routines.h), never a code or data address.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Values of state.
constexpr uint8_t kShotFree = 0;
constexpr uint8_t kShotLive = 128;
constexpr uint8_t kShotSpent = 32;  // the other handler plays the shot's end

// Values of mode.
constexpr uint8_t kShotOrdinary = 0;
constexpr uint8_t kShotBlast = 1;        // mega crash, launcher shell, vehicle guns
constexpr uint8_t kShotScreenFixed = 2;  // flame segments: no scroll step, no removal at the edges

struct PlayerShot {
    uint8_t state;
    uint8_t work1[3];
    int32_t x, y;            // screen position, 16.16
    uint16_t frame_attr;     // as GameObject::frame_attr
    int16_t sprite;
    int16_t vx, vy;          // 1/256 pixel a frame
    int16_t box_dx, box_dy;  // from the template
    int16_t box_w, box_h;    // the box objects are tested against; box_w 0 harmless
    int16_t probe_dx, probe_dy;  // probe point of the map test (0)
    uint8_t aim;             // 32 steps (64 for the spread gun)
    uint8_t countdown;       // frames left on the current step record
    uint8_t damage;          // hit points an object loses per hit
    uint8_t template3;       // the template's byte 3
    uint8_t work36[2];
    uint8_t layer;           // draw list; bit 7 not drawn
    uint8_t mode;            // kShot*: also the killer byte of what it destroys
    uint8_t life;            // frames before a bullet is spent
    uint8_t flash;           // kept 0: the sprite list reads this byte as a flash timer
    uint8_t level;           // the weapon level that fired it
    uint8_t work43;
    uint8_t owner_index;     // player index 0-2 (mega-crash records)
    uint8_t segment;         // flame segment number
    uint8_t work46[2];
    uint32_t owner;          // what a flame segment follows (shot_owner_* read it)
    union {
        uint8_t sub_state;   // a flame segment's
        uint32_t link;       // the vehicle weapons' reference (the vehicle, or the driver's first record)
    };
    uint32_t handler_active; // shot handler id, run in state 128
    uint32_t handler_other;  // run in every other non-zero state
    ScriptPos step;          // the next step record
};
static_assert(sizeof(PlayerShot) == 68);
static_assert(offsetof(PlayerShot, frame_attr) == offsetof(GameObject, frame_attr));
static_assert(offsetof(PlayerShot, sprite) == offsetof(GameObject, sprite));
static_assert(offsetof(PlayerShot, box_w) == offsetof(GameObject, touch_w));
static_assert(offsetof(PlayerShot, probe_dx) == offsetof(GameObject, probe_dx));
static_assert(offsetof(PlayerShot, flash) == offsetof(GameObject, flash_timer));
static_assert(offsetof(PlayerShot, aim) == 32);
static_assert(offsetof(PlayerShot, layer) == 38);
static_assert(offsetof(PlayerShot, owner) == 48);
static_assert(offsetof(PlayerShot, sub_state) == 52);
static_assert(offsetof(PlayerShot, handler_active) == 56);
static_assert(offsetof(PlayerShot, step) == 64);

// A shot template (28 bytes, little-endian in the game's tables).
struct ShotTemplate {
    uint8_t state;
    uint8_t countdown;
    uint8_t damage;
    uint8_t template3;
    uint8_t layer;
    uint8_t mode;
    int16_t box_dx, box_dy, box_w, box_h;
    uint8_t unread[2];
    uint32_t handler_active;
    uint32_t handler_other;
    ScriptPos step;
};
static_assert(sizeof(ShotTemplate) == 28);
static_assert(offsetof(ShotTemplate, handler_active) == 16);

constexpr int kShotsPerPlayer = 20;  // records 1-19 bullets, flames and blasts; 20 the muzzle flash
constexpr int kMuzzleFlashRecord = kShotsPerPlayer - 1;
constexpr int kCrashRecords = 3;
constexpr int kShotRecords = 3 * kShotsPerPlayer + kCrashRecords;

// The shot area of the work block (GameState::shots).
struct ShotArea {
    PlayerShot records[kShotRecords];  // 20 per player, then the mega crash's three
    uint8_t flame_sound;         // set while a flame's sound has been requested
    uint8_t crash_owner_tag;     // 0, 64, 128: the award tag of the mega crash under way
    uint8_t crash_flash;         // the mega crash's flash counter (the shake runs at 1)
    uint8_t crash_shake;         // the next word of the shake list
    int16_t crash_flash_flag;    // -1 while the scroll planes are blanked
};

// The first of a player's 20 records, and the mega crash's first record.
PlayerShot* player_shots(int player_index);
PlayerShot* crash_records();

}  // namespace mira2
