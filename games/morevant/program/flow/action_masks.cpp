#include "games/morevant/program/flow/action_masks.h"

#include <initializer_list>

#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kShotLow = 0x027D, kShotHigh = 0x027E, kJumpLow = 0x027F, kJumpHigh = 0x0280;

// Byte `at` of preset table `which` (0 shot, 1 jump) as the program's data
// lays it out: twelve little-endian words.
uint8_t preset_byte(int which, uint32_t at) {
    const uint16_t word = kActionPresets[at / 2][which];
    return static_cast<uint8_t>(at % 2 == 0 ? word : word >> 8);
}

}  // namespace

void apply_key_config_masks() {
    for (uint32_t c : {kShotLow, kShotHigh, kJumpLow, kJumpHigh}) cells::b(c) = 0;
    const uint8_t* layout = game_area().layout;
    for (int k = 0; k < kLayoutInputs; ++k) {
        if (layout[k] != 1 && layout[k] != 2) continue;
        const uint16_t mask = kKeyPositionMasks[k];
        const bool shot = layout[k] == 1;
        if ((mask & 0xFF) != 0)
            cells::b(shot ? kShotLow : kJumpLow) |= static_cast<uint8_t>(mask);
        else
            cells::b(shot ? kShotHigh : kJumpHigh) |= static_cast<uint8_t>(mask >> 8);
    }
}

void set_action_masks_preset(uint32_t a) {
    // The tables hold 24 bytes each: an index whose pair would lie past them
    // leaves the masks as they are.
    if (a + 1 >= 24) return;
    cells::b(kShotLow) = preset_byte(0, a);
    cells::b(kShotHigh) = preset_byte(0, a + 1);
    cells::b(kJumpLow) = preset_byte(1, a);
    cells::b(kJumpHigh) = preset_byte(1, a + 1);
}

void xr_set_action_masks_preset() { set_action_masks_preset(*reg_a.b); }

// The menus' copy of a key assignment into the game's button cells: the
// preset of the assignment's code.
void apply_key_assignment(uint8_t code) { set_action_masks_preset(code); }

}  // namespace morevant
