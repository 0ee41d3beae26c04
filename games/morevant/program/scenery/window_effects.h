// Window effects and the scroll follower: the window sweep (program 68)
// grows window 1 line by line through a two-register line transfer on DMA
// channel 5 (its table at $7F:9800) while an object of type 0x99 rides its
// top edge; the window gate (76) keeps window 1's edges moving with a gate
// position along a route of stage positions (ROM 00:$AADA-$AB3D by route
// index); the scroll follower (72) trails the scroll x in table steps,
// cycling an animation counter while $1F9B allows.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kSweepLines = 0x9800;  // work RAM bank $7F, 16 bytes
constexpr uint8_t kSweepRiderType = 0x99;

[[noreturn]] void xr_task_window_sweep();
void xr_window_sweep_setup();
void xr_window_sweep_step();
[[noreturn]] void xr_task_scroll_follow();
void xr_scroll_follow_step();
[[noreturn]] void xr_task_window_gate();
// A = scroll position - hold offset, X = the route index; D = the record.
void xr_window_gate_step();

}  // namespace morevant
