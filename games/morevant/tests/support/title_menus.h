// The title menu and the option screens a test gives the title screen, in
// place of the port's title_sequence and option_screen. The test programs are
// linked with both wrapped (games/morevant/CMakeLists.txt): a call of either
// runs the test's routine, or the port's own while the pointer holds the
// port's. In a test program the names title_sequence and option_screen are
// the wrappers', which is what the pointers hold at start and what a test
// puts back.
#pragma once
#include <cstdint>

namespace morevant {

extern int32_t (*title_menu_run)();
extern void (*options_screen_run)();

}  // namespace morevant
