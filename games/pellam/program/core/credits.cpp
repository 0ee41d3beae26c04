// The start check, the start decision and the credit-change check.
#include "games/pellam/program/core/credits.h"

#include <algorithm>

#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"

namespace pellam {

// Two players take precedence when both bits are set and credits allow: bits 0x03 with one credit
// falls through to a one-player start, while 0x02 alone with one credit starts nothing. Under free
// play b keeps the start bits, so it is a credit change only when free_play is 0.
void tr_start_decide() {
    const uint8_t bits = cpu.b;
    cpu.carry = 0;
    if (!mem.free_play) {
        const unsigned credits = be16(mem.credits);
        if (credits == 0) return;
        if (credits >= 2 && (bits & 0x02)) {
            cpu.a = 1;
            cpu.b = 0xFE;  // -2
        } else if (bits & 0x01) {
            cpu.a = 0;
            cpu.b = 0xFF;  // -1
        } else {
            return;
        }
    } else if (bits & 0x02) {
        cpu.a = 1;
    } else if (bits & 0x01) {
        cpu.a = 0;
    } else {
        return;
    }
    cpu.carry = 1;
}

void tr_start_check() {
    if (be16(mem.credits) == 0 && mem.free_play == 0) return;
    const uint8_t bits = mem.input_latch[0] & 0x0F;
    if (bits == 0) return;
    cpu.b = bits;
    tr_start_decide();
    if (!cpu.carry) return;

    mem.two_players = cpu.a;
    mem.text_variant_flag = 0;
    if (!mem.free_play) {
        // The sign extension makes 0xFE count as -2, so 5 credits become 3; read as unsigned it
        // would add 254.
        const int change = static_cast<int8_t>(cpu.b);
        set_be16(mem.credits, static_cast<uint16_t>(be16(mem.credits) + change));
        // Keeps tr_credit_change_check from taking the spent credits for a change.
        std::copy(mem.credits, mem.credits + 2, mem.credits_shown);
    }
    mem.in_play = 1;
    set_be16(mem.timers.demo_play_timer, 0);
    set_be16(mem.phase_timer, 0);
    // The four bytes behind the demo timer.
    mem.timers.game_over_timer = 0;
    mem.timers.result_timer = 0;
    mem.timers.more[0] = 0;
    mem.timers.more[1] = 0;
    mem.game_mode = 2;
    // Phase 0 is the opening, so a start during name entry also leaves phase 3 from here.
    flow_clear_below(kLevelMode);
}

void tr_credit_change_check() {
    if (be16(mem.credits) == be16(mem.credits_shown)) return;
    // Copied at once so that one change triggers the credit screen once, not every frame.
    mem.credits_shown[0] = mem.credits[0];
    mem.credits_shown[1] = mem.credits[1];
    cpu.a = 3;
    cpu.b = 0x38;
    tr_queue_command();
    cpu.a = 7;
    cpu.b = 0;
    tr_queue_command();
    mem.game_phase = 5;
    flow_clear_below(kLevelPhase);
}

}  // namespace pellam
