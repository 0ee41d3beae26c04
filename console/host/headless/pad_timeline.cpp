/*
 * Keeps pad changes sorted by due blank and folds those now due into one lasting pad state at each
 * poll, under one mutex.
 */
#include "console/host/headless/pad_timeline.h"

namespace console::host {

using Guard = std::lock_guard<std::mutex>;

void CPadTimeline::clear() {
    Guard g(mutex_);
    pad_ = PadRecord{};
    pending_.clear();
}

void CPadTimeline::add(const PadEvent& change) {
    Guard g(mutex_);
    pending_.emplace(change.vblank, change);
}

PadRecord CPadTimeline::poll(uint32_t vblank) {
    Guard g(mutex_);
    // A change added for a blank already past applies at the next poll. Applied changes are
    // erased, so each one takes effect once.
    while (!pending_.empty() && pending_.begin()->first <= vblank) {
        const PadEvent e = pending_.begin()->second;
        pending_.erase(pending_.begin());
        switch (e.kind) {
            case PadEvent::Kind::Hold: pad_.buttons |= e.buttons; break;
            case PadEvent::Kind::Release: pad_.buttons &= ~e.buttons; break;
            case PadEvent::Kind::Stick: pad_.x = e.x; pad_.y = e.y; break;
            case PadEvent::Kind::ReleaseAll: pad_ = PadRecord{}; break;
        }
    }
    return pad_;
}

}  // namespace console::host
