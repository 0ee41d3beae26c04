// Placeholders of the enemy objects until they are built.
#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

uint8_t sprite_slot_used[32] = {};

}  // namespace vantrel
