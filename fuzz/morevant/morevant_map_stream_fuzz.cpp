// MOREVANT's packed map streams: the input's header (4 bytes: the stream's
// address in ROM bank 04; a byte that fills the rest of the bank when the
// fourth byte is odd, so that a stream may never meet its end byte) and the
// stream, placed
// in the bank from that address on (wrapping in the bank). The map buffer
// ($7F:9000-$97FF) must be what a plain reference decoder of the format
// makes of it; nothing else of the two work-RAM banks may change but the
// transfer request $0323, raised once; the decoder ends.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/morevant/fresh_machine.h"
#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/tests/data/reference_map_stream.h"

namespace {

using namespace morevant;

constexpr size_t kHeader = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const uint16_t start = static_cast<uint16_t>(data[0] | data[1] << 8);
    const uint8_t rest = (data[3] & 1) != 0 ? data[2] : 0;
    morevant::fuzz::fresh_machine();

    std::vector<uint8_t> bank(0x10000, rest);
    for (size_t i = kHeader; i < size && i - kHeader < bank.size(); ++i) bank[(start + i - kHeader) & 0xFFFF] = data[i];
    std::memcpy(emu_at(paged_offset(kMapStreamBank, 0, 0), 0x10000), bank.data(), bank.size());

    const std::vector<uint8_t> ram_before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    std::vector<uint8_t> expected(wram7f(0), wram7f(0) + kWramBankBytes);
    test::ReferenceMapStream ref;
    ref.buffer.assign(expected.begin() + kMapBuffer, expected.begin() + kMapBuffer + kMapBufferBytes);
    test::reference_map_stream(bank, start, ref);
    std::memcpy(expected.data() + kMapBuffer, ref.buffer.data(), kMapBufferBytes);

    *reg_y.w = start;
    xr_decode_map_stream();
    require(std::memcmp(wram7f(0), expected.data(), kWramBankBytes) == 0, "bank $7F is not the reference decoder's");
    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < 0x10000; ++a)
        require(ram[a] == (a == kMapBufferGo ? static_cast<uint8_t>(ram_before[a] + 1) : ram_before[a]),
                "work RAM $7E changed beyond the request");
    return 0;
}
