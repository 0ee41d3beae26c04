// MOREVANT's stage text lists: the input's first byte is the stage number,
// its second a byte that fills the rest of ROM bank 00 from $8000 when the
// third byte is odd (so that a list may never meet its end); the rest goes
// into the bank from the list table ($D900) on, wrapping within $8000-$FFFF.
// Nothing of work RAM $7E may change but the stage cell and the transfer
// request $0323, raised at most once; of bank $7F only the map buffer
// ($9000-$97FF); the draw ends.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/stage/stage_texts.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace {

using namespace morevant;

constexpr size_t kHeader = 3;
constexpr uint32_t kStage = 0x028D;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    machine_state_attach(true);
    std::memset(cells::bank7e(), 0, kWramBankBytes);
    for (uint32_t i = 0; i < kWramBankBytes; ++i) *wram7f(i) = static_cast<uint8_t>(i * 7);
    const uint8_t rest = (data[2] & 1) != 0 ? data[1] : 0;
    uint8_t* rom = emu_at(paged_offset(0, 0x8000, 0), 0x8000);
    std::memset(rom, rest, 0x8000);
    for (size_t i = kHeader; i < size && i - kHeader < 0x8000; ++i)
        rom[(kStageTextLists - 0x8000 + i - kHeader) & 0x7FFF] = data[i];
    cells::b(kStage) = data[0];

    const std::vector<uint8_t> ram_before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    const std::vector<uint8_t> bank7f_before(wram7f(0), wram7f(0) + kWramBankBytes);
    xr_draw_stage_texts();
    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < kWramBankBytes; ++a) {
        if (a == kMapBufferGo)
            require(ram[a] == ram_before[a] || ram[a] == static_cast<uint8_t>(ram_before[a] + 1),
                    "the transfer request raised more than once");
        else
            require(ram[a] == ram_before[a], "work RAM $7E changed beyond the request");
    }
    for (uint32_t a = 0; a < kWramBankBytes; ++a)
        if (a < kMapBuffer || a >= kMapBuffer + kMapBufferBytes)
            require(*wram7f(a) == bank7f_before[a], "bank $7F changed outside the map buffer");
    return 0;
}
