// List-A type 4, the hit-test dummy, and the effect viewer's starter: two
// development aids. The dummy stands mid-screen, shows its vitality, attack
// and hit mode as text, lets a tester set them and walk it about through the
// work-RAM input bytes, and reacts to player attacks in one of three hit
// modes. Both run only while the debug aids are switched on; otherwise a
// type-4 object is freed as a type with no handler is.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void dummy_update();
// The three values into their cells of the overlay (A0 = the dummy).
void dummy_print_values();
// Starts the effect viewer (list D type 28) once: while its flag is 0 and
// bit 0 of the debug option byte is clear, a slot of list D's lower half
// (nothing when that half is full).
void spawn_d_type28_once();

// The development aids' switches: variables of the program outside the work
// RAM. Off unless a tester turns them on.
extern bool g_debug_aids;
extern uint8_t g_debug_option_byte;   // bit 0 set: no effect viewer
extern uint16_t g_effect_viewer_flag;  // 1 while the viewer runs (it clears the flag when it ends)

// Work-RAM input bytes: the current bits and those of the previous frame.
constexpr uint16_t kDummyInput = 0x8F02;
constexpr uint16_t kDummyInputBefore = 0x8F06;

// The overlay: its text block and the cells of the three numbers.
extern const uint8_t kDummyOverlay[];
constexpr uint8_t kDummyOverlayColumn = 19, kDummyOverlayRow = 7;
constexpr uint8_t kDummyNumberColumn = 30;

namespace dummy {
constexpr uint32_t edit = 54;       // byte: set-up 0 vitality, 1 attack; in play the hit mode 0-2
constexpr uint32_t repeat = 96;     // byte: held-button repeat (192 idle); after a drop the wait
constexpr uint32_t attack = 98;     // word: the attack chosen in set-up
constexpr uint32_t centre = 20;     // word: the shake's centre X
constexpr uint32_t item = 102;      // long: the item dropped
}  // namespace dummy

}  // namespace tallowmere
