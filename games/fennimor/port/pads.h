// The arcade board's inputs from the console's pad: the two earlier-console
// pad buffers decoded into button words and new presses, a quit of the
// shell's pause scene turned into the end of the play, and the Z80 input
// ports 0xC000-0xC004 (joysticks with alternating diagonals, fire, START);
// during play the fire bits with autofire at Z80 0xE003.
#pragma once
#include <cstdint>

namespace fennimor {

constexpr int kPadBufferBytes = 34;

// Button word bits (active high).
enum : uint16_t {
    kButtonL2 = 0x0001,
    kButtonR2 = 0x0002,
    kButtonL1 = 0x0004,
    kButtonR1 = 0x0008,
    kButtonTriangle = 0x0010,
    kButtonCircle = 0x0020,
    kButtonCross = 0x0040,
    kButtonSquare = 0x0080,
    kButtonSelect = 0x0100,
    kButtonStart = 0x0800,
    kButtonUp = 0x1000,
    kButtonRight = 0x2000,
    kButtonDown = 0x4000,
    kButtonLeft = 0x8000,
};

// The pad buffers the platform layer fills (byte 0 status, 0 = a pad; byte 1
// type; bytes 2-3 the buttons, active low, high byte first).
extern uint8_t pad_buffers[2][kPadBufferBytes];
extern uint16_t pad1_buttons, pad2_buttons;
extern uint16_t pad1_pressed, pad2_pressed;
extern int start_enabled;  // 255: START may pulse bit 7 of 0xC002 (set by the attract)
extern int start_pulse;        // frames of START still to show
extern int fire_pulse[2];
extern int autofire_count[2];

// Set once the buffers are registered with the platform layer, whose pad
// update (the module's, pad_update.cpp) then fills them every frame and sets
// pad_buffers_filled.
extern bool pad_buffers_registered;
extern int pad_buffers_filled;

// Decode, edges, the quit request, the input ports.
void input_frame_step();
// The same without the quit request (the restart sequence).
void pad_edges_update();
// In play (Z80 0xE005 = 3): the fire bits with autofire into A and 0xE003.
void fire_bits_update();
// 0xC000-0xC004 = 0xFF: nothing pressed.
void input_ports_idle();
// The pad words and counters to 0.
void pads_reset();

}  // namespace fennimor
