// Vibration requests and the double-points hook.
#include "games/fennimor/program/flow/vibration.h"

#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/save/play_recorder.h"

namespace fennimor {

namespace {

// Turns game events into counts in the pads' vibration timers. Patterns A, B and C replace one
// another, because request clears both pads before setting the current player's timer, while D is
// left running by that clear and has its own stop. Outside play mode a request changes no timer.
bool in_play() { return Z80Memory[kGameMode] == 3; }
int player_pad() { return (Z80Memory[kCurrentPlayer] & 1) != 0 ? 1 : 0; }

// In play: everything but the long pattern stopped, then `timer` of the
// player's pad set.
void request(int (&timer)[2], int frames) {
    if (!in_play()) return;
    z80_vib_clear();
    timer[player_pad()] = frames;
}

}  // namespace

void z80_vib_clear() {
    for (int pad = 0; pad < 2; ++pad) {
        vib_timer_a[pad] = 0;
        vib_timer_b[pad] = 0;
        vib_timer_c[pad] = 0;
        vib_timer_e[pad] = 0;
    }
}

void z80_vib_b_request() { request(vib_timer_b, kVibB); }
void z80_vib_a_request() { request(vib_timer_a, kVibA); }

void z80_vib_d_request() {
    if (in_play()) vib_timer_d[player_pad()] = kVibD;
}

void z80_vib_d_stop() { vib_timer_d[0] = vib_timer_d[1] = 0; }

void z80_vib_caught() {
    // Comes before the request, so the miss is noted even when the game mode blocks the vibration.
    recorder_note_miss();
    request(vib_timer_c, kVibC);
}

void z80_double_points() { Z80Regs.A = static_cast<uint8_t>(Z80Regs.A + 21); }

void z80_vib_hold_step() {
    // A raised hold lasts for one check, so it must be raised again before the next call to keep
    // pattern B running.
    if (vib_hold == 0) vib_timer_b[0] = vib_timer_b[1] = 0;
    vib_hold = 0;
}

}  // namespace fennimor
