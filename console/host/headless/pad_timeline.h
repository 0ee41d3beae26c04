// The headless pad: a timeline of changes, each due at a vertical blank (from
// the run's pad script and from tests), applied in order when the pad is
// polled. Changes due at the same blank apply in the order they were added.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>

#include "console/host/backend.h"
#include "console/host/headless/pad_script.h"

namespace console::host {

class CPadTimeline {
public:
    // Every button up, the stick centred, nothing pending.
    void clear();
    void add(const PadEvent& change);
    // Applies every change due by that blank; the pad as it is then.
    PadRecord poll(uint32_t vblank);

private:
    std::mutex mutex_;
    PadRecord pad_;
    std::multimap<uint32_t, PadEvent> pending_;  // by blank; equal keys keep their order
};

}  // namespace console::host
