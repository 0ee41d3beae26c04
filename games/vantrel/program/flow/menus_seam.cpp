// Placeholder of the pause menu until it is built: the pause lasts until the
// requester presses and lets go of cross.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/menus.h"
#include "games/vantrel/program/frame/frame_task.h"

namespace vantrel {

void pause_menu(int requester) {
    const uint32_t& word = pad_held[(requester & 1) != 0 ? 0 : 1];
    while ((word & kPadCross) == 0) task_sleep(1);
    while ((word & kPadCross) != 0) task_sleep(1);
}

}  // namespace vantrel
