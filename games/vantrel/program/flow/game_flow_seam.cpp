// Placeholders of the game flow until it is built: the task sleeps a frame at
// a time.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"

namespace vantrel {

uint8_t attract_count = 0;
uint8_t title_ready = 0;

void game_flow_task() {
    for (;;) task_sleep(1);
}

}  // namespace vantrel
