// A player's record (184 bytes), one of three fixed records in the work block.
// Its leading fields have the layout of a game object's, so the box and
// direction tests take players and objects alike. Bytes the table of fields
// leaves unnamed are work bytes of the players, the riding code and the entry
// code; they keep their places so that the checkpoint's byte offsets hold.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/mira2/framework/state/object_head.h"

namespace mira2 {

// Values of state.
constexpr uint8_t kPlayerOut = 0;       // not in play
constexpr uint8_t kPlayerNormal = 128;  // any value of 128 or more: vulnerable
constexpr uint8_t kPlayerHurt = 64;
constexpr uint8_t kPlayerDying = 32;    // dying, or the vehicle lost while riding

constexpr uint8_t kPlayerBoardTouch = 0x54;  // 'T'
constexpr uint8_t kPlayerRiding = 0x52;      // 'R'

// The small sprite record drawn under a wading player (52 bytes).
struct SplashRecord {
    uint8_t state;          // 128 shown
    uint8_t work0[3];
    int32_t x, y;           // screen position, 16.16
    uint16_t frame_attr;
    int16_t sprite;
    uint8_t frame_countdown;
    uint8_t layer;
    uint8_t work1[2];
    uint32_t frames_standing;  // the standing and walking frame lists (ids)
    uint32_t frames_walking;
    uint8_t work2[24];
};
static_assert(sizeof(SplashRecord) == 52);

struct PlayerState {
    ObjectHead head;           // state, two work bytes, x, y (16.16 screen position)
    uint16_t frame_attr;       // 12: the display step ORs the player index into the low bits
    int16_t sprite;            // 14
    int16_t vx, vy;            // 16: 1/256 pixel a frame
    int16_t touch_dx, touch_dy, touch_w, touch_h;  // 20: body box
    int16_t probe_dx, probe_dy;  // 28: probe point of the wall tests
    int16_t shot_w, shot_h;    // 32: bullet box half sizes
    uint8_t direction;         // 36: a multiple of 4, 0-28
    uint8_t anim_timer;        // 37
    uint8_t work38;
    uint8_t health;            // 39: 0 dead
    uint8_t state_timer;       // 40: frames left in hurt, knock-back or dying
    uint8_t work41;
    uint8_t layer;             // 42: draw list
    uint8_t work43;
    int16_t anim_step;         // 44
    uint8_t crash_count;       // 46: mega crashes left, two decimal digits
    uint8_t work47;
    uint8_t hurt_kind;         // 48: class_b of what hurt the player (1 light hit)
    uint8_t buttons;           // 49: 1 down, 2 up, 4 left, 8 right, 0x10 fire, 0x20 mega crash
    uint8_t pressed;           // 50: newly pressed this frame
    uint8_t max_health;        // 51: 32-48
    uint8_t standing;          // 52: 0x88 while no direction is held
    uint8_t crash_pose;        // 53: 65 while the mega-crash pose plays
    uint8_t in_water;          // 54: 0x88 in a bank-1 cell
    uint8_t weapon_type;       // 55: 0-3
    uint8_t last_direction;    // 56: on foot the direction before the change; riding the heading 0-31
    uint8_t speed_class;       // 57: 0-3
    uint8_t weapon_level;      // 58: 0-9
    uint8_t bar_health;        // 59: health as the life bar shows it
    uint8_t aim;               // 60: firing direction 0-31
    uint8_t work61;
    int16_t hurt_from_x, hurt_from_y;  // 62: contact-box centre of what hurt the player
    uint8_t invuln_timer;      // 66
    uint8_t work67;
    int32_t death_x, death_y;  // 68: where the player died, moved with the scroll
    uint8_t work76[2];
    uint8_t shield;            // 78
    uint8_t player_index;      // 79: 0, 1 or 2
    uint8_t fire_timer;        // 80
    uint8_t board_touch;       // 81: 'T' while touching a boarding contact this frame
    uint8_t board_count;       // 82: frames of unbroken boarding contact
    uint8_t riding;            // 83: 'R' while riding
    uint8_t seat;              // 84: 0 the driver
    uint8_t ride_kind;         // 85
    uint8_t ride_work[2];      // 86: the riding code's work (87 is kept by the checkpoint)
    uint32_t vehicle;          // 88: the ridden vehicle (the riding code's reference)
    uint8_t vehicle_hp;        // 92
    uint8_t ride_accel;        // 93: acceleration step (vehicle D: hit-point decay counter)
    uint8_t crash_kind;        // 94: 0 or 1, the icon beside the mega-crash count
    uint8_t ride_turn;         // 95: turn counter
    uint32_t rider_frames;     // 96: the rider frame table (an id)
    uint8_t ride_moving;       // 100: moving-animation flag
    uint8_t ride_hold;         // 101: hold counter
    uint8_t flame_on;          // 102: 0x88 while a flame is out
    uint8_t ride_bounce;       // 103: bounce-back running
    uint8_t aim_hold;          // 104: frames before the aim may turn again
    uint8_t ride_exposed;      // 105: non-zero while a riding player takes hits himself
    uint8_t work106;
    uint8_t crash_timer;       // 107: frames of protection after a mega crash
    uint8_t blast_proof;       // 108: the entry code's blast-proof flag
    uint8_t flame_timer;       // 109
    // What the game over keeps of the player's life for a continue (the entry
    // raises the new life's values to them), and the entry's placed flag.
    uint8_t kept_max_health;   // 110
    uint8_t kept_crash_count;  // 111
    uint8_t kept_speed_class;  // 112
    uint8_t kept_weapon_level; // 113
    uint8_t placed;            // 114: set while the entry has placed the player
    uint8_t work115[5];
    uint32_t anim_set[3];      // 120: on-foot frame set, hurt frame set, the running death script position
    SplashRecord splash;       // 132
};
static_assert(sizeof(PlayerState) == 184);
static_assert(offsetof(PlayerState, frame_attr) == 12);
static_assert(offsetof(PlayerState, direction) == 36);
static_assert(offsetof(PlayerState, health) == 39);
static_assert(offsetof(PlayerState, crash_count) == 46);
static_assert(offsetof(PlayerState, max_health) == 51);
static_assert(offsetof(PlayerState, weapon_type) == 55);
static_assert(offsetof(PlayerState, death_x) == 68);
static_assert(offsetof(PlayerState, player_index) == 79);
static_assert(offsetof(PlayerState, vehicle) == 88);
static_assert(offsetof(PlayerState, flame_timer) == 109);
static_assert(offsetof(PlayerState, kept_max_health) == 110);
static_assert(offsetof(PlayerState, anim_set) == 120);
static_assert(offsetof(PlayerState, splash) == 132);

}  // namespace mira2
