/*
 * Sums running intervals: Restart notes the start tick, Accumulate adds the ticks since then, and
 * Stop clears the start tick so that a further Accumulate adds nothing.
 */
#include "shell/platform/util/tick_timer.h"

#include "console/kernel/clock.h"

int CTickTimer::Start(int, uint32_t low, uint32_t high) {
    accumulated_ = uint64_t{high} << 32 | low;
    return Restart();
}

int CTickTimer::Restart() {
    stopped_ = 0;
    uint64_t now = 0;
    if (console::GetCurrentTick(&now) < 0) return 0;
    start_ = now;
    return 1;
}

void CTickTimer::Stop() {
    Accumulate();
    start_ = 0;
    stopped_ = 1;
}

int CTickTimer::Accumulate() {
    if (start_ == 0) return 0;
    uint64_t now = 0;
    if (console::GetCurrentTick(&now) < 0) {
        accumulated_ = 0;
        return 0;
    }
    accumulated_ += now - start_;
    return 1;
}

uint64_t CTickTimer::Elapsed() {
    if (Running()) {
        // Stop folds the running interval into accumulated_ before Restart takes a new start tick,
        // so no tick counts twice.
        Stop();
        Restart();
    }
    return accumulated_;
}
