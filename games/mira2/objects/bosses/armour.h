// The armoured boss: a large vehicle of nine consecutive pool-A objects and a
// gunner-wave controller. It waits, harmless and not shootable, until the
// main plane reaches map x 1232; then it switches the ambient soldiers off,
// becomes shootable and starts its controller; at 1312 it locks the screen
// against scrolling right. Two side plates can be shot off; a twin gun turns
// toward a player within directions 12-20 and fires salvoes of shell pairs.
// When the body goes, the parts vanish, the wreck is stamped into the map
// and the lock and the ambient soldiers are released.
#pragma once
#include <array>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kArmourParts = 9;
constexpr int16_t kParamArmourBody = 820, kParamArmourShellA = 829, kParamArmourShellB = 830;
constexpr int16_t kArmourActiveX = 1232, kArmourLockX = 1312;
constexpr int kArmourSalvoPairs = 8;
constexpr int kGunFirstDirection = 12, kGunDirections = 9;

struct [[gnu::may_alias]] ArmourWork {
    console::Ref32<GameObject> body;        // every part
    console::Ref32<GameObject> controller;  // the body's
    uint8_t active;                         // the body's: 0x88 once the scroll reached 1232
    uint8_t unused[3];
    console::Ref32<const ObjectHead> gun_target;  // the gun's
    uint8_t gun_cooldown, gun_armed, gun_tick, salvo_count;
};
struct [[gnu::may_alias]] ArmourShellWork {
    uint8_t fuse;
};

ArmourWork& armour_work(GameObject& o);

extern const ObjectDescriptor armour_part_kinds[kArmourParts];
extern const OffsetPair armour_part_offsets[kArmourParts];
extern const ObjectDescriptor armour_shell_kind;
extern const uint8_t armour_shell_fuses[kArmourSalvoPairs];
// By direction - 12: the barrels' offsets (x1, y1, x2, y2) and the pivots.
extern const std::array<int16_t, 4> armour_barrels[kGunDirections];
extern const OffsetPair armour_pivots[kGunDirections];

// Body hit points by players_in_game (kept to 1-3).
uint16_t armour_body_hp();

void armour_spawn(const uint8_t* record);

void armour_wait_scroll(GameObject& body);
void armour_advance(GameObject& body);
void armour_hit(GameObject& body);
void armour_side_hit_upper(GameObject& plate);
void armour_side_hit_lower(GameObject& plate);
void armour_part_follow(GameObject& part);
void armour_gun_run(GameObject& gun);
void armour_gun_salvo(GameObject& gun);
void armour_gun_target(GameObject& gun);
void shell_fuse(GameObject& shell);
void shell_burst(GameObject& shell);

void armour_stamp_wreck(GameObject& body, ScriptPos pos);
void armour_stamp_track(GameObject& body, ScriptPos pos);
void armour_gun_aim(GameObject& gun, ScriptPos pos);

}  // namespace mira2
