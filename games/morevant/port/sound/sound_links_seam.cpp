// Stand-in of the video layer's latched BG1 scroll until the video layer
// lands (sound_links.h): 0 and 0.
#include "games/morevant/port/sound/sound_links.h"

namespace morevant {

uint16_t latched_bg1_h() { return 0; }
uint16_t latched_bg1_v() { return 0; }

}  // namespace morevant
