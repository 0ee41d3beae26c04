// What the vehicles, items and emitters call of parts other groups write,
// with minimal stand-ins (pending_m2-vehicles.cpp) so that this tree builds
// and its tests run; the owners' definitions take their place.
#pragma once
#include <cstdint>

#include "games/mira2/framework/object_head.h"
#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Object motion and the collision map (the probe point: position plus
// probe_dx, probe_dy). Non-zero when solid in either bank.
int8_t map_solid_at(const GameObject& a);
// 0x88 solid in bank 0 (out 0); 0 with out 0x88 solid in bank 1; 0 with out
// 0 open.
uint8_t map_block_at(const GameObject& a, uint8_t& out);
uint8_t map_block_at(const PlayerState& a, uint8_t& out);
// As map_block_at with shapes 25-31 open.
uint8_t map_block_at_low(const GameObject& a, uint8_t& out);
// a's blocking box against the players' contact boxes (1, out = the player)
// and the other pool-A objects' blocking boxes (a's state, out = the
// object); 0 when nothing is touched.
uint8_t box_find_contact(GameObject& a, ObjectHead*& out);

// The player shots (the shots' group): the 68-byte record, the 28-byte
// template, the shot routine tables' types, the player's 20 records and the
// engine's steps. The vehicles' shot routines are a table of this segment
// (vehicles_shot_routines, objects/vehicles/vehicle_weapons.h) for the shot
// tables to take in.
struct PlayerShot {
    uint8_t state;
    uint8_t work1[3];
    int32_t x, y;
    uint16_t frame_attr;
    int16_t sprite;
    int16_t vx, vy;
    int16_t box_dx, box_dy;
    int16_t box_w, box_h;
    int16_t probe_dx, probe_dy;
    uint8_t aim;
    uint8_t countdown;
    uint8_t damage;
    uint8_t template3;
    uint8_t work36[2];
    uint8_t layer;
    uint8_t mode;
    uint8_t life;
    uint8_t flash;
    uint8_t level;
    uint8_t work43;
    uint8_t owner_index;
    uint8_t segment;
    uint8_t work46[2];
    uint32_t owner;
    uint8_t sub_state;
    uint8_t link[3];
    uint32_t handler_active;
    uint32_t handler_other;
    ScriptPos step;
};
static_assert(sizeof(PlayerShot) == 68);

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

constexpr int kShotsPerPlayer = 20;
constexpr uint8_t kShotLive = 128;
constexpr uint8_t kShotSpent = 32;
constexpr uint8_t kShotBlast = 1;
constexpr int16_t kShotKeepVelocity = 255;

using ShotHandler = void (*)(PlayerShot&);
using ShotCall = void (*)(PlayerShot&, ScriptPos);
struct ShotRoutines {
    const ShotHandler* handlers;
    uint32_t handler_count;
    const ShotCall* calls;
    uint32_t call_count;
};

PlayerShot* player_shots(int player_index);
void shot_init(PlayerShot& s, const ShotTemplate& t);
void shot_run(PlayerShot& s);
void shot_anim_step(PlayerShot& s);
void shot_script_exec(PlayerShot& s, ScriptPos pos);
void shot_free(PlayerShot& s);
uint8_t map_block_at_low(const PlayerShot& s, uint8_t& out);
uint8_t map_block_at(const PlayerShot& s, uint8_t& out);

void player_weapon_step(PlayerState& player, PlayerShot* shots);
void mega_crash_check(PlayerState& player);

// The entry point where a player enters when nobody else is in the game
// (the players' entry; whole pixels).
void player_entry_point_set(int16_t x, int16_t y);

}  // namespace mira2
