// The pad of the headless back end: its state is a timeline of changes, each
// due at a vertical blank (from the run's pad script and from tests), applied
// in order when the pad is read. Reading never waits.
#include "console/input/pad.h"

#include <map>
#include <mutex>
#include <vector>

#include "console/graphics/display.h"
#include "console/errors.h"
#include "console/kernel/services.h"
#include "console/kernel/kernel.h"
#include "console/host/headless/pad_script.h"
#include "console/input/pad_testhooks.h"

namespace console {

namespace {

struct PadState {
    std::mutex mutex;
    int mode = ctrl::kModeDigital;
    uint32_t buttons = 0;
    uint8_t x = ctrl::kStickCentre;
    uint8_t y = ctrl::kStickCentre;
    // Pending changes by blank; equal keys keep their insertion order.
    std::multimap<uint32_t, PadEvent> pending;
};
PadState g_pad;

using Guard = std::lock_guard<std::mutex>;

uint32_t resolve(uint32_t vblank) { return vblank == test::kNow ? display::GetVcount() : vblank; }

void add(const PadEvent& e) {
    Guard g(g_pad.mutex);
    g_pad.pending.emplace(e.vblank, e);
}

// Applies every change due by the current blank. Called with the pad's mutex.
void catch_up(uint32_t now) {
    auto& p = g_pad.pending;
    while (!p.empty() && p.begin()->first <= now) {
        const PadEvent e = p.begin()->second;
        p.erase(p.begin());
        switch (e.kind) {
            case PadEvent::Kind::Hold: g_pad.buttons |= e.buttons; break;
            case PadEvent::Kind::Release: g_pad.buttons &= ~e.buttons; break;
            case PadEvent::Kind::Stick: g_pad.x = e.x; g_pad.y = e.y; break;
            case PadEvent::Kind::ReleaseAll:
                g_pad.buttons = 0;
                g_pad.x = g_pad.y = ctrl::kStickCentre;
                break;
        }
    }
}

ctrl::CtrlData sample_now() {
    const uint32_t now = display::GetVcount();
    const auto stamp = static_cast<uint32_t>(now_us());
    Guard g(g_pad.mutex);
    catch_up(now);
    ctrl::CtrlData d{};
    d.timestamp = stamp;
    d.buttons = g_pad.buttons;
    d.lx = g_pad.x;
    d.ly = g_pad.y;
    return d;
}

}  // namespace

namespace ctrl {

int SetSamplingMode(int mode) {
    if (mode != kModeDigital && mode != kModeAnalog) return kErrorInvalidArgument;
    Guard g(g_pad.mutex);
    const int old = g_pad.mode;
    g_pad.mode = mode;
    return old;
}

int GetSamplingMode(int* mode) {
    if (mode == nullptr) return kErrorInvalidArgument;
    Guard g(g_pad.mutex);
    *mode = g_pad.mode;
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
    {
        Guard g(g_pad.mutex);
        g_pad.mode = ctrl::kModeDigital;
        g_pad.buttons = 0;
        g_pad.x = g_pad.y = ctrl::kStickCentre;
        g_pad.pending.clear();
    }
    const std::string& path = config().pad_script;
    if (path.empty()) return;
    std::vector<PadEvent> events;
    std::string error;
    if (!load_pad_script(path, &events, &error)) {
        // Nothing of the module runs: the run ends before "user_main" starts.
        request_end(RunEnd::BadOptions, kExitBadOptions, error);
        return;
    }
    for (const PadEvent& e : events) add(e);
}

}  // namespace internal

namespace test {

void pad_hold(uint32_t buttons, uint32_t vblank) { add({resolve(vblank), PadEvent::Kind::Hold, buttons}); }
void pad_release(uint32_t buttons, uint32_t vblank) { add({resolve(vblank), PadEvent::Kind::Release, buttons}); }

void pad_press(uint32_t buttons, uint32_t vblank, uint32_t frames) {
    const uint32_t at = resolve(vblank);
    add({at, PadEvent::Kind::Hold, buttons});
    add({at + frames, PadEvent::Kind::Release, buttons});
}

void pad_stick(uint8_t x, uint8_t y, uint32_t vblank) {
    PadEvent e{resolve(vblank), PadEvent::Kind::Stick};
    e.x = x;
    e.y = y;
    add(e);
}

void pad_release_all(uint32_t vblank) { add({resolve(vblank), PadEvent::Kind::ReleaseAll}); }

bool pad_play_script(const std::string& text, std::string* error, uint32_t vblank) {
    std::vector<PadEvent> events;
    if (!parse_pad_script(text, &events, error)) return false;
    for (PadEvent e : events) {
        e.vblank += vblank;
        add(e);
    }
    return true;
}

ctrl::CtrlData pad_sample() { return sample_now(); }

int pad_sampling_mode() {
    Guard g(g_pad.mutex);
    return g_pad.mode;
}

}  // namespace test

}  // namespace console
