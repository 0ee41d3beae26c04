// The enemies' projectiles: the foot soldiers' rifle bullet, the turret
// bullet with a range, the slow pellet, the shell that flies a fixed time and
// bursts, and the smoke puffs; and the sound call of the shared explosion
// script. Each is one object of the bullet pool (pool B), placed at the spawn
// point (spawn_x, spawn_y) and flying in a direction 0-31.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamRifleBullet = 920;
constexpr int16_t kParamTurretBullet = 610;
constexpr int16_t kParamPellet = 527;
constexpr int16_t kParamShell = 290;
constexpr int16_t kParamShellPuff = 291;
constexpr int16_t kParamPuff = 528;

constexpr uint8_t kRifleBulletLife = 24;
constexpr uint8_t kShellLife = 51;
constexpr uint8_t kShellAttackLate = 20;  // from stage index 4 on
constexpr uint8_t kShooterFiredMark = 84;

constexpr int kSoundTurretBullet = 59;
constexpr int kSoundPellet = 38;
constexpr int kSoundShell = 34;
constexpr int kSoundExplosionA = 84;
constexpr int kSoundExplosionB = 56;

// A bullet's or shell's work: frames left, and a shell's target (kept for
// the family that fired it).
struct [[gnu::may_alias]] BulletWork {
    uint8_t life;
    uint8_t unused[3];
    console::Ref32<const ObjectHead> target;
};

// The shooter's `fired` byte, which enemy_bullet_fire marks with 84 when the
// bullet is made: the fourth byte of the shooter's work area, where the
// families that fire turret bullets keep it.
constexpr size_t kShooterFiredByte = 3;
inline uint8_t& shooter_fired(GameObject& shooter) { return shooter.area[kShooterFiredByte]; }

extern const ObjectDescriptor rifle_bullet_kind, turret_bullet_kind, pellet_kind, shell_kind, shell_puff_kind,
    puff_kind;

// A rifle bullet of limited class A (none while bullet_count_a is at its
// limit), or of any free slot of pool B.
void rifle_bullet_fire_a(int direction);
void rifle_bullet_fire(int direction);
void rifle_bullet_init(GameObject& o, int direction);
// A turret bullet living (range / 4) & 63 frames; sound 59 and the shooter's
// `fired` byte = 84 when a slot is free.
void enemy_bullet_fire(int direction, int range, GameObject& shooter);
// A pellet (sound 38); the second argument is not used.
void enemy_pellet_fire(int direction, int unused = 0);
// A shell: sound 34; started only at a spawn point inside the screen box; it
// turns one step from the shooter's direction toward `direction`.
void enemy_shell_fire(int direction, GameObject& shooter, const ObjectHead* target);
// A puff at the spawn point: pool B, else pool A; the puff or null.
GameObject* puff_spawn();
GameObject* puff_spawn_a();
void puff_init(GameObject& o);
// The shell's puff (291) at the spawn point, in pool A.
void shell_puff_spawn();

// Script calls.
void rifle_bullet_step_call(GameObject& o, ScriptPos pos);
void bullet_step_call(GameObject& o, ScriptPos pos);
void pellet_launch_call(GameObject& o, ScriptPos pos);
void shell_launch_call(GameObject& o, ScriptPos pos);
void explosion_sound_call(GameObject& o, ScriptPos pos);

// Handlers.
void rifle_bullet_end(GameObject& o);  // also the rifle bullet's other handler
void bullet_end(GameObject& o);        // also the turret bullet's and the pellet's
void shell_step(GameObject& o);
void shell_hit(GameObject& o);

}  // namespace mira2
