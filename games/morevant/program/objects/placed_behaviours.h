// The behaviours of placed type-36 objects that other subjects' files bring
// (by the list parameter +7: 6, 7, 8, 9, 10, 11-14 and 15). Those of 6 to
// 14 are the enemies' (../enemies/), 15 the point-list spawner of
// ../machinery/. Each is an object task body entered with D = the object's
// slot; it does not return.
#pragma once

namespace morevant {

[[noreturn]] void xr_placed_behaviour_6();
[[noreturn]] void xr_placed_behaviour_7();
[[noreturn]] void xr_placed_behaviour_8();
[[noreturn]] void xr_placed_behaviour_9();
[[noreturn]] void xr_placed_behaviour_10();
[[noreturn]] void xr_placed_behaviour_11();
[[noreturn]] void xr_placed_behaviour_15();

}  // namespace morevant
