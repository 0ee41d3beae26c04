// GALVO's set-up of the versus screen of screen style 0: the engine's, with
// the blend words 0x5000.
#include "games/galvo/engine/screens/screen_forms.h"

namespace galvo {

void versus_screen_init() { versus_screen_init_with(0x5000); }

}  // namespace galvo
