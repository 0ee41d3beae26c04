/*
 * Runs the whole bonus as one sequence inside the calling task and hands values between its three
 * routines through the emulated registers and stack. The timer's count is split into tens in D6
 * and ones pushed on the emulated stack; the digit routine only reads that long and the award
 * routine pops it, so they have to run in that order. The sleeps of the palette cycle keep the
 * panel up before its rectangle is cleared. On return A0 is the boss again.
 */
#include "games/tallowmere/program/stage/stage_clear_bonus.h"

#include <utility>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {

namespace {

constexpr uint16_t kDigitsAttribute = 31;
constexpr uint8_t kBonusRect[4] = {0, 3, 48, 19};

void fade(M68kRoutine routine, uint8_t steps) {
    a5_wb(kFadeMask, 13);
    a5_ww(kFadeFrames, 1);
    m68k_set_low_b(M68kRegs.D0, steps);
    routine();
}

// The player who struck the boss: bits 8-9 of its hit result (3 reads as 0).
int striker(uint32_t boss) {
    const int p = obj_w(boss, obj::hit_result) >> 8 & 3;
    return p < kPlayerCount ? p : 0;
}

}  // namespace

void stage_clear_bonus() {
    const uint32_t boss = M68kRegs.A0;
    const int p = striker(boss);
    fade(palette_fade_out, 4);
    record_draw(bonus_stage_caption(a5_b(kStageNumber)), words2x2_draw);
    record_draw(bonus_panel_text(), words2x2_draw);
    record_draw(bonus_class_name(a5_b(player_record(p) + pr::kClass) & 7), words2x2_draw);
    // The time as tens and ones, by repeated subtraction of 10.
    uint32_t ones = m68k_read_b(stage_timer_record() + stage_timer::count), tens = 0;
    while (ones >= 10) ones -= 10, ++tens;
    // A count of 47 leaves 4 in D6 and 7 on the stack. The long stays pushed until the award pops
    // it; without that pop A7 would come back to the caller one long too low.
    m68k_push_l(ones);
    M68kRegs.D6 = static_cast<int32_t>(tens);
    stage_clear_bonus_digits();
    M68kRegs.D5 = p;
    stage_clear_bonus_award();
    M68kRegs.A0 = boss;
    sound_queue(21);
    for (int round = 0; round < kBonusCycleRounds; ++round) {
        for (uint32_t k = 0; k < 16; ++k) {
            const uint32_t at = image_address(kBonusCyclePalette + 2 * k);
            const uint16_t word = m68k_read_w(at);
            // The top nibble is kept and the low 12 bits rise by 0x111, carries passing between
            // the nibbles and the one out of bit 11 dropped: 0xF0FF becomes 0xF210, 0xFFFF becomes
            // 0xF110.
            m68k_write_w(at, static_cast<uint16_t>((word & 0xF000) | ((word + 0x111) & 0x0FFF)));
        }
        M68kRegs.D0 = 1;
        task_sleep();
    }
    const uint32_t a4 = M68kRegs.A4;
    M68kRegs.A4 = m68k_address(kBonusRect);
    rect_clear();
    M68kRegs.A4 = a4;
    const uint32_t a1 = M68kRegs.A1;
    // No record is tested for being active here; player 0's amount is 12, the others' 16.
    for (int n = 0; n < kPlayerCount; ++n) {
        M68kRegs.A1 = a5_address(player_record(n));
        M68kRegs.D0 = n == 0 ? 12 : 16;
        player_vitality_add();
    }
    M68kRegs.A1 = a1;
    sound_queue(0x72);
    fade(palette_fade_in, 9);
    M68kRegs.A0 = boss;
}

void stage_clear_bonus_digits() {
    const uint32_t tens = static_cast<uint32_t>(M68kRegs.D6), ones = m68k_read_l(M68kRegs.A7);
    M68kRegs.A2 = text_cell_address(kTextPlane1 + kColumnBytes * 20 + 4 * 19);
    M68kRegs.D3 = kDigitsAttribute;
    // The two fixed zeros show the count times 100: 47 reads 4700, and 7 reads 700 after a blank.
    for (const uint16_t tile : {tens == 0 ? kLargeBlank : kLargeDigits[tens % 10], kLargeDigits[ones % 10],
                                kLargeDigits[0], kLargeDigits[0]}) {
        M68kRegs.D2 = tile;
        big_glyph_put();
    }
}

void stage_clear_bonus_award() {
    const uint32_t object = M68kRegs.A0;
    const int p = M68kRegs.D5 & 3;
    // Popped even when the ones are 0, to balance the caller's push.
    const uint32_t ones = m68k_pop_l(), tens = static_cast<uint32_t>(M68kRegs.D6);
    for (const auto& [times, award] : {std::pair{ones, kBonusOnesAward}, std::pair{tens, kBonusTensAward}}) {
        for (uint32_t k = 0; k < times; ++k) {
            M68kRegs.A0 = a5_address(kPanels);
            // For 47 and player 1, D1 is 0x102 seven times, then 0x117 four times.
            M68kRegs.D1 = p << 8 | award;
            score_award();
            M68kRegs.A0 = object;
        }
    }
}

}  // namespace tallowmere
