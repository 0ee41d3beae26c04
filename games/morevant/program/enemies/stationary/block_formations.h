// Block formations (type 81) and their generator (type 36, variant 6). A
// formation is a head (+7 = 0) and n pieces (+7 = 1..n) made at once in
// n + 1 reserved slots, each piece placed once by a shape step from the
// piece before it. Every hit on a piece goes to the head, which carries the
// hit points; with them gone the formation collapses (every piece falls and
// is deleted; score entry 0x0F); the head off screen, it is deleted whole.
// The generator drops a probe at an x of chained random picks while the
// scroll x lies in 0x01C0-0x04FF and fewer formations than the difficulty's
// limit live ($1AEF); past 0x0540 it sets $1FAF (every formation collapses)
// and deletes itself.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kFormationType = 81;
// ROM bank 00 tables.
constexpr uint32_t kFormationLimit = 0xC08E, kFormationProbeWait = 0xC092, kFormationDelays = 0xC096;
constexpr uint32_t kFormationProbeX = 0xC0EF, kFormationDirections = 0xC0FD;
constexpr uint16_t kFormationProbeList = 0x415D;
constexpr uint32_t kFormationsLive = 0x1AEF, kFormationsOver = 0x1FAF;
constexpr uint8_t kFormationScore = 0x0F;

[[noreturn]] void xr_formation_generator();
[[noreturn]] void xr_formation_entry();
void xr_formation_place_piece();
void xr_formation_set_angle();
void xr_formation_frame();
[[noreturn]] void xr_formation_end();
[[noreturn]] void xr_formation_collapse();
[[noreturn]] void xr_formation_piece_fall();

}  // namespace morevant
