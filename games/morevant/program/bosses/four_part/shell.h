// The four-part boss's shell (type 0xBD): fired by the body, it flies at the
// player for 51 frames, waits 28 and bursts into eight fragments (type 0xBE,
// directions 7 down to 0; a fragment without a free slot is left out). A
// fragment flies along its direction until it leaves the screen; one that
// touches the player puts him into his held state ($14F2 = 1 with the count
// $14F3 = 4) and is gone in the same frame.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBossShellType = 0xBD, kBossFragmentType = 0xBE;
constexpr uint32_t kPlayerHeld = 0x14F2, kPlayerHeldCount = 0x14F3, kPlayerHeldClear = 0x14B3,
                   kSlot52State = 0x1170;

[[noreturn]] void xr_obj_boss_shell_main();
void xr_obj_boss_shell_hook();
// The eight fragments at the shell's place.
void xr_obj_burst_into_fragments();
[[noreturn]] void xr_obj_boss_fragment_main();
void xr_obj_boss_fragment_hook();

}  // namespace morevant
