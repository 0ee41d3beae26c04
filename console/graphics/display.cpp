// Display: the frame buffer shown changes only at a vertical blank.
#include "console/graphics/display.h"

#include "console/graphics/ge_state.h"
#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"
#include "console/kernel/memory.h"
#include "console/host/headless/screenshot.h"

namespace console::display {

namespace {
Shown g_shown{kEdramBase, 512, kFormat5551};
Shown g_pending{};
bool g_has_pending = false;
bool g_hold = false;
uint32_t g_presented = 0;
int g_background_calls = 0;  // IsForeground answers 0 this many more times
}  // namespace

int SetFrameBuf(const void* address, int line_width, int pixel_format, int sync) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(address);
    if (address != nullptr && (a < kEdramBase || a >= kEdramBase + kEdramSize)) return kErrorInvalidArgument;
    if (pixel_format < 0 || pixel_format > 3 || line_width < 0 || line_width > 1024) return kErrorInvalidArgument;
    auto& k = internal::kernel();
    internal::Lock lock(k.mutex);
    const Shown s{static_cast<uint32_t>(a), line_width, pixel_format};
    if (sync == kSetImmediate) {
        g_shown = s;
        g_has_pending = false;
        ++g_presented;
    } else {
        g_pending = s;
        g_has_pending = true;
    }
    return 0;
}

static int wait_vblank(bool callbacks) {
    using namespace internal;
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* t = self();
    if (t == nullptr) return kErrorIllegalContext;
    if (!enter_call(t)) return kErrorIllegalContext;
    const uint32_t target = k.vblanks + 1;
    while (k.vblanks < target) {
        if (callbacks) run_pending_callbacks(lock, t);
        if (k.vblanks >= target) break;
        block(lock, t, WaitKind::Vblank, kNever, callbacks);
    }
    return 0;
}

int WaitVblankStart() { return wait_vblank(false); }
int WaitVblankStartCB() { return wait_vblank(true); }

int SetHoldMode(int on) {
    g_hold = on != 0;
    return 0;
}

int IsForeground() {
    if (g_background_calls > 0) {
        --g_background_calls;
        return 0;
    }
    return 1;
}

uint32_t GetVcount() {
    auto& k = internal::kernel();
    internal::Lock lock(k.mutex);
    return k.vblanks;
}

Shown shown() { return g_shown; }
bool hold_mode() { return g_hold; }

}  // namespace console::display

namespace console::test {

uint32_t presented_frames() { return display::g_presented; }
void script_background(int calls) { display::g_background_calls = calls > 0 ? calls : 0; }

}  // namespace console::test

namespace console::internal {

// The display and the graphics engine start each run from power-on.
void display_reset() {
    display::g_shown = {kEdramBase, 512, display::kFormat5551};
    display::g_has_pending = false;
    display::g_hold = false;
    display::g_presented = 0;
    display::g_background_calls = 0;
    ge::reset();
    screenshot_reset();
}

// Called with the kernel mutex held.
void display_on_vblank() {
    if (display::g_has_pending) {
        display::g_shown = display::g_pending;
        display::g_has_pending = false;
        ++display::g_presented;
    }
    screenshot_on_vblank(kernel().vblanks);
}

}  // namespace console::internal
