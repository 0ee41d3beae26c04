// The armoured carrier: an enemy vehicle in four consecutive pool-A slots
// (body, hull, crew member, gun turret) that drives in along a short route
// while its turret shoots at the players. Only the turret can be destroyed;
// then the crew is thrown out and dies, and the carrier stays as a wreck the
// players can board (item kind 14) with a seat marker per player.
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/emplacements/turret_aim.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamCarrierBody = 550, kParamCarrierHull = 551, kParamCarrierCrew = 552,
                  kParamCarrierTurret = 553, kParamCarrierDebris = 555, kParamCarrierSeat1 = 556;
constexpr uint8_t kItemCarrierWreck = 14;
constexpr int kSoundCarrierArrives = 46, kSoundCarrierHit = 47, kSoundCarrierDebris = 37;

extern const ObjectDescriptor carrier_body_kinds[3], carrier_hull_kind, carrier_crew_kind, carrier_turret_kind,
    carrier_debris_kind, carrier_seat_kinds[3];
extern const TurretAimRule carrier_gun_rule;
extern const OffsetPair carrier_front_offset[16], carrier_box_size[16], carrier_crew_offset[16],
    carrier_turret_offset[16], carrier_muzzle[16];
extern const OffsetPair* const carrier_seat_offsets[3];

// Spawn-list routines: the three routes; the body or null.
GameObject* carrier_init(int route);
void carrier_spawn_1(const uint8_t* record);
void carrier_spawn_2(const uint8_t* record);
void carrier_spawn_3(const uint8_t* record);

int carrier_body_step(GameObject& body);
int carrier_wreck_step(GameObject& body);
int carrier_hull_step(GameObject& hull);
int carrier_hull_wreck_step(GameObject& hull);
int carrier_hull_hit(GameObject& hull);
int carrier_gun_follow(GameObject& turret);
int carrier_gun_hit(GameObject& turret);

void carrier_crew_call(GameObject& crew, ScriptPos pos);
void carrier_gun_aim(GameObject& turret, ScriptPos pos);
void carrier_gun_blast_call(GameObject& turret, ScriptPos pos);
void carrier_wreck_rideable_call(GameObject& turret, ScriptPos pos);
void carrier_gun_wreck_follow_call(GameObject& turret, ScriptPos pos);

void debris_spawn();
int seat_markers_spawn(GameObject& turret);
int seat_marker_step_1(GameObject& marker);
int seat_marker_step_2(GameObject& marker);
int seat_marker_step_3(GameObject& marker);

}  // namespace mira2
