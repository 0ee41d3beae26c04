// The grenadier: a two-slot enemy, its legs (the main object) and its upper
// body in the next slot. It waits until it comes near the left edge or its
// target, advances, throws grenades whose arc is chosen by the range class
// of the target, throws again while every player stays well to its left,
// and moves on otherwise. Its boxes follow its pose; its death leaves debris,
// a mark and a death picture chosen by the side the killing shot came from.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/motion/box_tests.h"

namespace mira2 {

constexpr int16_t kParamGrenadierLegs = 870;
constexpr int16_t kParamGrenadierTop = 871;
constexpr int16_t kParamGrenadierDebris = 872;  // 872-875
constexpr int16_t kParamGrenadierMark = 876;
constexpr int16_t kParamGrenadierGrenade = 877;
constexpr int16_t kParamGrenadierSmoke = 878;

constexpr int kGrenadierPoses = 9;
constexpr int kGrenadierAdvanceEdge = 352;   // x below this, or
constexpr int kGrenadierAdvanceReach = 176;  // x - target x below this: it advances
constexpr int kGrenadierPassedBy = 96;       // players this far to its left: it throws again
constexpr uint8_t kGrenadierThrows = 4;      // the again counter's start
constexpr uint8_t kGrenadierSmokeMask = 3;   // a puff every fourth frame after a throw

struct [[gnu::may_alias]] GrenadierWork {
    console::Ref32<const ObjectHead> target;
    uint8_t variant;      // 0 or 4
    uint8_t smoke_on;     // the frame-counter mask of the puffs; 0 none
    uint8_t pose;         // 0-8
    uint8_t throw_range;  // the range class of the grenade in hand
    console::Ref32<GameObject> grenade;
    uint8_t holding;      // 1 while a grenade is in hand
    uint8_t again;        // throws left
};
struct [[gnu::may_alias]] GrenadierTopWork {
    ScriptPos pose_script;
    uint8_t alive_flag;   // cleared by the legs every frame
    uint8_t unused[3];
    console::Ref32<GameObject> mark;  // the death mark, cleared with the body
};

GrenadierWork& grenadier_work(GameObject& legs);
GrenadierTopWork& grenadier_top_work(GameObject& top);
// The upper body: the slot after the legs.
inline GameObject& grenadier_top(GameObject& legs) { return (&legs)[1]; }

extern const ObjectDescriptor grenadier_kinds[2];  // variants 0 and 4
extern const ObjectDescriptor grenadier_top_kind, grenadier_grenade_kind, grenadier_mark_kind, grenadier_smoke_kind;
extern const ObjectDescriptor grenadier_debris_kinds[4];
// The range class of a throw by |dx| / 32 and |dy| / 32; 255 out of reach.
extern const RangeTable grenadier_range_table;
constexpr int kGrenadierRanges = 6;

struct GrenadierOffset {
    int8_t x, y;
};
// Where the smoke puffs start by (pose, variant / 4), and where the upper
// body stands by (variant / 4, pose).
extern const GrenadierOffset grenadier_smoke_offsets[kGrenadierPoses][2];
extern const GrenadierOffset grenadier_body_offsets[2][kGrenadierPoses];

// Spawn-list routines and their set-up.
void grenadier_spawn(const uint8_t* record);
void grenadier_spawn_b(const uint8_t* record);
// The legs and body in two consecutive pool-A slots: the legs, or null
// (nothing made, the record may spawn again).
GameObject* grenadier_init(uint8_t variant, const ObjectDescriptor& d);

// Handlers.
void grenadier_step(GameObject& legs);
void grenadier_hit(GameObject& legs);
void grenadier_top_step(GameObject& top);
void muzzle_smoke(GameObject& legs);
// A grenade in hand: 1, or 0 (no slot, or the target out of reach).
int grenade_take(GameObject& legs);

// Script calls.
void grenadier_advance_call(GameObject& legs, ScriptPos pos);
void grenadier_throw_call(GameObject& legs, ScriptPos pos);
void grenadier_again_call(GameObject& legs, ScriptPos pos);
void grenade_release_call(GameObject& top, ScriptPos pos);
void debris_clear_call(GameObject& o, ScriptPos pos);
// The pose calls, by pose number and set (the "b" set the second).
void grenadier_pose_call(GameObject& legs, ScriptPos pos, int call);
void grenadier_speed_call(GameObject& legs, ScriptPos pos, uint8_t speed_class);

// The pose calls' table: boxes, pose, and the body-picture set.
struct GrenadierPose {
    int16_t w, h;
    uint8_t pose, set;
};
constexpr int kGrenadierPoseCalls = 14;
extern const GrenadierPose grenadier_pose_calls[kGrenadierPoseCalls];

}  // namespace mira2
