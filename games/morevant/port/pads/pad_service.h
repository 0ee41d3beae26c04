// The earlier edition's pad service: the buttons of two pads as one 32-bit
// word, the pad type, and vibration with per-actuator countdowns. The
// platform layer fills the two registered pad buffers once per frame and
// answers the pad library's queries with fixed values (stable, vibration
// available, actuators aligned); a vibration request is only recorded, in
// the two actuator buffers, which a platform call takes and ignores.
//
// Pad buffers: byte 0 status (0 = present), byte 1 type (high nibble the
// kind: 4 digital, 7 analog), bytes 2-3 the button word, active low, byte 2
// the high byte. Actuator buffers: byte 0 actuator 0 (on/off), byte 1
// actuator 1 (level). Main thread only.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kPadPorts = 2;
constexpr int kPadActuators = 2;
constexpr uint32_t kPortStable = 0x40;
constexpr uint32_t kPortAligned = 0x200;
constexpr uint32_t kPortCountdown0 = 0x400;  // actuator 1's is 0x800
constexpr uint32_t kPortVibration = 0x3000;  // either bit: vibration available
constexpr uint32_t kPortTypeMask = 0x7F8000;
constexpr uint32_t kFramesUnlimited = 0xFFFF;

struct PadPortState {
    uint32_t flags;
    uint32_t actuator[kPadActuators];  // bits 0-15 frames left, 16-23 level
    uint8_t vibration_enabled;
    int32_t last_state;
};

// Registers the pad buffers with the platform layer (which marks both as
// without a pad), hands each 4-byte actuator buffer over, clears the ports'
// flags and actuator words, enables vibration on both ports and installs the
// default pad hook.
void pad_service_init(uint8_t* pad0, uint8_t* pad1, uint8_t* actuators0, uint8_t* actuators1);
void pad_service_stop();
// The routine the read calls after each read: the program's empty
// pad_hook_none from the start-up on, until another hook replaces it.
extern void (*port_pad_hook)();

// The update, then both pads' buttons active high: pad 1 in bits 0-15, pad 2
// in 16-31, a pad not present as 0. The port is not used.
uint32_t pad_read_buttons(int32_t port);
// The port's pad-type bit (bit 19 digital, 22 analog); 0 before the first
// update.
uint32_t pad_type_bits(int32_t port);
// Starts actuator 0 or 1 of the port for `frames` (0xFFFF: no limit) at the
// level (0 stops it). 0 and nothing recorded while the port offers no
// vibration or has it switched off, or for another actuator number; else the
// handler's answer (2 set, 1 set on an unstable port, or the port number for
// a stop).
int32_t pad_vibrate(int32_t port, int32_t actuator, int32_t frames, int32_t level);
void pad_vibration_enable(int32_t port);
// Forgets the port's remembered pad state (0 = pad 0), so that the next
// refresh builds its flags again.
void pad_edge_clear(int32_t pad);
void pad_vibration_disable(int32_t port);

// Views for the callers and tests.
const PadPortState& pad_port_state(int32_t port);

}  // namespace morevant
