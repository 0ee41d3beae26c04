// The pad: each read takes the record the host back end gives for the current
// vertical blank (the headless back end plays the run's pad script and the
// tests' changes) and stamps it with the console time. Reading never waits.
#include "console/input/pad.h"

#include <mutex>

#include "console/errors.h"
#include "console/host/backend.h"
#include "console/kernel/kernel.h"
#include "console/kernel/services.h"

namespace console {

namespace {

std::mutex g_mutex;
int g_mode = ctrl::kModeDigital;

using Guard = std::lock_guard<std::mutex>;

ctrl::CtrlData sample_now() {
    const uint32_t vblank = internal::vblank_count();
    const auto stamp = static_cast<uint32_t>(now_us());
    const host::PadRecord p = internal::backend().poll_pad(vblank);
    ctrl::CtrlData d{};
    d.timestamp = stamp;
    d.buttons = p.buttons;
    d.lx = p.x;
    d.ly = p.y;
    return d;
}

}  // namespace

namespace ctrl {

int SetSamplingMode(int mode) {
    if (mode != kModeDigital && mode != kModeAnalog) return kErrorInvalidArgument;
    Guard g(g_mutex);
    const int old = g_mode;
    g_mode = mode;
    return old;
}

int GetSamplingMode(int* mode) {
    if (mode == nullptr) return kErrorInvalidArgument;
    Guard g(g_mutex);
    *mode = g_mode;
    return 0;
}

int ReadBufferPositive(CtrlData* data, int count) {
    if (data == nullptr || count < 1 || count > 64) return kErrorInvalidArgument;
    const CtrlData d = sample_now();
    for (int i = 0; i < count; ++i) data[i] = d;
    return count;
}

}  // namespace ctrl

namespace internal {

void pad_reset() {
    Guard g(g_mutex);
    g_mode = ctrl::kModeDigital;
}

}  // namespace internal

}  // namespace console
