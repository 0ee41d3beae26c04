// Stand-ins for what pending_g-files.h lists.
#include "games/galvo/engine/pending_g-files.h"

namespace galvo {

uint8_t& draw_flip() {
    static uint8_t flip = 0;
    return flip;
}

}  // namespace galvo
