// GALVO's ending values: 60 frames before the hold's fade, no continue
// text, the shared ending's object types run, the walk-in waiter's 360
// frames, the walk-ins' colours uploaded at once.
#include "games/galvo/engine/ending/ending.h"

namespace galvo {

const EndingForm& ending_form() {
    static const EndingForm kForm = {60, nullptr, true, 360, true, false};
    return kForm;
}

}  // namespace galvo
