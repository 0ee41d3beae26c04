// Keeping pace with host time in a window. The kernel's clock, in real time,
// waits before each step until the host's clock has reached it; when the
// module takes longer than a frame the clock runs late and then catches up
// frame by frame, so no console time is dropped and the console's frame count
// stays right. CPacer watches how far the shown frames are behind host time
// and says so once the host cannot keep up, again only after it caught up.
#pragma once
#include <cstdint>
#include <string>

namespace console::host {

class CPacer {
public:
    // Frames behind host time from which the host counts as not keeping up
    // (a quarter of a second: a person notices; the odd busy moment of a
    // shared machine does not count), and up to which it counts as having
    // caught up again.
    static constexpr uint32_t kBehindFrames = 15;
    static constexpr uint32_t kCaughtUpFrames = 1;

    void reset() { behind_ = false; }
    // A frame shown at vertical blank `vblank`, `host_us` microseconds of host
    // time after the run began. The message to print when the host has just
    // fallen behind, else empty.
    std::string on_frame(uint32_t vblank, uint64_t host_us);
    bool behind() const { return behind_; }

private:
    bool behind_ = false;
};

}  // namespace console::host
