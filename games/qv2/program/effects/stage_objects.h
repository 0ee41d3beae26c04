// The first edition's stage objects that differ from GALVO's: the debris
// spawner of the breakable stage prop (18 pieces of debris and four fixed
// pieces), the cluster spawner and the four-part object it spawns (type 19),
// type 20, and the debris pieces of type 28 that the spawner makes.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

constexpr uint8_t kFourPartType = 19, kType20 = 20, kDebrisType = 28;

// Type-28 sub-types of the debris spawner by a random 4-bit index.
extern const uint8_t kDebrisPicks[16];
// The four-part object's motion by sub-type 0 to 3.
struct FourPartMotion {
    int16_t vx, vy, dx, dy;
};
extern const FourPartMotion kFourPartMotion[4];

// The spawners' state in a record's fields: `delay` (the fields' count
// byte) counts down to the spawn; the linked flag is `flag`.
uint8_t& object_delay(galvo::EffectObject* obj);

// A burst of debris at `at`'s place, into the effect pool: 18 type-28
// pieces (sub-types by kDebrisPicks, its layer, x, y + 45) and the four
// fixed pieces (sub-types 5 and 6, variants 0 and 1, 16 pixels behind at
// y + 40, + 0, + 56, + 16) linked to `link`; a full pool stops the spawns
// at the first refusal. The count of objects made (22 with room).
constexpr int kDebrisBurstPieces = 22;
int debris_burst(const galvo::EffectObject* at, galvo::EffectObject* link);
// Four type-19 objects with sub-types 3, 2, 1, 0 at `at`'s place (fewer
// when the pool fills); the count made.
int four_part_burst(const galvo::EffectObject* at);

// The breakable prop's debris spawner (a 16-record object): when its delay
// runs out it advances its state and spawns, into the effect pool, 18
// type-28 pieces (sub-types by kDebrisPicks, its layer, x, y + 45) and the
// four fixed pieces (sub-types 5 and 6, variants 0 and 1, at y + 40, + 0,
// + 56, + 16); a full pool stops the spawns at the first refusal. The count
// of objects made.
int debris_spawner_run(galvo::EffectObject* spawner);

// The cluster spawner: when its delay runs out it advances and spawns up to
// four type-19 objects with sub-types 3, 2, 1, 0 at its position.
int cluster_spawner_run(galvo::EffectObject* spawner);

// Effect types 19, 20 and 28 on `current_effect`.
void four_part_object();
void effect_type20();
void debris_piece28();

}  // namespace qv2
