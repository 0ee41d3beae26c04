// The layer ride (system-task program 48): a second background layer sweeps
// one way, turns with a 16-frame pause, and sweeps back and away, while the
// marker show (program 52) runs beside it. The ride's cells are work RAM
// $006D (32-bit speed), $0071 (32-bit position; its word $0072 the layer's
// pixel offset), $0075 (phase), $0077 (offset + 0x80 on the way back) and
// $0079 (acceleration). A player who comes within reach on the way back is
// caught once: slot 0's task is sent to the capture routine.
#pragma once

namespace morevant {

[[noreturn]] void xr_task_layer_ride();
// Sleeps a frame at a time until the VRAM request $031E is served.
void xr_wait_transfer_done();
void xr_layer_ride_setup();
void xr_layer_ride_start();
// One frame of the layer's motion (the turn sleeps 16 frames inside it).
void xr_layer_ride_step();
void xr_layer_ride_grab();
void xr_layer_ride_restore();

}  // namespace morevant
