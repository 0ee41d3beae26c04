// The vehicles' seat weapons: player shot records of the rider's block of
// 20, made from shot templates of the weapons' format and animated by the
// shot engine: vehicle A's shells (driver) and gun bursts (gunner, turret
// gunner), vehicle B's rocket with its back-blast, muzzle flash, explosion and
// four blasts, vehicle C's twin shots that travel only over water and leave
// a wake, vehicle D's bursts. The shot routines they run are this segment's
// table of shot routines.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/shots/shot_routines.h"

namespace mira2 {

extern const ShotRoutines vehicles_shot_routines;

constexpr int kShellRecords = 3;       // vehicle A: up to 3 shells in flight
constexpr int kRocketRecords = 7;      // vehicle B: records 1-7 free to fire
constexpr int kBurstFrames = 33;
constexpr int kBurstPeriod = 4;
constexpr int16_t kShotSpeed = 2048;   // 8 pixels a frame
constexpr uint8_t kShellLife = 24, kGunnerRange = 24, kTurretRange = 16;

// The seats' weapons, after the seat's step (null records: nothing).
void vehicle_a_shell_weapon(PlayerState& driver, PlayerShot* shots);
void vehicle_gunner_weapon(PlayerState& gunner, PlayerShot* shots);
void vehicle_turret_weapon(PlayerState& gunner, PlayerShot* shots);
void vehicle_b_rocket_weapon(PlayerState& driver, PlayerShot* shots);
void vehicle_c_twin_weapon(PlayerState& driver, PlayerShot* shots);
void vehicle_d_weapon(PlayerState& driver, PlayerShot* shots);

// The shots' handlers and step-list calls.
void vshot_anim(PlayerShot& s);
void vshot_shell_step(PlayerShot& s);
void vshot_explode(PlayerShot& s);
void vshot_bullet_step(PlayerShot& s);
void vshot_spark_end(PlayerShot& s);
void vshot_rocket_step(PlayerShot& s);
void vshot_flash_follow(PlayerShot& s);
void vshot_water_step(PlayerShot& s);
void vshot_rocket_blasts(PlayerShot& s, ScriptPos at);
void vshot_box_off(PlayerShot& s, ScriptPos at);

// The link word of a record (the vehicle a flash follows; a twin shot's
// first record of its block).
void shot_link_set(PlayerShot& s, uint32_t raw);
uint32_t shot_link(const PlayerShot& s);

}  // namespace mira2
