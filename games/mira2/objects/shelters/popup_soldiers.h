// Pop-out soldiers and soldier spawn points: the short-lived objects through
// which the troop shelters, the hatch boss's troop doors and the stage's
// spawn points produce foot soldiers.
//
// A pop-out soldier (711) plays a climbing-out animation with a pool-C
// companion (712) that keeps a record free for the soldier's shadow, then
// turns into a foot soldier of type A, B or C at random. A soldier spawn
// point (713) is invisible: it lets one soldier 'A' step out, waits 60
// frames and frees its spawn-list entry, so that the list places it again
// while it stays in range.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamPopup = 711, kParamPopupCompanion = 712, kParamSoldierPoint = 713;
constexpr uint8_t kPopupEnemyLimit = 10;  // no soldier while this many enemies are counted
constexpr uint8_t kPopupEntryDelay = 30;
constexpr int kPopupLayer = 3;

extern const ObjectDescriptor popup_kind, popup_companion_kind, soldier_point_kind;

// Soldiers may come out: ambient soldiers on and fewer than 10 enemies.
bool popup_allowed();

// A pop-out soldier at the spawn point facing `direction`; null when it is
// not allowed or pool A or pool C has no free record.
GameObject* popup_soldier_spawn(uint8_t direction);
// Script call at the end of the climb: the companion freed, the soldier.
void popup_become_soldier(GameObject& o, ScriptPos pos);

// Spawn-list routine: the spawn point at the spawn position.
void spawn_soldier_point(const uint8_t* record);
int soldier_point_run(GameObject& o);
void soldier_point_emit(GameObject& o, ScriptPos pos);
void soldier_point_release(GameObject& o, ScriptPos pos);

}  // namespace mira2
