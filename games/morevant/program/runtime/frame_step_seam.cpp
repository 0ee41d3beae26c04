// The seam of the frame step until its own file lands: its steps in their
// plainest form (the builder runs on the calling task's stack).
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/frame_step.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/sprites/sprite_builder.h"

namespace morevant {

void xr_wait_frame_and_run_objects() {
    system_task_wait(1, 1);
    cells::b(kFreezeSome) = 0;
    cells::b(kFreezeAll) = 0;
    xr_reset_sprite_builder();
    object_tasks_run(0);
    xr_build_sprite_groups();
    xr_emit_sprites();
    ++cells::b(kFrameReady);
    if (cells::b(kTileQueueCount) != 0) ++cells::b(kTileQueueGo);
}

}  // namespace morevant
