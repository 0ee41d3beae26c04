#include "games/morevant/port/machine/morevant_main.h"

#include "games/morevant/port/machine/emu_machine.h"

namespace morevant {

int morevant_main(int, char**) {
    machine_state_attach(true);
    return -1;
}

}  // namespace morevant
