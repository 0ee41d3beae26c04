// Pad reading and vibration: a pad buffer into its held-button word (a pause
// asked for when the pad is missing), and the pattern player that drives the
// pads' two actuators. The actuator call has no effect on this console; the
// pattern logic runs all the same.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kVibrationWorkSize = 40;
constexpr int kPadPort1 = 0, kPadPort2 = 16;
// Per pad 20 bytes: bytes 2 and 3 the two actuator values sent to the pad,
// byte 4 the actuator alignment done. 0 at every pass.
extern uint8_t vibration_work[kVibrationWorkSize];

// One player's pattern player.
struct VibrationChannel {
    int32_t active;
    const uint8_t* pattern;  // 8 small values, 8 large levels, 8 durations
    uint8_t counter;         // frames of the step so far
    uint8_t step;            // 0-7, then 8-10 at rest; 11 clears the channel
};
extern VibrationChannel vibration_channels[2];

// Port 0 (pad 1) or 16 (pad 2): 1 when a pad was read, 0 when none is there.
int32_t pad_read(int32_t port, const uint8_t* buffer);
// Starts vibration pattern `type` (0-8) on the player's channel.
void vibration_start(int32_t type, int32_t player);
// Both vibration channels cleared.
void vibration_reset();
// vibration_reset, then both pads read (which sends zero actuator values).
void vibration_stop();

}  // namespace vantrel
