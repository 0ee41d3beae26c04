/*
 * Turns the two pad buffers into button words, then into the bytes the translated program reads as
 * input ports. decode_pads must come first in a frame, because presses are the difference from its
 * last call. input_ports_write then filters the directions and spends the fire and start pulses,
 * while fire_bits_update, in play, reads and refills the same fire pulses.
 */
#include "games/fennimor/port/pads.h"

#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/platform/settings_store.h"

namespace fennimor {

uint8_t pad_buffers[2][kPadBufferBytes] = {};
uint16_t pad1_buttons = 0, pad2_buttons = 0;
uint16_t pad1_pressed = 0, pad2_pressed = 0;
int start_enabled = 0;
int start_pulse = 0;
int fire_pulse[2] = {};
int autofire_count[2] = {};

namespace {

constexpr uint16_t kPlayerX = 0xEEBB;  // sprite 2: the player
constexpr uint16_t kPlayerY = 0xEEBA;
constexpr int kFirePulse = 2;
constexpr int kStartPulse = 8;
constexpr int kAutofireStart = 20;
constexpr int kAutofireRepeat = 12;
// Fire key table entry i: CIRCLE, CROSS, SQUARE, TRIANGLE, R1, R2, L1, L2.
constexpr uint16_t kFireButtons[kFireKeys] = {kButtonCircle, kButtonCross, kButtonSquare, kButtonTriangle,
                                              kButtonR1,     kButtonR2,    kButtonL1,     kButtonL2};

uint16_t previous[2] = {};

// The direction filter of a pad: this frame's and the last frame's nibble,
// the last three samples of the player sprite's place (newest first).
struct DirectionFilter {
    uint8_t nibble = 0, last = 0;
    // Unequal start values, so three real samples must come in before the player can count as
    // standing still.
    uint8_t x[3] = {1, 2, 3}, y[3] = {1, 2, 3};
};
DirectionFilter filters[2];

uint16_t decode(const uint8_t* b) {
    // A buffer with another status or type reads as no buttons. Button bytes 0xF7 0xFF become
    // 0x0800, START alone.
    if (b[0] != 0) return 0;
    if (b[1] != 0x41 && b[1] != 0x73) return 0;
    return static_cast<uint16_t>(~(b[2] << 8 | b[3]));
}

void decode_pads() {
    pad1_buttons = decode(pad_buffers[0]);
    pad2_buttons = decode(pad_buffers[1]);
    // A second decode of the same buffers finds no presses, since the first has already stored the
    // buttons in previous.
    pad1_pressed = static_cast<uint16_t>(pad1_buttons & ~previous[0]);
    pad2_pressed = static_cast<uint16_t>(pad2_buttons & ~previous[1]);
    previous[0] = pad1_buttons;
    previous[1] = pad2_buttons;
}

// UP bit 0, DOWN bit 1, LEFT bit 2, RIGHT bit 3.
uint8_t nibble_of(uint16_t buttons) {
    return static_cast<uint8_t>(((buttons & kButtonUp) ? 1 : 0) | ((buttons & kButtonDown) ? 2 : 0) |
                                ((buttons & kButtonLeft) ? 4 : 0) | ((buttons & kButtonRight) ? 8 : 0));
}

// UP+LEFT is 5, DOWN+LEFT 6, UP+RIGHT 9 and DOWN+RIGHT 10; opposite pairs and three directions at
// once pass unfiltered.
bool diagonal(uint8_t n) { return n == 5 || n == 6 || n == 9 || n == 10; }

// 0xC000/0xC001 form: bit 0 RIGHT, bit 1 LEFT, bit 2 DOWN, bit 3 UP.
uint8_t port_bits(uint8_t n) {
    return static_cast<uint8_t>(((n & 8) ? 1 : 0) | ((n & 4) ? 2 : 0) | ((n & 2) ? 4 : 0) | ((n & 1) ? 8 : 0));
}

bool is_fire(int pad, uint16_t buttons) {
    for (int i = 0; i < kFireKeys; ++i)
        if (fire_key_table[pad][i] != 0 && (buttons & kFireButtons[i]) != 0) return true;
    return false;
}

void input_ports_write() {
    const uint16_t buttons[2] = {pad1_buttons, pad2_buttons};
    const uint16_t pressed[2] = {pad1_pressed, pad2_pressed};
    uint8_t filtered[2];
    for (int p = 0; p < 2; ++p) {
        DirectionFilter& f = filters[p];
        f.last = f.nibble;
        f.nibble = nibble_of(buttons[p]);
        if (f.nibble != f.last) {
            f.x[0] = f.y[0] = 1;
            f.x[1] = f.y[1] = 2;
            f.x[2] = f.y[2] = 3;
        }
        uint8_t n = f.nibble;
        if (diagonal(n)) {
            // UP+RIGHT, 9, gives UP on even frames and RIGHT on odd ones.
            n &= (frame_counter & 1) == 0 ? 0x03 : 0x0C;
            // Tested before the new sample is stored, so a held diagonal is dropped from its
            // fourth frame at the earliest, and only if the player has moved on neither axis.
            const bool still = f.x[0] == f.x[1] && f.x[1] == f.x[2] && f.y[0] == f.y[1] && f.y[1] == f.y[2];
            if (still) n = 0;
        }
        f.x[2] = f.x[1], f.x[1] = f.x[0], f.x[0] = Z80Memory[kPlayerX];
        f.y[2] = f.y[1], f.y[1] = f.y[0], f.y[0] = Z80Memory[kPlayerY];
        filtered[p] = n;
    }
    Z80Memory[kInputPort0] = port_bits(filtered[0]);
    Z80Memory[kInputPort1] = port_bits(filtered[1]);
    uint8_t system = 0;
    for (int p = 0; p < 2; ++p) {
        // A press shows for two calls, this one and the next; the count falls here and not in
        // fire_bits_update.
        if (is_fire(p, pressed[p])) fire_pulse[p] = kFirePulse;
        if (fire_pulse[p] != 0) {
            system = 0x08;
            --fire_pulse[p];
        }
    }
    if (start_enabled != 0) {
        if (start_pulse != 0) {
            system |= 0x80;
            --start_pulse;
        }
        // Set after the pulse is shown, so START appears from the next call on, for eight calls.
        // The first buffer must report a pad even when the press is the second pad's.
        if (pad_buffers[0][0] == 0 && ((pressed[0] | pressed[1]) & kButtonStart) != 0) start_pulse = kStartPulse;
    } else {
        start_pulse = 0;
    }
    Z80Memory[kInputPort2] = system;
    // From here on a 0 bit means pressed: fire alone, 0x08, is written as 0xF7.
    Z80Memory[kInputPort0] = static_cast<uint8_t>(~Z80Memory[kInputPort0]);
    Z80Memory[kInputPort1] = static_cast<uint8_t>(~Z80Memory[kInputPort1]);
    Z80Memory[kInputPort2] = static_cast<uint8_t>(~Z80Memory[kInputPort2]);
    Z80Memory[kDipPortA] = 0xFF;
    Z80Memory[kDipPortB] = 0xFF;
}

}  // namespace

void input_frame_step() {
    decode_pads();
    // While a restart is already asked for, the requests are left standing for a later frame;
    // several of them count as one.
    if (restart_request == 0 && shell_end_play_requests != 0) {
        shell_end_play_requests = 0;
        if (shell_play_ended != 0) {
            shell_play_ended = 0;
            restart_request = kPortFlagSet;
        }
    }
    input_ports_write();
}

void pad_edges_update() {
    decode_pads();
    input_ports_write();
}

void fire_bits_update() {
    // Outside play, A and the memory byte keep their values.
    if (Z80Memory[kGameMode] != 3) return;
    const uint16_t buttons[2] = {pad1_buttons, pad2_buttons};
    const uint16_t pressed[2] = {pad1_pressed, pad2_pressed};
    const uint8_t bits[2] = {0x08, 0x02};
    uint8_t result = 0;
    for (int p = 0; p < 2; ++p) {
        if (is_fire(p, pressed[p])) fire_pulse[p] = kFirePulse;
        if (fire_pulse[p] != 0) result |= bits[p];
        if (settings_autofire(p) != 0) {
            if (is_fire(p, buttons[p])) {
                // A held button fires again on the 20th call, and going back to 12 makes the next
                // shots follow every 8 calls.
                if (++autofire_count[p] >= kAutofireStart) {
                    autofire_count[p] = kAutofireRepeat;
                    fire_pulse[p] = kFirePulse;
                }
            } else {
                autofire_count[p] = 0;
            }
            // Needed a second time for a pulse that autofire has just set.
            if (fire_pulse[p] != 0) result |= bits[p];
        }
    }
    Z80Regs.A = result;
    Z80Memory[kInputSys] = result;
}

void input_ports_idle() {
    for (uint16_t a = kInputPort0; a <= kDipPortB; ++a) Z80Memory[a] = 0xFF;
}

void pads_reset() {
    pad1_buttons = pad2_buttons = pad1_pressed = pad2_pressed = 0;
    // With the old buttons forgotten, one held through the reset counts as a new press at the next
    // decode.
    previous[0] = previous[1] = 0;
    start_enabled = 0;
    start_pulse = 0;
    fire_pulse[0] = fire_pulse[1] = 0;
    autofire_count[0] = autofire_count[1] = 0;
    filters[0] = filters[1] = DirectionFilter{};
}

}  // namespace fennimor
