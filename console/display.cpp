// Display: the frame buffer shown changes only at a vertical blank.
#include "console/display.h"

#include "console/internal.h"
#include "console/kernel_internal.h"
#include "console/memory.h"

namespace console::display {

namespace {
// The power-on state, which display_reset sets again; the two must be kept the same.
Shown g_shown{kEdramBase, 512, kFormat5551};
// Meaningful only while g_has_pending is true, which is why display_reset can leave its old value
// in place.
Shown g_pending{};
bool g_has_pending = false;
bool g_hold = false;
}  // namespace

int SetFrameBuf(const void* address, int line_width, int pixel_format, int sync) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(address);
    // Null skips the range check and is stored as address 0. Otherwise the address must lie in
    // video memory, whose end is excluded.
    if (address != nullptr && (a < kEdramBase || a >= kEdramBase + kEdramSize)) return kErrorInvalidArgument;
    if (pixel_format < 0 || pixel_format > 3 || line_width < 0 || line_width > 1024) return kErrorInvalidArgument;
    auto& k = internal::kernel();
    internal::Lock lock(k.mutex);
    const Shown s{static_cast<uint32_t>(a), line_width, pixel_format};
    if (sync == kSetImmediate) {
        g_shown = s;
        // Drops a buffer still waiting for the vertical blank, which would otherwise replace this
        // newer one.
        g_has_pending = false;
    } else {
        // A second request before the blank replaces the first, so only the latest is shown.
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
    // Waits for the next blank, never the current one: called at count 41, it returns once the
    // count reaches 42.
    const uint32_t target = k.vblanks + 1;
    while (k.vblanks < target) {
        if (callbacks) run_pending_callbacks(lock, t);
        // The count may have moved on while callbacks ran; blocking then would wait for a further
        // blank.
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

int IsForeground() { return 1; }

uint32_t GetVcount() {
    auto& k = internal::kernel();
    internal::Lock lock(k.mutex);
    return k.vblanks;
}

Shown shown() { return g_shown; }
bool hold_mode() { return g_hold; }

}  // namespace console::display

namespace console::internal {

void display_reset() {
    display::g_shown = {kEdramBase, 512, display::kFormat5551};
    display::g_has_pending = false;
    display::g_hold = false;
}

// Called with the kernel mutex held.
void display_on_vblank() {
    if (display::g_has_pending) {
        display::g_shown = display::g_pending;
        display::g_has_pending = false;
    }
}

}  // namespace console::internal
