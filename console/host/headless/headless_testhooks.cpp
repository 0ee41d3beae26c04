// The headless back end's test hooks.
#include "console/host/headless/headless_testhooks.h"

#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_backend.h"
#include "console/host/headless/pad_script.h"

namespace console::test {

namespace {

// Turns kNow into the count read at this call, so the event stores a fixed blank that a later poll
// does not shift; other values pass unchanged.
uint32_t resolve(uint32_t vblank) { return vblank == kNow ? display::GetVcount() : vblank; }
void add(const PadEvent& e) { host::headless_backend().pad().add(e); }

}  // namespace

void pad_hold(uint32_t buttons, uint32_t vblank) { add({resolve(vblank), PadEvent::Kind::Hold, buttons}); }
void pad_release(uint32_t buttons, uint32_t vblank) { add({resolve(vblank), PadEvent::Kind::Release, buttons}); }

void pad_press(uint32_t buttons, uint32_t vblank, uint32_t frames) {
    // Resolved once so both events count from the same blank: with a count of 100 and frames 3,
    // down at 100 and up at 103.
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
    // The script's closing ReleaseAll is shifted and added too, so it also lifts buttons held
    // through other hooks: "5 HOLD CROSS" played at 100 holds at 105 and releases everything at
    // 106.
    for (PadEvent e : events) {
        e.vblank += vblank;
        add(e);
    }
    return true;
}

void capture_at_vblank(uint32_t vblank) { host::headless_backend().keep_frame_at(vblank); }
Rgba shown_at(uint32_t vblank) { return host::headless_backend().frame_at(vblank); }

}  // namespace console::test
