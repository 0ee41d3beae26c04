// The players' weapons: the firing control of the four weapon types, the
// gun, spread gun and launcher volleys, the muzzle flash, and the shots' own
// handlers and step-list calls. The flame is in flame.h.
#pragma once

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

// The templates (shot_init copies them).
extern const ShotTemplate gun_template;     // gun bullets and the muzzle flash
extern const ShotTemplate spread_template;
extern const ShotTemplate launcher_template;

void shot_init(PlayerShot& s, const ShotTemplate& t);

// The weapon's frame, by weapon_type: the burst control for the gun, the
// spread gun and the launcher, the flame step for the flame. `shots` is the
// player's first of 20 records.
void player_weapon_step(PlayerState& p, PlayerShot* shots);
void weapon_burst_step(PlayerState& p, PlayerShot* shots);
// One volley, on the frames where fire_timer is odd.
void weapon_fire(PlayerState& p, PlayerShot* shots);
void gun_fire(PlayerState& p, PlayerShot* shots);
void gun_fire_1(PlayerState& p, PlayerShot* shots);
void gun_fire_2(PlayerState& p, PlayerShot* shots);
void gun_fire_3(PlayerState& p, PlayerShot* shots);
void spread_fire(PlayerState& p, PlayerShot* shots);
void spread_fire_1(PlayerState& p, PlayerShot* shots);
void spread_fire_3(PlayerState& p, PlayerShot* shots);
void spread_fire_5(PlayerState& p, PlayerShot* shots);
void launcher_fire(PlayerState& p, PlayerShot* shots);
void muzzle_flash_spawn(PlayerState& p, PlayerShot* shots);

// The first group of `k` free records among the first `groups` groups of k
// from `shots`; null when every group is busy.
PlayerShot* shot_group_find(PlayerShot* shots, int k, int groups);

// Handlers.
void shot_life_step(PlayerShot& s);
void shot_spark_end(PlayerShot& s);
void shot_spark_end_b(PlayerShot& s);
void shot_blast_start(PlayerShot& s);
// Step-list calls.
void shot_speed_by_level(PlayerShot& s, ScriptPos pos);
void shot_speed_spread(PlayerShot& s, ScriptPos pos);
void shot_speed_launcher(PlayerShot& s, ScriptPos pos);
void shot_box_off(PlayerShot& s, ScriptPos pos);

// A weapon level as the tables take it (a level past 9 is 9).
int weapon_table_level(const PlayerState& p);

}  // namespace mira2
