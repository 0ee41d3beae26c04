/*
 * Turns host time into a frame count at 60 a second and compares it with the vertical blank shown;
 * one flag carried between calls keeps a lasting lag to a single message.
 */
#include "console/host/window/pacing.h"

#include <cstdio>

namespace console::host {

std::string CPacer::on_frame(uint32_t vblank, uint64_t host_us) {
    // Rounded down to whole frames: 316667 us gives 19, so blank 4 is 15 late, reported as 250 ms.
    const uint64_t host_frames = host_us * 60 / 1000000;
    const uint64_t late = host_frames > vblank ? host_frames - vblank : 0;
    if (behind_) {
        if (late <= kCaughtUpFrames) behind_ = false;
        return "";
    }
    if (late < kBehindFrames) return "";
    behind_ = true;
    char msg[160];
    std::snprintf(msg, sizeof msg,
                  "the host cannot keep up: frame %u is shown %llu ms late (the console's clock "
                  "catches up, no frame is dropped)",
                  vblank, static_cast<unsigned long long>(late * 1000 / 60));
    return msg;
}

}  // namespace console::host
