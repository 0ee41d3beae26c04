// The final carrier, the boss of the last stage: nine consecutive slots
// from the start of pool C (the body with the first and then the second
// hull, the hull picture, two turrets, the stern and four deck pieces). A
// stage event builds it; while it lives it drives the main plane upward at
// the speed its scripts raise step by step. The first hull's end throws the
// front turret off, the second's the rear turret and starts the boss-death
// explosions; a climb that takes the plane past its end first makes the
// body's handler give 0, which ends the object pass and hands the stage's
// end to the stage flow as a failed last stage.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int kFinalCarrierSlots = 9;
// Pool C and the three scene slots behind it: 12 places for the nine slots.
constexpr int kFinalCarrierPlaces = 20;
constexpr int16_t kParamFinalCarrier = 770;  // + the part's number
constexpr int16_t kParamCarrierDebris = 779;
constexpr int16_t kFinalCarrierX = 288, kFinalCarrierY = 160;
constexpr uint8_t kCarrierPartLost = 66;
constexpr uint8_t kCarrierFailedMark = 'D';  // collisions_off: the last stage failed
constexpr int kCarrierClimbLevels = 8;
constexpr int kCarrierTurretScripts = 8;
constexpr int kCarrierFallPairs = 40;
constexpr int16_t kCarrierFallEnd = -32768;
constexpr int kCarrierFlashPalettes = 5;

enum FinalCarrierPart : int {
    kFcPartBody,
    kFcPartHull,
    kFcPartFrontTurret,
    kFcPartRearTurret,
    kFcPartStern,
    kFcPartDeck,  // 5-8
};

// The work bytes every part keeps (the owner is the body, also the body's
// own); the body's also carry the gauge (boss_gauge.h, byte 32) and the
// home position of the wreck stamps (the last four bytes).
struct [[gnu::may_alias]] FinalCarrierWork {
    console::Ref32<GameObject> owner;
    uint8_t speed_level;   // the body's: 0-7 into the climb table
    uint8_t front_lost;    // the body's: 66 once the first hull is destroyed
    uint8_t rear_lost;     // the body's: 66 once the second hull is destroyed
    uint8_t turret_frame;  // the body's: the script the two turrets play
    uint8_t turret_copy;   // a turret's: the script it plays now
    uint8_t fall_step;     // a turret's: the steps of its fall
};

FinalCarrierWork& final_carrier_work(GameObject& o);

extern const ObjectDescriptor final_carrier_kinds[kFinalCarrierSlots];
extern const OffsetPair final_carrier_places[kFinalCarrierSlots];
extern const ObjectDescriptor final_carrier_debris_kind;
extern const int32_t carrier_climb_table[kCarrierClimbLevels];
extern const OffsetPair carrier_fall_table[kCarrierFallPairs + 1];  // the end mark last
extern const uint16_t carrier_flash_colours[16];
extern const MapStampBlock carrier_wreck_stamps[2];
extern const uint16_t* const final_carrier_gauge_texts[5];
extern const uint16_t final_carrier_gauge_limits[3][5];

// The palette-flash counters of the first and second hull, kept for the
// whole run of the program.
extern uint8_t carrier_flash_counts[2];

// Each hull's hit points by players_in_game (kept to 1-3).
uint16_t carrier_hull_hp();

// Part k of the carrier whose body is `body`, while that slot is still one
// of its parts; null otherwise.
GameObject* final_carrier_part(GameObject& body, int k);

int carrier_event(const uint8_t* record);

int carrier_climb(GameObject& body);
int carrier_climb_plain(GameObject& body);
int carrier_climb_restore(GameObject& body);
void carrier_follow_bg(GameObject& body);
int carrier_first_hull_hit(GameObject& body);
int carrier_second_hull_hit(GameObject& body);
void carrier_palette_flash();
void carrier_palette_restore();

void carrier_start_climb(GameObject& body, ScriptPos pos);
void carrier_speed_up(GameObject& body, ScriptPos pos);
void carrier_speed_up_b(GameObject& body, ScriptPos pos);
void carrier_death_scene(GameObject& body, ScriptPos pos);
void carrier_debris(GameObject& body, ScriptPos pos);
void carrier_moving_branch(GameObject& part, ScriptPos pos);

void carrier_front_turret_step(GameObject& turret);
void carrier_rear_turret_step(GameObject& turret);
void carrier_turret_fall(GameObject& turret);
void carrier_turret_hit(GameObject& turret);

// A debris burst at the spawn position: pool B, else pool A; null when both
// are full.
GameObject* carrier_debris_spawn();
GameObject* carrier_debris_spawn_pool_a();
void carrier_debris_init(GameObject& o);
void debris_follow_bg(GameObject& o);

}  // namespace mira2
