// A stopwatch on the real-time clock's tick counter (microseconds): it sums
// the ticks of the intervals it ran. The play recorder times a play with one.
#pragma once
#include <cstdint>

class CTickTimer {
public:
    CTickTimer() = default;
    virtual ~CTickTimer() = default;

    // Accumulated ticks = high:low, then Restart. The first argument has no effect.
    int Start(int unused, uint32_t low, uint32_t high);
    // Marks the timer running from the current tick; 1 when the clock was
    // read, else 0.
    int Restart();
    // Accumulate, then stopped with no start tick.
    void Stop();
    // Adds the ticks since the start tick (1); a failed clock read sets the
    // accumulated ticks to 0 (0); without a start tick nothing happens (0).
    int Accumulate();
    // The accumulated ticks, the running interval included; a running timer
    // keeps running.
    uint64_t Elapsed();

    bool Running() const { return stopped_ == 0; }
    uint64_t StartTick() const { return start_; }
    uint64_t Accumulated() const { return accumulated_; }

private:
    // The owners clear these before use; they start cleared and stopped here,
    // so that no field is ever read unset.
    uint64_t start_ = 0;        // 0 = not running
    uint64_t accumulated_ = 0;
    uint8_t stopped_ = 1;       // 1 stopped, 0 running
};
