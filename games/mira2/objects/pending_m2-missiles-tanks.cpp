#include "games/mira2/objects/pending_m2-missiles-tanks.h"

namespace mira2 {

// The legs' work in order: the target pointer (4 bytes), `variant`, then
// `smoke_on`.
uint8_t& grenadier_smoke_on(GameObject& legs) { return legs.area[5]; }

}  // namespace mira2
