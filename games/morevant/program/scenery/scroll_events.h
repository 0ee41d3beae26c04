// System-task programs that turn the scrolling into events: the gate events
// (88) raise the play area's left edge at two scroll positions and slide two
// scenery offsets back to rest with the settle program (56) beside them; the
// vertical scroll event (100) frees the left limit, sets the lower limit and
// then scrolls the view up to 0x200 by itself; the vertical follower (112)
// keeps the highest view reached as the lower limit; the marker show (52)
// places the variant's marker objects (type 0x2F), patches the tile table at
// $F700 and redraws a layer strip over twelve frames before it requests the
// matching transfers.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kMarkerCounts = 0xAACA, kMarkerLists = 0xAACD, kMarkerTilePatches = 0xABA8;  // ROM bank 00
constexpr uint8_t kMarkerType = 0x2F;

[[noreturn]] void xr_task_scroll_gate_events();
// $1EAB += 2 (0 once no longer negative); $1EEE += 2, at most 0x80.
void xr_slide_layer_step();
[[noreturn]] void xr_task_layer_settle();
[[noreturn]] void xr_task_vertical_scroll_event();
[[noreturn]] void xr_task_follow_vertical_scroll();
[[noreturn]] void xr_task_marker_show();
void xr_place_markers();
void xr_spawn_markers();

}  // namespace morevant
