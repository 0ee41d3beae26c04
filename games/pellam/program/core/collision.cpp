// The collision pass, the per-player shot entries and the difficulty counter.
#include "games/pellam/program/core/collision.h"

#include "games/pellam/program/craft/craft_contacts.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/craft/shot_hits.h"

namespace pellam {

namespace {

// The scan for a player's two shots: the first shot in y (or x), the scan,
// the second shot, the scan again.
void both_shots_in_y(uint8_t* shots, Routine scan) {
    // The scan takes its shot from this register, not from an argument, so y has to be loaded
    // before the first call.
    cpu.y = shots;
    scan();
    // The step is relative: y must still point at the first shot when the scan returns, or the
    // second scan would read a misplaced record. The two shots are consecutive records of
    // kObjectRecordSize bytes.
    cpu.y += kObjectRecordSize;
    scan();
}

// Same sequence for a scan that expects the shot in x; pairing a scan with the wrong helper would
// leave it reading a stale register.
void both_shots_in_x(uint8_t* shots, Routine scan) {
    cpu.x = shots;
    scan();
    cpu.x += kObjectRecordSize;
    scan();
}

// One player's contacts in the order of the pass.
void run_player(const Routine (&list)[25]) {
    // Carry is not looked at between routines, so a contact that ends one scan with carry set does
    // not cut the rest of the list short.
    for (Routine r : list) r();
}

// The order is the order in which contacts take effect: the shots go before the craft except at
// the ground, where tr_craft_ground_p1 runs ahead of tr_shots_ground_p1. The list must fill all 25
// places, because run_player calls every entry and a shorter initialiser would leave empty ones at
// the end.
const Routine kPassP1[25] = {
    tr_shots_wave_a_p1,   tr_shots_wave_b_p1,      tr_shots_wave_c_p1,  tr_shots_wave_d_p1,
    tr_shots_wave_h_p1,   tr_shots_wave_i_p1,      tr_shots_wave_g_p1,  tr_shots_wave_e_p1,
    tr_shots_wave_f_p1,   tr_shots_large_shots_p1, tr_shots_large_p1,   tr_craft_ground_p1,
    tr_shots_ground_p1,   tr_craft_wave_a_p1,      tr_craft_wave_b_p1,  tr_craft_wave_c_p1,
    tr_craft_wave_d_p1,   tr_craft_wave_h_p1,      tr_craft_wave_i_p1,  tr_craft_large_shots_p1,
    tr_craft_items_p1,    tr_craft_wave_e_p1,      tr_craft_wave_f_p1,  tr_craft_wave_g_p1,
    tr_craft_large_p1,
};

// Mirrors kPassP1 entry for entry; a change of order in one table has to be made in the other to
// keep both players under the same rules.
const Routine kPassP2[25] = {
    tr_shots_wave_a_p2,   tr_shots_wave_b_p2,      tr_shots_wave_c_p2,  tr_shots_wave_d_p2,
    tr_shots_wave_h_p2,   tr_shots_wave_i_p2,      tr_shots_wave_g_p2,  tr_shots_wave_e_p2,
    tr_shots_wave_f_p2,   tr_shots_large_shots_p2, tr_shots_large_p2,   tr_craft_ground_p2,
    tr_shots_ground_p2,   tr_craft_wave_a_p2,      tr_craft_wave_b_p2,  tr_craft_wave_c_p2,
    tr_craft_wave_d_p2,   tr_craft_wave_h_p2,      tr_craft_wave_i_p2,  tr_craft_large_shots_p2,
    tr_craft_items_p2,    tr_craft_wave_e_p2,      tr_craft_wave_f_p2,  tr_craft_wave_g_p2,
    tr_craft_large_p2,
};

}  // namespace

void tr_shots_wave_a_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_a); }
void tr_shots_wave_b_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_b); }
void tr_shots_wave_c_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_c); }
void tr_shots_wave_d_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_d); }
void tr_shots_wave_e_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_e); }
void tr_shots_wave_f_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_f); }
void tr_shots_wave_g_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_g); }
void tr_shots_wave_h_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_h); }
void tr_shots_wave_i_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_wave_i); }
void tr_shots_ground_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_ground); }
void tr_shots_large_p1() { both_shots_in_y(mem.shots_p1, tr_shot_scan_large); }
void tr_shots_large_shots_p1() { both_shots_in_x(mem.shots_p1, tr_shot_vs_large_shots); }

void tr_shots_wave_a_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_a); }
void tr_shots_wave_b_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_b); }
void tr_shots_wave_c_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_c); }
void tr_shots_wave_d_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_d); }
void tr_shots_wave_e_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_e); }
void tr_shots_wave_f_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_f); }
void tr_shots_wave_g_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_g); }
void tr_shots_wave_h_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_h); }
void tr_shots_wave_i_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_wave_i); }
void tr_shots_ground_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_ground); }
void tr_shots_large_p2() { both_shots_in_y(mem.shots_p2, tr_shot_scan_large); }
void tr_shots_large_shots_p2() { both_shots_in_x(mem.shots_p2, tr_shot_vs_large_shots); }

void tr_collide_pass() {
    // frame_count is big-endian, so byte 1 is the low byte and its bit 0 gives the parity: 0x0102
    // is even and goes to player 1, 0x0103 is odd and goes to player 2.
    if (mem.frame_count[1] & 1) {
        tr_collide_pass_p2();
        return;
    }
    // A player who is out leaves the frame unused; the other player does not take it over and is
    // still tested only every second frame.
    if (mem.player_out[0] != 0) return;
    // Set before the list runs and only for a pass that does run, so a skipped pass leaves the bit
    // as it was.
    mem.pass_player_bit = 0x00;
    run_player(kPassP1);
}

void tr_collide_pass_p2() {
    if (mem.player_out[1] != 0) return;
    mem.pass_player_bit = 0x80;
    run_player(kPassP2);
}

void tr_aggression_add() {
    const uint16_t sum = static_cast<uint16_t>(be16(mem.aggression) + cpu.d);
    // An addition is stored whole or dropped whole, never cut to the limit: 0x3EF0 + 0x0F gives
    // 0x3EFF and is stored, while 0x3EF0 + 0x20 gives 0x3F10 and leaves 0x3EF0.
    if ((sum >> 8) < 0x3F) set_be16(mem.aggression, sum);
}

void tr_hit_stop() { tr_set_carry(); }

}  // namespace pellam
