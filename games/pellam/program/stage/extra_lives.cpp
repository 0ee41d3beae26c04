// Extra lives.
#include "games/pellam/program/stage/extra_lives.h"

#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/stage/score_commands.h"
#include "games/pellam/program/core/sound_commands.h"

namespace pellam {

namespace {

// The cells of the player being checked.
struct ExtendCells {
    uint8_t* score;      // 4 BCD bytes
    uint8_t* threshold;  // 3 BCD bytes
    uint8_t* step;
    uint8_t* lives;
    const uint8_t* craft;
};

ExtendCells g_player;

const Routine kExtendSteps[] = {tr_extend_step0, tr_extend_step1, tr_extend_step2};

}  // namespace

void tr_extend_check() {
    const uint8_t f = mem.frame_count[1];
    if (mem.in_play == 0 || (f & 7) != 0) return;
    const int p = (f & 8) ? 1 : 0;
    if (mem.player_out[p] != 0) return;
    g_player = p == 0 ? ExtendCells{mem.score_p1, mem.score_p1 + 4, mem.score_p2 + 0, mem.score_p1 + 8, mem.craft_p1}
                      : ExtendCells{mem.score_p2 + 2, mem.score_p2 + 6, mem.score_p2 + 9, mem.score_p1 + 9,
                                    mem.craft_p2};
    if (g_player.score[0] != 0) return;  // from 1,000,000 points on, no more
    tr_dispatch(kExtendSteps, *g_player.step);
}

void tr_extend_step0() {
    tr_extend_try();
    if (cpu.carry) *g_player.step = 1;
}

void tr_extend_step1() {
    if (mem.extend_mode & 0x01) tr_extend_try();
}

void tr_extend_step2() {
    if (mem.extend_mode & 0x80) tr_extend_try();
}

void tr_extend_try() {
    const uint8_t* s = g_player.score;
    uint8_t* t = g_player.threshold;
    // Two 16-bit comparisons, both of which must hold.
    const bool high = be16(s) >= be16(t);
    const bool low = be16(s + 2) >= static_cast<uint16_t>(t[2] << 8);
    if (!high || !low) {
        tr_clear_carry();
        return;
    }
    ++*g_player.lives;
    cpu.a = 12;
    cpu.b = g_player.craft[obj::kOwner];
    tr_queue_command();
    tr_sound_cmd_03();
    const uint8_t* table = mem.extend_table.get();
    if (table != nullptr) {
        // The raise for the next extra life: entry 1 for step 0, entry 2 for
        // every step from 1 on. The table has three entries, so a step of 2
        // (accepted, never set by the game) raises by the last one instead
        // of reading past the table.
        const uint8_t* rise = table + 4 * (1 + (*g_player.step > 1 ? 1 : *g_player.step));
        cpu.carry = 0;
        for (int i = 2; i >= 0; --i) t[i] = bcd_add_byte(t[i], rise[i]);
    }
    tr_set_carry();
}

}  // namespace pellam
