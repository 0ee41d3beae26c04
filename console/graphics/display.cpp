// Display: the frame buffer shown changes only at a vertical blank, where the
// frame shown is presented to the host back end.
#include "console/graphics/display.h"

#include <mutex>

#include "console/errors.h"
#include "console/graphics/display_internal.h"
#include "console/graphics/ge_state.h"
#include "console/host/backend.h"
#include "console/kernel/memory.h"
#include "console/kernel/services.h"

namespace console::display {

namespace {
std::mutex g_mutex;  // the shown and pending buffers; taken after the kernel's
Shown g_shown{kEdramBase, 512, kFormat5551};
Shown g_pending{};
bool g_has_pending = false;
bool g_hold = false;
uint32_t g_presented = 0;
int g_background_calls = 0;  // IsForeground answers 0 this many more times

using Guard = std::lock_guard<std::mutex>;
}  // namespace

int SetFrameBuf(const void* address, int line_width, int pixel_format, int sync) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(address);
    if (address != nullptr && (a < kEdramBase || a >= kEdramBase + kEdramSize)) return kErrorInvalidArgument;
    if (pixel_format < 0 || pixel_format > 3 || line_width < 0 || line_width > 1024) return kErrorInvalidArgument;
    Guard g(g_mutex);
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

int WaitVblankStart() { return internal::wait_next_vblank(false); }
int WaitVblankStartCB() { return internal::wait_next_vblank(true); }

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

uint32_t GetVcount() { return internal::vblank_count(); }

Shown shown() {
    Guard g(g_mutex);
    return g_shown;
}
bool hold_mode() { return g_hold; }

}  // namespace console::display

namespace console::internal {

uint32_t display_presented_frames() {
    display::Guard g(display::g_mutex);
    return display::g_presented;
}

void display_answer_background(int calls) { display::g_background_calls = calls > 0 ? calls : 0; }

// The display and the graphics engine start each run from power-on.
void display_reset() {
    {
        display::Guard g(display::g_mutex);
        display::g_shown = {kEdramBase, 512, display::kFormat5551};
        display::g_has_pending = false;
        display::g_presented = 0;
    }
    display::g_hold = false;
    display::g_background_calls = 0;
    ge::reset();
}

// Called with the kernel mutex held.
void display_on_vblank(uint32_t vblank) {
    host::Frame frame;
    {
        display::Guard g(display::g_mutex);
        if (display::g_has_pending) {
            display::g_shown = display::g_pending;
            display::g_has_pending = false;
            ++display::g_presented;
        }
        const display::Shown& s = display::g_shown;
        frame.edram_offset = s.address >= kEdramBase ? s.address - kEdramBase : s.address;
        frame.line_width = s.line_width;
        frame.pixel_format = s.pixel_format;
    }
    frame.vblank = vblank;
    backend().present(frame);
}

}  // namespace console::internal
