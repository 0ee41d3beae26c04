// GALVO's ending values: 60 frames before the hold's fade, no continue
// text, the shared ending's object types run, the walk-in waiter's 360
// frames, the walk-ins' colours uploaded at once, layer 2 left where it is
// by the first scene's scroll, the credits' fights to music 141, the second
// walker's colours in row 126, the riser on layer 6, its rider as type 45,
// the credits' colours of the fights' set-up, and the fights' stages shown
// by the scene store's engine form, nothing spawned for the fights' pair,
// and the engine's picture set-up for the opening picture.
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_objects.h"

namespace galvo {

const EndingForm& ending_form() {
    static const EndingForm kForm = {60, nullptr, true, 360, true, false, 141, 126, 6, ending_rider_routine, true,
                                     credits_slot_show, nullptr, nullptr, nullptr};
    return kForm;
}

}  // namespace galvo
