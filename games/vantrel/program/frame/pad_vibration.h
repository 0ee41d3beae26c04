// Pad reading and vibration: the pad buffers into held-button words, and the
// vibration pattern player.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kVibrationWorkSize = 40;
// Per pad 20 bytes: bytes 2 and 3 the two actuator values sent to the pad,
// byte 4 the actuator alignment done. 0 at every pass.
extern uint8_t vibration_work[kVibrationWorkSize];

// Both vibration channels cleared.
void vibration_reset();
// vibration_reset, then both pads read (which sends zero actuator values).
void vibration_stop();

}  // namespace vantrel
