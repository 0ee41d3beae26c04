#include "games/galvo/tests/support/battle_pass_override.h"

namespace galvo {

void (*versus_battle_pass_override)() = nullptr;

}  // namespace galvo

extern "C" void __real__ZN5galvo18versus_battle_passEv();

// The wrapper that runs in the fight pass's place for the task's unit.
extern "C" void __wrap__ZN5galvo18versus_battle_passEv() {
    if (galvo::versus_battle_pass_override != nullptr) return galvo::versus_battle_pass_override();
    __real__ZN5galvo18versus_battle_passEv();
}
