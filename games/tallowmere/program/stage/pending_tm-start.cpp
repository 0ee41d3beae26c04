/*
 * Supplies a random_step that returns at once and changes nothing.
 */
#include "games/tallowmere/program/stage/pending_tm-start.h"

namespace tallowmere {

void random_step() {}

}  // namespace tallowmere
