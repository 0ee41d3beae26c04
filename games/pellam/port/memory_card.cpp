// The memory-card calls of the earlier edition.
#include "games/pellam/port/memory_card.h"

#include "shell/platform/psx/inert.h"

namespace pellam {

void card_system_start() {
    psx_card_setup_1(0);
    psx_card_setup_2();
    psx_card_setup_3();
    psx_card_setup_4(0);
}

void card_system_stop() { psx_card_stop(); }

}  // namespace pellam
