/*
 * Brings the machine to its start state and hands over to the system-task scheduler. Registers and
 * port images come first, then the work RAM wipe, and after it the cells the wipe would have
 * erased: stack tops, seed, interrupt vector and enable value. Task 0 is started with entry 0
 * before the scheduler is called.
 */
#include "games/morevant/program/runtime/reset.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/rules/option_block.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/runtime/frame_interrupt.h"
#include "games/morevant/program/runtime/system_control.h"

namespace morevant {

namespace {

constexpr uint32_t kKeptByte = 0x02F5;
constexpr uint32_t kWipeEnd = 0xE000, kSecondWipeLast = 0x1FD7;
constexpr uint32_t kSeedLow = 0x0289, kSeedHigh = 0x028A, kVector = 0x0030, kCell0040 = 0x0040;

}  // namespace

// The index is signed so that the loop can end after x = 0; an unsigned one would never fall below
// zero.
void xr_clear_ppu_images(uint32_t first, uint32_t count) {
    for (int32_t x = static_cast<int32_t>(count); x >= 0; --x) *ppu_reg(0x2100 + first + static_cast<uint32_t>(x)) = 0;
}

void game_reset_entry() {
    // Carry clear, the stack at $0275, X and Y 8 bits.
    cells::set_carry(false);
    *reg_s = kResetStack;
    *reg_x.w &= 0xFF;
    *reg_y.w &= 0xFF;
    *ppu_reg(0x2100) = 0x8F;
    // $420D down to $4202; $4200 and $4201 are not touched here.
    for (uint32_t x = 13; x != 1; --x) *io_reg(0x4200 + x) = 0;
    *io_reg(0x4201) = 0xFF;
    // The three calls clear $2101-$210C, $2115-$211A and $2123-$2133; the images between these
    // ranges are not written.
    xr_clear_ppu_images(1, 11);
    xr_clear_ppu_images(21, 5);
    xr_clear_ppu_images(35, 16);
    *io_reg(0x420B) = 0;
    // Work RAM $0000-$DFFF cleared (twice below $1FD8), $02F3 and $02F5 kept.
    const uint16_t kept_word = cells::w(kResetKeptWord);
    const uint8_t kept_byte = cells::b(kKeptByte);
    for (uint32_t x = kWipeEnd; x != 0; --x) cells::b(x - 1) = 0;
    for (int32_t x = kSecondWipeLast; x >= 0; --x) cells::b(static_cast<uint32_t>(x)) = 0;
    // Both kept cells lie below $1FD8, so they can be put back only after the second wipe.
    cells::b(kKeptByte) = kept_byte;
    cells::set_w(kResetKeptWord, kept_word);
    sound_command(0xF4);
    // The seven tasks' stack tops, slot 6 first.
    uint32_t y = 0x90;
    // Slot 6 gets 0x0125 + 0x30 * 6 = 0x0245, stored at $00E2.
    for (int x = kSystemTasks - 1; x >= 0; --x, y -= kSystemTaskSlotBytes)
        cells::set_w(0x0052 + y, task_stack_top(x));
    cells::b(kSeedLow) = 0xC3;
    cells::b(kSeedHigh) = 0x01;
    cells::set_w(kVector, code_address_of(xr_irq_handler));
    // Must be stored before xr_nmi_enable, which builds $4200 from it: 1 OR 0x80 gives 0x81.
    cells::b(kInterruptEnable) = 1;
    xr_nmi_enable();
    cells::b(kCell0040) = 0xFF;
    system_task_start(0, 0xFF, 0);
    xr_validate_option_block();
    system_task_schedule(0, *reg_a.w, *reg_x.w, *reg_y.w);
}

}  // namespace morevant
