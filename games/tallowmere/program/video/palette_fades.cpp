/*
 * Moves the brightness nibble (bits 12-15) of whole palette banks, one level at a time. The entry
 * points put the signed step in D1 and the step count in the fade block, and one shared loop then
 * steps every masked bank and sleeps in between. D1 is set once and read again at each step, so it
 * has to survive the sleeps. The bright routines set the nibble at once, with no sleep.
 */
#include "games/tallowmere/program/video/palette_fades.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/program/kernel/task_kernel.h"

namespace tallowmere {

namespace {

constexpr uint32_t kBankWords = 512;

uint32_t bank_address(int32_t k) { return image_address(kImagePalette + 0x400u * k); }

void bank_addresses_fill() {
    for (int32_t k = 0; k < 4; ++k) a5_wl(kFadeBlock + 4 + 4 * k, bank_address(k));
}

// The sleep between steps. A frames word of 0 would ask the kernel to sleep
// until another task wakes this one, which no fade's caller does: it sleeps
// one frame instead.
void sleep_between_steps() {
    const uint16_t frames = a5_rw(kFadeFrames);
    m68k_set_low_w(M68kRegs.D0, frames == 0 ? 1 : frames);
    task_sleep();
}

// Steps the selected banks until the steps byte runs out, then clears the
// mask; sleeps between steps.
void steps_run() {
    for (;;) {
        M68kRegs.A4 = a5_address(kFadeBlock);
        palette_fade_banks_step();
        // The count drops after the step, so 16 steps take 15 sleeps. A count of 0 wraps to 255
        // and runs 256 steps; palette_fade_task tests for 0 first, palette_fade does not.
        a5_wb(kFadeBlock + 1, a5_b(kFadeBlock + 1) - 1);
        if (a5_b(kFadeBlock + 1) == 0) {
            a5_wb(kFadeMask, 0);
            return;
        }
        sleep_between_steps();
    }
}

void bright_each_selected(uint16_t value) {
    const uint8_t mask = a5_b(kFadeMask);
    for (int32_t k = 0; k < 4; ++k)
        if (mask & (1u << k)) {
            M68kRegs.A1 = bank_address(k);
            m68k_set_low_w(M68kRegs.D0, value);
            palette_bank_bright();
        }
}

}  // namespace

void palette_bank_step() {
    const uint32_t bank = M68kRegs.A1;
    if (!image_contains(bank, 2 * kBankWords)) return;
    const uint16_t delta = static_cast<uint16_t>(M68kRegs.D1);
    const bool brighter = delta == 0x1000;
    uint16_t w = m68k_read_w(bank);
    if (brighter) w = static_cast<uint16_t>(w + 0x1000);
    // The first word stands for the whole bank, which therefore has to share one level. At level
    // 15 a brighter step turns 0xF123 into 0x0123, and a darker step finds level 0 already; both
    // leave the bank alone, so no level wraps round.
    if ((w & 0xF000) == 0) return;
    for (uint32_t i = 0; i < kBankWords; ++i)
        m68k_write_w(bank + 2 * i, static_cast<uint16_t>(m68k_read_w(bank + 2 * i) + delta));
}

void palette_fade_banks_step() {
    const uint32_t block = M68kRegs.A4;
    const uint8_t mask = m68k_read_b(block);
    for (int32_t k = 0; k < 4; ++k)
        if (mask & (1u << k)) {
            M68kRegs.A1 = m68k_read_l(block + 4 + 4 * k);
            palette_bank_step();
        }
}

void palette_fade() {
    // With no bank selected it returns at once, without storing the step count or sleeping.
    if (a5_b(kFadeMask) == 0) {
        a5_wb(kFadeMask, 0);
        return;
    }
    a5_wb(kFadeBlock + 1, m68k_low_b(M68kRegs.D0));
    bank_addresses_fill();
    steps_run();
}

void palette_fade_in() {
    M68kRegs.D1 = static_cast<int32_t>(kFadeBrighter);
    palette_fade();
}
void palette_fade_out() {
    M68kRegs.D1 = static_cast<int32_t>(kFadeDarker);
    palette_fade();
}
void palette_fade_in16() {
    m68k_set_low_b(M68kRegs.D0, 16);
    palette_fade_in();
}
void palette_fade_out16() {
    m68k_set_low_b(M68kRegs.D0, 16);
    palette_fade_out();
}

void palette_fade_task() {
    // Unlike palette_fade, a frames word of 0 skips the fade here. The mask is cleared and the
    // task ended on either path.
    if (a5_b(kFadeMask) != 0 && a5_rw(kFadeFrames) != 0 && a5_b(kFadeBlock + 1) != 0) {
        bank_addresses_fill();
        steps_run();
    }
    a5_wb(kFadeMask, 0);
    task_exit();
}

void palette_fade_in_task() {
    a5_wb(kFadeBlock + 1, 16);
    palette_fade_in_task_n();
}
void palette_fade_out_task() {
    a5_wb(kFadeBlock + 1, 16);
    palette_fade_out_task_n();
}
void palette_fade_in_task_n() {
    M68kRegs.D1 = static_cast<int32_t>(kFadeBrighter);
    palette_fade_task();
}
void palette_fade_out_task_n() {
    M68kRegs.D1 = static_cast<int32_t>(kFadeDarker);
    palette_fade_task();
}

void palette_bank_bright() {
    const uint32_t bank = M68kRegs.A1;
    if (!image_contains(bank, 2 * kBankWords)) return;
    const uint16_t value = m68k_low_w(M68kRegs.D0);
    for (uint32_t i = 0; i < kBankWords; ++i) {
        const uint16_t w = m68k_read_w(bank + 2 * i);
        // A value other than 0 is ORed in, so it can only raise bits: 0x8000 on 0x3123 gives
        // 0xB123. Only 0 and 0xF000 give a level that does not depend on the old one.
        m68k_write_w(bank + 2 * i, value == 0 ? (w & 0x0FFF) : (w | value));
    }
}

void palette_bright_set() { bright_each_selected(m68k_low_w(M68kRegs.D0)); }
void palette_bright_full() {
    m68k_set_low_w(M68kRegs.D0, 0xF000);
    palette_bright_set();
}
void palette_bright_zero() {
    m68k_set_low_w(M68kRegs.D0, 0);
    palette_bright_set();
}

}  // namespace tallowmere
