/*
 * Sets front mode 1 before the edition is reloaded.
 */
#include "games/galvo/engine/screens/ending_seam.h"

#include "games/galvo/engine/boot/editions.h"

namespace galvo {

void ending_frame() {
    front_mode = 1;
    edition_reload();
}

}  // namespace galvo
