// MOREVANT's scroll-position triggers over damaged lists: the input's first
// byte is the stage, its second the transfer queue's count at the start
// (any, also past the queue's 24 records), the rest fills ROM bank 04 from
// $F0E0 (the scroll events' list table, lists, palette blocks and transfer
// lists) and bank 00 from $8B05 (the palette triggers). The two lists are
// stepped for 128 frames while the scroll runs over the bank: the queue's
// count never passes 24 unless it started there and never grows then, and
// nothing of work RAM changes but the palette buffer and its request, the
// animators, the two pointers and the queue (and the scroll the target sets).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace {

using namespace morevant;

bool may_change(uint32_t a) {
    return (a >= 0xF400 && a < 0xF600) || a == 0x0331 || a == 0x15DD || a == 0x15DE || (a >= kPaletteAnimators && a < kPaletteAnimators + 98) ||
           a == kPaletteTriggerNext || a == kPaletteTriggerNext + 1 || a == kScrollEventNext ||
           a == kScrollEventNext + 1 || a == 0x0346 || a == 0x0347 ||
           (a >= kTileQueueCount && a < kTileQueue + 8 * kTileQueueRoom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    machine_state_attach(true);
    emu_memory_clear();
    uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a) ram[a] = static_cast<uint8_t>(a * 13 + 5);
    const size_t rest = size - 2;
    std::memcpy(rom_ptr(kScrollEventBank, kScrollEventLists, 0x10000 - kScrollEventLists), data + 2,
                std::min<size_t>(rest, 0x10000 - kScrollEventLists));
    std::memcpy(rom_ptr(0, kPaletteTriggerTable, 0x10000 - kPaletteTriggerTable), data + 2,
                std::min<size_t>(rest, 0x10000 - kPaletteTriggerTable));
    cells::b(0x028D) = data[0];
    cells::b(kTileQueueCount) = data[1];
    const std::vector<uint8_t> before(ram, ram + 0x10000);

    xr_palette_triggers_init();
    xr_scroll_events_init();
    for (uint32_t frame = 0; frame < 128; ++frame) {
        cells::set_w(0x15DD, 512 * frame);
        const uint8_t count = cells::b(kTileQueueCount);
        xr_palette_triggers_step();
        xr_scroll_events_step();
        const uint8_t now = cells::b(kTileQueueCount);
        require(now <= kTileQueueRoom || now == count, "the queue grew past its 24 records");
        require(now >= count, "the queue's count went down");
        if (frame % 4 == 3) cells::b(kTileQueueCount) = 0;  // a flush
    }
    for (uint32_t a = 0; a < 0x10000; ++a)
        if (!may_change(a)) require(ram[a] == before[a], "work RAM changed outside the triggers' cells");
    return 0;
}
