/*
 * Answers the stage-end event with 0 at once, ignoring the record.
 */
#include "games/mira2/objects/pending_m2-world.h"

namespace mira2 {

int opening_finale(const uint8_t*) { return 0; }

}  // namespace mira2
