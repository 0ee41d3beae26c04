// The descending platform (type 115) and its debris (type 124). Until the
// low byte of the player's x word reaches 160 the platform bobs with the
// stage's vertical offset ($1EAA, 24 bits, on its home y); then it sheds
// eight pieces (offset entries 30-44), goes down 0x50/256 pixel a frame and
// shakes a pixel sideways in a four-frame rhythm for 127 cycles (508
// frames), and ends. Its per-frame handler holds a player touching it on
// its top (not one rising through it, nor one whose x low byte is 160 or
// more). A piece goes down with it for a random count of frames (list 122),
// takes one of three step scripts at random (list 124: 0 the first, 1 the
// second, 2 and 3 the third) and falls away with gravity until out of view.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSinkerType = 115, kDebrisType = 124;
constexpr uint8_t kDebrisDelayList = 0x7A, kDebrisScriptList = 0x7C;
constexpr uint32_t kStageBob = 0x1EAA;  // 24 bits
constexpr uint8_t kSinkerTrigger = 0xA0;
// Fields.
constexpr uint32_t kSinkerHome = 0x2D, kSinkerCycles = 0x33, kSinkerPieces = 0x34, kDebrisDelay = 0x2D;

[[noreturn]] void xr_sinker_entry();
void xr_sinker_init();
[[noreturn]] void xr_sinker_sink();
void xr_sinker_shed_debris();
void xr_sinker_frame();
[[noreturn]] void xr_debris_entry();
[[noreturn]] void xr_debris_script_a();
[[noreturn]] void xr_debris_script_b();
[[noreturn]] void xr_debris_script_c();
[[noreturn]] void xr_debris_fall();

}  // namespace morevant
