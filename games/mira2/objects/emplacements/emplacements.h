// Two fixed gun positions of the map that shoot bursts at the players: the
// field gun (a turret on a ground plate) and the armoured emplacement (a
// large blocking bunker with a turret on its roof). Each is two consecutive
// pool-A slots placed by the spawn list at the spawn point. A field gun of
// the boardable variant and every emplacement whose turret is destroyed
// become vehicles the players can board (item kinds 21 and 15).
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/emplacements/turret_aim.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamFieldGun = 470, kParamFieldGunPlate = 471, kParamFieldGunBlast = 472,
                  kParamBoardMarker = 473;
constexpr int16_t kParamEmplacementBody = 460, kParamEmplacementTurret = 461, kParamEmplacementBlast = 462,
                  kParamEmplacementSeat1 = 463;
constexpr uint8_t kFieldGunPlain = 0, kFieldGunBoardable = 80;
constexpr uint8_t kItemFieldGun = 21, kItemEmplacement = 15;
constexpr int16_t kFieldGunPlateDx = -24;
constexpr int16_t kEmplacementTurretDx = 36, kEmplacementTurretDy = 8;
constexpr int kSoundHit = 47, kSoundBlast = 37;

// The field gun's variant byte (its aim fields follow in its work bytes;
// its work area holds the seat fields of a rideable vehicle).
inline uint8_t& field_gun_variant(GameObject& gun) { return gun.work[0]; }

extern const ObjectDescriptor field_gun_kind, field_gun_plate_kind, board_marker_kind, gun_blast_kind,
    emplacement_body_kind, emplacement_turret_kind, emplacement_seat_kinds[3];
extern const TurretAimRule field_gun_rule, emplacement_turret_rule;
extern const OffsetPair field_gun_muzzle[16], field_gun_marker_offset[16], emplacement_turret_muzzle[16];

// Spawn-list routines.
void field_gun_spawn(const uint8_t* record);
void field_gun_spawn_boardable(const uint8_t* record);
void emplacement_spawn(const uint8_t* record);
// The field gun and its plate at the spawn point; the gun, or null when no
// two consecutive slots are free.
GameObject* field_gun_init(uint8_t variant);

// Field gun.
int field_gun_hit(GameObject& gun);
int field_gun_plate_step(GameObject& plate);
int board_marker_follow(GameObject& marker);
void field_gun_aim(GameObject& gun, ScriptPos pos);
void field_gun_blast_call(GameObject& gun, ScriptPos pos);
void field_gun_boardable_call(GameObject& gun, ScriptPos pos);
void blast_472_spawn();
int board_marker_spawn(GameObject& gun);

// Armoured emplacement.
int emplacement_body_step(GameObject& body);
int emplacement_turret_follow(GameObject& turret);
int emplacement_turret_hit(GameObject& turret);
void emplacement_turret_aim(GameObject& turret, ScriptPos pos);
void emplacement_blast_call(GameObject& turret, ScriptPos pos);
void emplacement_rideable_call(GameObject& turret, ScriptPos pos);
int emplacement_marker_step_1(GameObject& marker);
int emplacement_marker_step_2(GameObject& marker);
int emplacement_marker_step_3(GameObject& marker);
void blast_462_spawn();
int emplacement_markers_spawn(GameObject& turret);

}  // namespace mira2
