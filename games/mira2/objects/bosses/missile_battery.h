// The missile battery: a large emplacement drawn into the main plane's map
// that scrolls in with it, wakes when the main plane reaches the stage's end
// and fires volleys of four missiles that leave the screen to the right and
// come back down on the target player's row. A barrier in front of it walls
// the players off until it falls. One pool of hit points, the stage bosses'
// gauge stepped by its own thresholds, the boss-destroyed task at the end.
#pragma once
#include <array>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamBoss5 = 160, kParamBoss5Barrier = 161, kParamBoss5Missile = 162, kParamBoss5Trail = 163;
constexpr uint16_t kBoss5Hp = 1600;
constexpr int16_t kBoss5ParkedX = 5216, kBoss5ParkedY = 80;
constexpr uint16_t kBoss5ParkFromX = 384;  // the parked picture is written while the body's x lies below
constexpr uint16_t kBoss5WakeScroll = 4988;
constexpr int16_t kBoss5MissileTurnX = 416;
constexpr int kBoss5LaunchPoints = 8;
constexpr int kBoss5VolleyMissiles = 4;
constexpr int kBoss5Columns = 8;
constexpr uint8_t kBoss5Attack = 'A';

// The body's work; the gauge fields follow at byte 32.
struct [[gnu::may_alias]] Boss5Work {
    uint8_t attack;          // 'A' while a volley runs
    uint8_t launch_index;    // 0-7
    int16_t countdown;
    uint16_t cursor;         // the attack list's record
    uint16_t gauge_step;     // boss5_gauge_steps' entry
    console::Ref32<const ObjectHead> target;
};
static_assert(sizeof(Boss5Work) <= kGaugeWorkOffset);

struct [[gnu::may_alias]] Boss5MissileWork {
    uint8_t launch_index;
    uint8_t trails;  // puffs left
    uint8_t fuse;
    uint8_t tick;    // frames flown, for the trail's every second frame
    console::Ref32<const ObjectHead> target;
};

// An attack-list record: frames, then kind 0 (a volley) or -1 (a wait); a
// record of frames -1 sends the cursor to the record its kind names.
struct Boss5AttackRecord {
    int16_t frames, kind;
};
struct Boss5GaugeStep {
    uint16_t threshold;  // hit points; 0 ends the list
    uint16_t picture;
};

Boss5Work& boss5_work(GameObject& body);
Boss5MissileWork& boss5_missile_work(GameObject& missile);

extern const ObjectDescriptor boss5_body_kind, boss5_barrier_kind, boss5_missile_kind, boss5_trail_kind;
extern const std::array<Boss5AttackRecord, 24> boss5_attack_list;
extern const Boss5GaugeStep boss5_gauge_steps[5];
extern const uint16_t boss5_gauge_limits[3][kGaugeLimitEntries];
extern const OffsetPair boss5_launch_offsets[kBoss5LaunchPoints];
extern const int16_t boss5_reentry_dy[4];
extern const std::array<std::array<OffsetPair, kBoss5Columns>, 4> boss5_reentry_velocity;
extern const std::array<std::array<uint8_t, kBoss5Columns>, 4> boss5_fuses;
extern const MapStampBlock boss5_parked_block;

// The spawner (a record of the spawn list).
void spawn_boss5(const uint8_t* record);

void boss5_approach(GameObject& body);
void boss5_hit(GameObject& body);
void boss5_attack_scheduler(GameObject& body);
void missile_run(GameObject& missile);
void missile_fuse(GameObject& missile);
void missile_hit(GameObject& missile);

void boss5_palette_step(GameObject& body, ScriptPos pos);
void boss5_wake(GameObject& body, ScriptPos pos);
void boss5_arm(GameObject& body, ScriptPos pos);
void boss5_launch(GameObject& body, ScriptPos pos);
void boss5_volley_done(GameObject& body, ScriptPos pos);
void missile_aim(GameObject& missile, ScriptPos pos);

}  // namespace mira2
