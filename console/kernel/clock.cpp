// The real-time clock on the run's console time.
#include "console/kernel/clock.h"

#include "console/kernel/services.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_internal.h"

namespace console {

namespace {

int g_fail_reads = 0;

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int days_in_month(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

// Days from 0001-01-01 to the given date.
int64_t days_from_civil(int y, int m, int d) {
    int64_t days = 0;
    const int64_t py = y - 1;
    days = py * 365 + py / 4 - py / 100 + py / 400;
    for (int i = 1; i < m; ++i) days += days_in_month(y, i);
    return days + d - 1;
}

bool valid(const DateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= days_in_month(t.year, t.month) && t.hour < 24 && t.minute < 60 && t.second < 60 &&
           t.microsecond < 1000000;
}

}  // namespace

int GetTick(const DateTime* in, uint64_t* tick) {
    if (in == nullptr || tick == nullptr || !valid(*in)) return kErrorInvalidArgument;
    const int64_t days = days_from_civil(in->year, in->month, in->day);
    *tick = ((static_cast<uint64_t>(days) * 24 + in->hour) * 60 + in->minute) * 60000000ull +
            in->second * 1000000ull + in->microsecond;
    return 0;
}

int SetTick(DateTime* out, const uint64_t* tick) {
    if (out == nullptr || tick == nullptr) return kErrorInvalidArgument;
    uint64_t t = *tick;
    out->microsecond = static_cast<uint32_t>(t % 1000000);
    t /= 1000000;
    out->second = static_cast<uint16_t>(t % 60);
    t /= 60;
    out->minute = static_cast<uint16_t>(t % 60);
    t /= 60;
    out->hour = static_cast<uint16_t>(t % 24);
    int64_t days = static_cast<int64_t>(t / 24);
    int y = 1 + static_cast<int>(days / 366);
    while (days_from_civil(y + 1, 1, 1) <= days) ++y;
    days -= days_from_civil(y, 1, 1);
    int m = 1;
    while (days >= days_in_month(y, m)) days -= days_in_month(y, m++);
    out->year = static_cast<uint16_t>(y);
    out->month = static_cast<uint16_t>(m);
    out->day = static_cast<uint16_t>(days + 1);
    return 0;
}

int GetCurrentTick(uint64_t* tick) {
    if (tick == nullptr) return kErrorInvalidArgument;
    if (g_fail_reads > 0) {
        --g_fail_reads;
        return kErrorInjected;
    }
    // The tick counter is the run's start date-time plus the console time.
    // Before a run begins (a module's static objects) the console time is 0
    // and the start time the default one, which every program's run keeps.
    // A start time that is no date is refused rather than counted from
    // 0001-01-01.
    uint64_t start = 0;
    const int r = GetTick(&internal::config().start_time, &start);
    if (r < 0) return r;
    *tick = start + now_us();
    return 0;
}

int GetCurrentClockLocalTime(DateTime* out) {
    if (out == nullptr) return kErrorInvalidArgument;
    uint64_t tick = 0;
    const int r = GetCurrentTick(&tick);
    if (r < 0) return r;
    return SetTick(out, &tick);
}

}  // namespace console

namespace console::internal {
void clock_reset() { g_fail_reads = 0; }
void clock_fail_reads(int count) { console::g_fail_reads = count; }
}  // namespace console::internal
