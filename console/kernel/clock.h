// The real-time clock: ticks in microseconds and local time. Local time is the
// run's start date-time plus the elapsed console time; the host's time zone
// plays no part.
#pragma once
#include <cstdint>

namespace console {

struct DateTime {
    uint16_t year, month, day, hour, minute, second;
    uint32_t microsecond;
};

// 0 and the tick on success; a negative code when a test made the read fail
// or the run's start time is not a date.
int GetCurrentTick(uint64_t* tick);
int GetCurrentClockLocalTime(DateTime* out);
// Date-time <-> tick (microseconds since 0001-01-01 00:00:00).
int GetTick(const DateTime* in, uint64_t* tick);
int SetTick(DateTime* out, const uint64_t* tick);
// Microseconds per second of the tick counter.
inline uint32_t GetTickResolution() { return 1000000; }

}  // namespace console
