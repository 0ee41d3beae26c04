#include "games/galvo/tests/support/game_task_override.h"

#include "games/galvo/engine/modes/game_task.h"

namespace galvo {

void (*game_task_override)() = nullptr;

}  // namespace galvo

extern "C" void __real__ZN5galvo9game_taskEv();

namespace galvo {

bool is_game_task(void (*entry)()) { return entry == &game_task || entry == &__real__ZN5galvo9game_taskEv; }

}  // namespace galvo

// The wrapper that stands in the game task's place for the other units.
extern "C" void __wrap__ZN5galvo9game_taskEv() {
    if (galvo::game_task_override != nullptr) return galvo::game_task_override();
    __real__ZN5galvo9game_taskEv();
}
