// Foot soldiers, the game's common enemy, and their grenades. A soldier
// walks toward, around or away from one of the players, deciding again every
// 16 frames by a weighted random choice of its type and its target's range
// class; it fires at distant targets, stops for bursts of fire, throws
// grenades, wades slower through second-bank terrain, finds its way round
// walls, and dies as the weapon that killed it says. Types A, B and C differ
// in pictures and score; D has A's pictures and its own decisions.
//
// Soldiers come from the stage's spawn list (soldier_enter_a .. _d) or are
// released by other objects on a slot they own (soldier_spawn_a .. _d).
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/soldiers/soldier_work.h"

namespace mira2 {

constexpr int16_t kParamSoldierReleased = 930;
constexpr int16_t kParamSoldierPlaced = 931;
constexpr int16_t kParamGrenade = 932;
constexpr int kSoundGrenadeBlast = 49;

// Values of pose_request (only non-zero matters).
constexpr uint8_t kPoseAfterThrow = 66, kPoseTurn = 68, kPoseDry = 71, kPoseBurst = 75, kPoseBurstEnd = 78,
                  kPoseWayOut = 83, kPoseWading = 87;
constexpr uint8_t kBlocked = 72;
constexpr uint8_t kNoRange = 255;

// The descriptors of types A, B, C (D uses A's), and the grenade's.
extern const ObjectDescriptor soldier_kinds[3];
extern const ObjectDescriptor grenade_kind;
// The script sets of types A, B, C, D.
const SoldierScriptSet& soldier_script_set(uint8_t type_letter);
const ObjectDescriptor& soldier_kind(uint8_t type_letter);

SoldierWork& soldier_work(GameObject& o);

// Spawn routines of the spawn list (the record is not read: the spawn point
// and tag are in the work block).
void soldier_enter_a(const uint8_t* record);
void soldier_enter_b(const uint8_t* record);
void soldier_enter_c(const uint8_t* record);
void soldier_enter_d(const uint8_t* record);
// Type A; the soldier, or null when it could not be placed.
GameObject* soldier_enter_a_checked(const uint8_t* record);
// Spawn-list placement at the spawn point: 1, or 0 (the slot stays free).
int soldier_place(GameObject& o, const ObjectDescriptor& d);

// A slot the caller owns and has placed becomes a soldier: 1, or 0 (freed).
int soldier_spawn_a(GameObject& o);
int soldier_spawn_b(GameObject& o);
int soldier_spawn_c(GameObject& o);
int soldier_spawn_d(GameObject& o);
int soldier_setup(GameObject& o, const ObjectDescriptor& d);
int soldier_count_in(GameObject& o);

// Handlers.
void soldier_wait(GameObject& o);
void soldier_run(GameObject& o);
void soldier_hit(GameObject& o);
void grenade_fly(GameObject& g);

void soldier_kill(GameObject& o);
void soldier_die(GameObject& o);
void soldier_pose_script(GameObject& o);

// The steps of a frame.
int soldier_think(GameObject& o);
void soldier_aim(GameObject& o);
void soldier_turn(GameObject& o);
void soldier_fire(GameObject& o);
void soldier_burst(GameObject& o);
void soldier_throw_check(GameObject& o);
void soldier_probe(GameObject& o);
int soldier_unstick(GameObject& o);
int grenade_spawn(GameObject& soldier, int range);
// |x - 192| < 192 and |y - 128| < 96 (unsigned 16-bit whole pixels).
bool on_screen_core(const GameObject& o);

// Script calls.
void soldier_throw_release(GameObject& o, ScriptPos pos);
void soldier_throw_done(GameObject& o, ScriptPos pos);
void soldier_landed_call(GameObject& o, ScriptPos pos);  // the thrown body is on the ground: layer 4
void grenade_blast(GameObject& g, ScriptPos pos);
void grenade_blast_on(GameObject& g, ScriptPos pos);
void grenade_blast_off(GameObject& g, ScriptPos pos);

}  // namespace mira2
