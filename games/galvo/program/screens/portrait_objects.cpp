// GALVO's map markers: the engine's start (location 8 once stage 8 has been
// reached, the flash once a game) and the flash's end raising the flag that
// no later screen flashes again.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void portrait_object_start(EffectObject* marker) { location_marker_start(marker); }

void portrait_countdown_end(EffectObject* marker) {
    map_flash_done = 1;
    marker->state = 5;
}

}  // namespace galvo
