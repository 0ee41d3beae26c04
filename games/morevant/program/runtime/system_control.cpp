/*
 * Gives the system tasks their small machine controls: sound commands, memory clears, interrupt
 * enable and display blanking. The interrupt and blanking routines work from values kept in work
 * RAM, so bits stored there carry over from one call to the next. The clears write through one
 * helper or through plain word loops.
 */
#include "games/morevant/program/runtime/system_control.h"

#include <initializer_list>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kSpriteTableFirst = 0xF100, kSpriteTableLast = 0xF2FF;
constexpr uint32_t kHighTableFirst = 0xF300, kHighTableLast = 0xF31F;
constexpr uint32_t kGameRamFirst = 0x031E, kGameRamLast = 0x1FB1;

// The test sees a before the decrement and the body after it, so both last and first are written,
// and first = 0 also ends correctly.
void clear_down(uint32_t first, uint32_t last, uint8_t value) {
    for (uint32_t a = last + 1; a-- > first;) cells::b(a) = value;
}

}  // namespace

void xr_sound_command_f0() { sound_command(0xF0); }
void xr_sound_command_f1() { sound_command(0xF1); }
void xr_sound_command_f2() { sound_command(0xF2); }

void xr_clear_sprite_table() {
    clear_down(kSpriteTableFirst, kSpriteTableLast, 0xE0);
    clear_down(kHighTableFirst, kHighTableLast, 0);
}

void xr_stop_system_tasks() {
    for (int i = 1; i < kSystemTasks; ++i) system_task_slot(i)[kTaskState] = kTaskFree;
}

void xr_clear_game_ram() { clear_down(kGameRamFirst, kGameRamLast, 0); }

void xr_nmi_enable() { *io_reg(0x4200) = static_cast<uint8_t>(cells::b(kInterruptEnable) | 0x80); }
// With $02F1 = 1 this writes 0x01 where xr_nmi_enable writes 0x81, so bit 0 survives the switch.
void xr_nmi_disable() { *io_reg(0x4200) = static_cast<uint8_t>(cells::b(kInterruptEnable) & 0x01); }

void xr_force_blank() {
    uint8_t& control = cells::b(kDisplayControl);
    control = static_cast<uint8_t>(control | 0x80);
    *ppu_reg(0x2100) = control;
}

void xr_set_full_brightness() { cells::b(kDisplayControl) = 0x0F; }

void xr_clear_scroll_state() {
    for (uint32_t w : {0x15DCu, 0x15DEu, 0x15E0u, 0x15E2u, 0x1732u, 0x1734u, 0x1736u, 0x1738u, 0x1888u, 0x188Au,
                       0x188Cu, 0x188Eu})
        cells::set_w(w, 0);
    for (uint32_t w = 0x19B4; w <= 0x19DA; w += 2) cells::set_w(w, 0);
    // Decrements before it writes, so the start value $19E6 is not touched.
    for (uint32_t w = 0x19E4 + 2; w > 0x19A4;) {
        w -= 2;
        cells::set_w(w, 0);
    }
}

}  // namespace morevant
