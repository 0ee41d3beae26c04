// The first edition's set-up of the screen before a fight: the engine's,
// with the blend words 0x0421.
#include "games/galvo/engine/screens/screen_forms.h"

namespace galvo {

void versus_screen_init() { versus_screen_init_with(0x0421); }

}  // namespace galvo
