// The breakable containers (types 63 and 123): dormant until slot 0 touches
// one (or another object writes its wake byte +0x38), then moved by their
// layout's offset, numbered in the order they wake, hittable; hits lower
// their hit points (1-4 left: the damaged script), at 0 the break script
// plays and the container turns in place into the type its content row and
// number give, with +7 = 0xFF (a prize then picks a random kind). D is the
// container throughout.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kContainerAType = 63, kContainerBType = 123;
// ROM bank 00: the offsets by layout (an x and a y word, 4 bytes a layout),
// the content index by (row << 4) + number, the type by content index.
constexpr uint32_t kContainerAOffsets = 0xC2DD, kContainerBOffsets = 0xC35D;
constexpr uint32_t kContainerContents = 0x8010, kContentTypes = 0x8080;
constexpr uint8_t kContainerBreakEnd = 0x7A;

[[noreturn]] void xr_container_a_entry();
[[noreturn]] void xr_container_b_entry();
void xr_container_a_setup();
void xr_container_b_setup();
void xr_container_a_place();
void xr_container_b_place();
[[noreturn]] void xr_container_activate();
[[noreturn]] void xr_container_idle();
// Per-frame handler of both types.
void xr_container_frame();
// End handler of both types (a hit's state 0x8C).
[[noreturn]] void xr_container_hit();
[[noreturn]] void xr_container_damaged();
[[noreturn]] void xr_container_break();
// Row = the player's form.
[[noreturn]] void xr_container_content_by_form();
// A = row: the new type from the two tables by row and +0x37, then
// become_type (no return).
[[noreturn]] void xr_obj_become_type();

}  // namespace morevant
