// MOREVANT's demo input over damaged streams: the input's first two bytes are
// the stream index word $1FC3 (its high byte any stream, also past the
// fifteen the bank holds), the third the frames left of the current pair,
// the fourth the real pad's bytes each frame; the rest fills ROM bank $0B
// from $F100 to the bank's end. The demo plays 2048 frames: the stream byte
// $1FC4 never changes, pad 1's high byte is always the current pair's buttons
// with at most the real START on top, pad 2 and pad 1's low byte stay
// silent, the two masks come back as they were, and nothing else of work
// RAM changes but the pads' bytes, the actions and the demo's cells.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/runtime/cells.h"

namespace {

using namespace morevant;

bool may_change(uint32_t a) {
    return (a >= kHeldButtons && a <= kJumpPressed) || a == kDemoIndex || a == kDemoButtons || a == kDemoFramesLeft;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    machine_state_attach(true);
    emu_memory_clear();
    init_register_pointers();
    uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a) ram[a] = static_cast<uint8_t>(a * 7 + 3);
    const size_t rest = size - 4;
    std::memcpy(rom_ptr(kDemoStreamBank, kDemoStreams, 0x10000 - kDemoStreams), data + 4,
                std::min<size_t>(rest, 0x10000 - kDemoStreams));
    cells::b(kDemoModeCell) = kDemoPlaybackMode;
    cells::b(kDemoIndex) = data[0];
    cells::b(kDemoStream) = data[1];
    cells::b(kDemoFramesLeft) = data[2];
    cells::b(kDemoButtons) = 0;
    const uint16_t shot = cells::w(kShotMask), jump = cells::w(kJumpMask);
    const std::vector<uint8_t> before(ram, ram + 0x10000);

    for (uint32_t frame = 0; frame < 2048; ++frame) {
        const uint8_t real = static_cast<uint8_t>(data[3] + frame * 37);
        for (uint32_t i = 0; i < 4; ++i) *io_reg(0x4218 + i) = static_cast<uint8_t>(real ^ (i * 0x55));
        const uint8_t buttons = cells::b(kDemoButtons);
        xr_read_input();
        require(demo_playback_flag == 1, "the demo flag is not set in playback");
        require(demo_mask_override_flag == 0, "the masks' override is left set");
        require(cells::b(kDemoStream) == data[1], "the stream byte changed");
        require((cells::b(kHeldButtons + 1) & ~0x10) == (buttons & ~0x10), "pad 1's high byte is not the pair's");
        require((cells::b(kDemoButtons) & 0x10) == 0, "a pair kept its START bit");
        for (uint32_t c : {kHeldButtons, kNewButtons, kHeldButtons + 2u, kNewButtons + 2u, kHeldButtons + 3u,
                           kNewButtons + 3u})
            require(cells::b(c) == 0, "a silenced pad byte is set");
        require(cells::w(kShotMask) == shot && cells::w(kJumpMask) == jump, "the masks did not come back");
    }
    for (uint32_t a = 0; a < 0x10000; ++a)
        if (!may_change(a)) require(ram[a] == before[a], "work RAM changed outside the demo's cells");
    demo_playback_flag = 0;
    return 0;
}
