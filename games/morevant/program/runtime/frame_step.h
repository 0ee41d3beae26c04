// The frame step of the system tasks' frame loops: one frame of sleep, the
// object-freeze flags cleared, the sprite builder reset, the object pass, the
// sprite table built, the frame-ready counts raised.
#pragma once

namespace morevant {

// One step of a frame loop, called by the running system task: it sleeps one
// frame; then $1F95 = $1F96 = 0, xr_reset_sprite_builder, object_tasks_run
// (0), xr_build_sprite_groups and xr_emit_sprites (which never wait; they run
// on the calling task's own stack), $0379 += 1 and, when $037B is non-zero,
// $037A += 1 (bytes, wrapping).
void xr_wait_frame_and_run_objects();

}  // namespace morevant
