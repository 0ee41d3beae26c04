/*
 * Turns a pad buffer into the held-button word and, in the same call, advances that pad's
 * vibration pattern by one frame. vibration_start fills a channel, pad_read plays it into the
 * pad's 20 bytes of vibration_work, and the channel clears itself after its rest steps. pad_read
 * is thus the pattern's clock: an extra call shortens the pattern.
 */
#include "games/vantrel/program/frame/pad_vibration.h"

#include "games/vantrel/data/vibration_patterns.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "shell/platform/psx/pad.h"

namespace vantrel {

uint8_t vibration_work[kVibrationWorkSize];
VibrationChannel vibration_channels[2];

namespace {

constexpr int kWorkPerPad = 20;
constexpr int kSmallAt = 2, kLargeAt = 3, kAlignedAt = 4;
constexpr uint8_t kRestSteps = 3;  // steps 8-10: no vibration, step 7's length
constexpr uint8_t kClearStep = kVibrationSteps + kRestSteps;
constexpr int32_t kPadStable = 6, kPadFindPad = 2, kPadNone = 0, kPadReset = 1;

bool vibration_on() { return card_record != nullptr && card_record[kCardVibration] != 0; }

// One frame of the player's pattern: the two actuator values.
void pattern_step(VibrationChannel& c, uint8_t* small, uint8_t* large) {
    const uint8_t* durations = c.pattern + 2 * kVibrationSteps;
    const uint8_t duration = durations[c.step < kVibrationSteps ? c.step : kVibrationSteps - 1];
    // The counter is compared before it is raised, so a step lasts one frame more than its
    // duration: 4 gives five frames. A duration of 255 would never end, as the byte counter cannot
    // exceed it.
    if (duration < c.counter) {
        c.counter = 0;
        ++c.step;
    }
    if (c.step >= kClearStep) {
        c = VibrationChannel{};
        return;
    }
    if (c.step < kVibrationSteps) {
        *small = c.pattern[c.step];
        *large = c.pattern[kVibrationSteps + c.step];
    }
    ++c.counter;
}

}  // namespace

int32_t pad_read(int32_t port, const uint8_t* buffer) {
    const int pad = port == kPadPort2 ? 1 : 0;
    uint8_t* work = vibration_work + kWorkPerPad * pad;
    int32_t result = 0;
    if (buffer[0] != 0) {
        // A missing pad 1 pauses for player index 1 when player 2 is the current player. pad_held
        // keeps its last value here.
        pause_request(pad == 1 ? 1 : (current_player == 2 ? 1 : 0));
    } else {
        // The buffer has 0 for a pressed button; inverted, bytes 0xFF 0xBF give 0x0040.
        pad_held[pad] = static_cast<uint16_t>(~(buffer[2] << 8 | buffer[3]));
        uint8_t small = 0, large = 0;
        VibrationChannel& c = vibration_channels[pad];
        // During a pause the pattern stands still and zeros are sent; it goes on from the same
        // step afterwards.
        if (vibration_on() && c.active != 0 && (players_in_game & 3) != 0 && (pause_state & 3) == 0)
            pattern_step(c, &small, &large);
        work[kSmallAt] = small;
        work[kLargeAt] = large;
        result = 1;
    }
    // The earlier console's actuator hand-over: the values are registered
    // until the pad reports the alignment done, then the pad takes later
    // changes of them by itself.
    const int32_t state = psx_pad_get_state(port);
    if (state == kPadNone) return result;
    if (state == kPadReset) work[kAlignedAt] = 0;
    if (work[kAlignedAt] == 0) {
        psx_pad_set_actuators(port, work + kSmallAt, 2);
        if (state == kPadFindPad || (state == kPadStable && psx_pad_set_actuator_align(port, work + kSmallAt) == 1))
            work[kAlignedAt] = 1;
    }
    return result;
}

// A type or player out of range is ignored; a pattern already running is replaced from step 0.
void vibration_start(int32_t type, int32_t player) {
    if (type < 0 || type >= kVibrationTypes || player < 0 || player > 1) return;
    vibration_channels[player] = VibrationChannel{1, kVibrationPatterns[type], 0, 0};
}

void vibration_reset() {
    vibration_channels[0] = VibrationChannel{};
    vibration_channels[1] = VibrationChannel{};
}

void vibration_stop() {
    // Cleared first, so that the reads below write zeros. Those reads also update pad_held and can
    // request a pause.
    vibration_reset();
    pad_read(kPadPort1, pad_buffers[0]);
    pad_read(kPadPort2, pad_buffers[1]);
}

}  // namespace vantrel
