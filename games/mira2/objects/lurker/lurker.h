// The lurker: a one-hit enemy hidden in second-bank terrain that leaps at a
// player who comes close, chases its victim while the terrain lasts (turning
// a little every third frame), bites and sinks back; a lurker that sank is
// gone. Two spawners differ in how it watches; a shadow follows it.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamLurker = 960;
constexpr uint8_t kLurkerAnimChange = 68;
constexpr int kSoundLurkerLeap = 60, kSoundLurkerBite = 63, kSoundLurkerSink = 39;

struct [[gnu::may_alias]] LurkerWork {
    uint8_t heading;        // even direction 0-30 of the body picture
    uint8_t anim_change;    // 68: the swim picture must be restarted
    uint8_t heading_timer;  // frames to the next heading turn
    uint8_t aim_timer;      // frames to the next turn of direction
    uint8_t cleared[4];     // cleared at spawn
    uint8_t unused[36];
    console::Ref32<PlayerState> victim;
};
static_assert(sizeof(LurkerWork) == 48);

LurkerWork& lurker_work(GameObject& o);

extern const ObjectDescriptor lurker_wide_kind, lurker_near_kind;
// The ambush offsets by the player's facing / 4, and the hit-side codes.
struct LurkerOffset {
    int8_t x, y;
};
extern const LurkerOffset lurker_ambush_offsets[8];
extern const uint8_t lurker_hit_side_codes[4];

// |b.x - a.x| < w and |b.y - a.y| < h, as unsigned 16-bit distances of whole pixels.
bool box_near(int16_t w, int16_t h, const ObjectHead& a, const ObjectHead& b);

void lurker_spawn_wide(const uint8_t* record);
void lurker_spawn_near(const uint8_t* record);
// The shadow, or null: with pool C full nothing is made.
GameObject* lurker_init(GameObject& o, const ObjectDescriptor& d);

void lurker_leap(GameObject& o, PlayerState& player);
void lurker_chase(GameObject& o);
void lurker_sink(GameObject& o);
void lurker_hit(GameObject& o);

// Script calls.
void lurker_watch_wide(GameObject& o, ScriptPos pos);
void lurker_watch_near(GameObject& o, ScriptPos pos);
void lurker_resume(GameObject& o, ScriptPos pos);
void lurker_sink_call(GameObject& o, ScriptPos pos);
void lurker_surface(GameObject& o, ScriptPos pos);

}  // namespace mira2
