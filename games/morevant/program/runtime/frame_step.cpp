#include "games/morevant/program/runtime/frame_step.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/sprites/sprite_builder.h"

namespace morevant {

void xr_wait_frame_and_run_objects() {
    system_task_wait(1, 1);
    cells::b(kFreezeSome) = 0;
    cells::b(kFreezeAll) = 0;
    xr_reset_sprite_builder();
    object_tasks_run(0);
    // The builders never wait: they run on this task's stack, which has the
    // room the machine state's idle stack would give them.
    xr_build_sprite_groups();
    xr_emit_sprites();
    ++cells::b(kFrameReady);
    if (cells::b(kTileQueueCount) != 0) ++cells::b(kTileQueueGo);
}

}  // namespace morevant
