/*
 * Each wrapper calls through its pointer, except when the pointer holds the wrapper itself: then
 * it goes to the linker's __real__ name, the port's routine.
 */
#include "games/morevant/tests/support/title_menus.h"

#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"

extern "C" int32_t __real__ZN8morevant14title_sequenceEv();
extern "C" int32_t __wrap__ZN8morevant14title_sequenceEv();
extern "C" void __real__ZN8morevant13option_screenEv();
extern "C" void __wrap__ZN8morevant13option_screenEv();

namespace morevant {

// Linked with the names wrapped, these hold the wrappers, which run the
// port's own routines.
int32_t (*title_menu_run)() = title_sequence;
void (*options_screen_run)() = option_screen;

}  // namespace morevant

extern "C" int32_t __wrap__ZN8morevant14title_sequenceEv() {
    // Calling through the pointer while it holds this wrapper would recurse without end, so the
    // comparison has to come first.
    if (morevant::title_menu_run == &__wrap__ZN8morevant14title_sequenceEv) return __real__ZN8morevant14title_sequenceEv();
    return morevant::title_menu_run();
}

extern "C" void __wrap__ZN8morevant13option_screenEv() {
    if (morevant::options_screen_run == &__wrap__ZN8morevant13option_screenEv) return __real__ZN8morevant13option_screenEv();
    morevant::options_screen_run();
}
