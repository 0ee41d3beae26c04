/*
 * Turns the countdown timers into motor values and hands them to the pads. read_pads runs vibrate
 * for both pads and only then counts the timers down, so all sub-pads of a multitap see the same
 * numbers. The motor bytes live in vibration_work, 16 a pad or sub-pad, and keep their place
 * between frames.
 */
#include "games/fennimor/port/vibration.h"

#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/flow/vibration.h"
#include "shell/platform/psx/pad.h"

namespace fennimor {

int vib_timer_a[2] = {};
int vib_timer_b[2] = {};
int vib_timer_c[2] = {};
int vib_timer_d[2] = {};
int vib_timer_e[2] = {};
int vib_phase = 0;
uint8_t vibration_work[kVibrationBytes] = {};

namespace {

constexpr uint8_t kActuatorAlign[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr int kThrowCycle = 24;

// Reduced by `step` while above it.
int wrapped(int value, int step) {
    while (value > step) value -= step;
    return value;
}

// The motor values of one (sub-)pad, then their hand-over to the pad.
void vibrate(int port, uint8_t status, uint8_t* work, int pad) {
    uint8_t& small = work[2];
    uint8_t& large = work[3];
    uint8_t& set_up = work[4];
    const int a = vib_timer_a[pad], b = vib_timer_b[pad], c = vib_timer_c[pad], d = vib_timer_d[pad];
    if (status != 0 || vibration_on == 0) {
        small = large = 0;
    } else if (psx_pad_get_mode_info(port, 2, 0) == 0) {
        small = 0x40;
        large = 0;
        if (psx_pad_get_mode_info(port, 1, 0) != 5) {
            vib_phase = 0;
            if (a != 0) large = a < 4 ? 0 : 1;
            if (c != 0) {
                // From 144 down the motor pulses in cycles of 20: 144 wraps to 4 and is off, 134
                // wraps to 14 and is on.
                if (c >= 161) large = 1;
                else if (c >= 145) large = 0;
                else large = wrapped(c, 20) < 8 ? 0 : 1;
            }
        }
    } else {
        small = large = 0;
        if (d != 0) {
            static constexpr uint8_t kLong[4] = {120, 100, 80, 60};
            // Phase 0 gives 120; the next call has -1 & 31 = 31 and gives 60. Unless the phase is
            // reset, the strength then climbs through 60, 80, 100 and 120, eight calls each.
            large = kLong[(vib_phase & 31) / 8];
            --vib_phase;
        } else {
            vib_phase = 0;
        }
        // The order sets the priority: a overrides the long pattern of d, b overrides a, and c
        // overrides them all.
        if (a != 0) {
            if (a < 12) small = 1, large = 176;
            else large = 80;
        }
        if (b != 0) small = 0, large = 176;
        if (c != 0) {
            if (c >= 155) {
                small = 1, large = 176;
            } else if (c >= 145) {
                small = 0, large = 76;
            } else {
                const int v = wrapped(c, 24);
                if (v < 10) small = 0, large = 64;
                else if (v < 18) small = 1, large = 128;
                else small = 1, large = 96;
            }
        }
    }
    const int state = psx_pad_get_state(port);
    if (state == 0) return;
    if (state == 1) set_up = 0;
    // Once set_up is 1 the pointer is not handed over again, though work[2] and work[3] are still
    // rewritten in place on each call. State 1 clears the flag, so the set-up is then repeated.
    if (set_up != 0) return;
    psx_pad_set_actuators(port, work + 2, 2);
    if (state == 2) set_up = 1;
    if (state == 6 && psx_pad_set_actuator_align(port, kActuatorAlign) != 0) set_up = 1;
}

void count_down(int& timer) {
    if (timer != 0) --timer;
}

}  // namespace

void read_pads() {
    for (int pad = 0; pad < 2; ++pad) {
        const uint8_t* buffer = pad_buffers[pad];
        uint8_t* work = vibration_work + 64 * pad;
        // For pad index 1, sub-pad 2 has port 0x12, its status in buffer[18] and its work bytes
        // from 96 on.
        if (buffer[0] == 0 && (buffer[1] >> 4) == 8) {
            // A multitap: its four sub-pads, each reported in 8 bytes.
            for (int sub = 0; sub < 4; ++sub) vibrate(pad << 4 | sub, buffer[2 + 8 * sub], work + 16 * sub, pad);
        } else {
            vibrate(pad << 4, buffer[0], work, pad);
        }
    }
    for (int pad = 0; pad < 2; ++pad) {
        count_down(vib_timer_a[pad]);
        // Goes from 1 straight back to 24 and so never runs out by itself; the timer has to be set
        // to 0 to end the throw's vibration.
        if (vib_timer_b[pad] == 1) vib_timer_b[pad] = kThrowCycle;
        else count_down(vib_timer_b[pad]);
        count_down(vib_timer_c[pad]);
        count_down(vib_timer_d[pad]);
    }
}

void timers_clear() {
    z80_vib_clear();
    vib_timer_d[0] = vib_timer_d[1] = 0;
}

}  // namespace fennimor
