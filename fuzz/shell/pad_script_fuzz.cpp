// Pad scripts (--pad-script): any text is a script or is refused with a
// message naming the line. A script's changes come in frame order and end
// with every button up and the stick centred, and the headless pad plays them
// to that end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/host/headless/pad_script.h"
#include "console/host/headless/pad_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<console::PadEvent> events;
    std::string error;
    if (!console::parse_pad_script(text, &events, &error)) {
        if (!events.empty() || error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    if (events.empty() || events.back().kind != console::PadEvent::Kind::ReleaseAll) std::abort();
    for (size_t i = 1; i < events.size(); ++i)
        if (events[i].vblank < events[i - 1].vblank) std::abort();

    console::host::CPadTimeline pad;
    pad.clear();
    for (const console::PadEvent& e : events) pad.add(e);
    for (const console::PadEvent& e : events) pad.poll(e.vblank);
    const console::host::PadRecord end = pad.poll(events.back().vblank);
    if (end.buttons != 0 || end.x != 128 || end.y != 128) std::abort();
    return 0;
}
