// Explosion and debris emitters: an invisible pool-A object placed on
// something large that, every few frames, drops an explosion sprite at a
// random point of a box around its anchor until its bursts are spent; and
// two endless kinds that rain debris at a fixed point from pool C. The
// members are what the object families call when something is destroyed.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// An offset pair of an emitter's table, in pixels.
struct OffsetPair {
    int16_t x, y;
};

// An offset table: its pairs and their count.
struct OffsetTable {
    const OffsetPair* pairs;
    uint16_t count;
};

// The emitter's work area (GameObject::area).
struct EmitterWork {
    console::Ref32<GameObject> anchor;  // the host, or the emitter itself
    console::Ref32<const ObjectDescriptor> sprite_desc;
    console::Ref32<const OffsetTable> offset_table;
    uint16_t spread_x, spread_y;  // box masks 2^n - 1, or 0
    int16_t bursts;               // bursts left; -1 endless
    uint8_t period;               // frames between bursts
    int8_t countdown;             // frames to the next burst
    uint16_t offset_mask;         // byte mask of the random offset into the table
};
static_assert(sizeof(EmitterWork) <= sizeof(GameObject::area));

EmitterWork& emitter_work(GameObject& emitter);

constexpr int16_t kEmitterParam = 972;
constexpr int16_t kBurstSpriteParam = 973;
constexpr int16_t kDebrisRainParam = 970;
constexpr int16_t kDebrisFallParam = 971;
constexpr int16_t kFragmentVx = 128, kFragmentVy = 640;
constexpr int16_t kEndlessBursts = -1;

// The descriptors of the emitter and of the sprites it drops.
extern const ObjectDescriptor emitter_descriptor;
extern const ObjectDescriptor puff_descriptor;
extern const ObjectDescriptor large_burst_descriptor;
extern const ObjectDescriptor small_burst_descriptor;
extern const ObjectDescriptor debris_descriptor;
extern const ObjectDescriptor fragment_descriptor;

// The offset tables: the default (0, 0), the long fire's eight pairs, and
// tables 1-7 of one pair each (index 1-7; index 0 is the default).
extern const OffsetTable offset_table_default;
extern const OffsetTable offset_table_long_fire;
const OffsetTable* offset_table_single(int n);

// A new emitter on the host with the default values, or null when pool A is
// full.
GameObject* blast_emitter_new(GameObject& host);

// The handlers.
int blast_emitter_run(GameObject& emitter);
int debris_rain_run(GameObject& emitter);
int debris_fall_run(GameObject& emitter);

// The members.
void blast_fire_long(GameObject& host);
void blast_pair_small3(GameObject& host);
GameObject* blast_pair_tall5(GameObject& host);
void blast_pair_wide5(GameObject& host);
void blast_pair_wide5_b(GameObject& host);
void blast_pair_wide5_apart(GameObject& host);
void blast_pair_large4(GameObject& host);
GameObject* blast_pair_here3(GameObject& host);
void blast_pair_here6(GameObject& host);
void blast_pair_here_huge5(GameObject& host);
void blast_pair_huge10_fast(GameObject& host);
GameObject* blast_pair_here_big6(GameObject& host);
void blast_pair_huge10(GameObject& host);
void blast_pair_tall5_mixed(GameObject& host);
void blast_pair_tall4_mixed(GameObject& host);
GameObject* blast_pair_tall5_b(GameObject& host);
void blast_pair_large5_mixed(GameObject& host);
int blast_pair_table(GameObject& host, const OffsetTable& table);
void blast_pair_table_0(GameObject& host);
void blast_pair_table_1(GameObject& host);
void blast_pair_table_2(GameObject& host);
void blast_pair_table_3(GameObject& host);
void blast_pair_here_long(GameObject& host);
void blast_pair_narrow4(GameObject& host);
void debris_rain_start(GameObject& host, const OffsetTable& table);
void debris_rain_1(GameObject& host);
void debris_rain_2(GameObject& host);
void debris_rain_3(GameObject& host);
void debris_fall_start(GameObject& host, const OffsetTable& table);
void debris_fall_1(GameObject& host);
void debris_fall_2(GameObject& host);
void debris_fall_3(GameObject& host);

}  // namespace mira2
