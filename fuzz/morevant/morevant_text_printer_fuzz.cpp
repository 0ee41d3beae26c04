// MOREVANT's text-printer scripts: the input's first byte is the script
// number, the second a byte that fills the rest of ROM bank 04 (so a script
// may never meet its end code), the rest is placed in the bank from the
// script table at $AA50 on (its offsets, the scripts at $AA56 on), and 128
// glyph bytes at ROM 03:$EF31 come from the input's end. The printer steps
// through the script for at most 200 waits (a step may run 256 codes, and a
// clearing code writes the whole 2 KB buffer: 200 steps keep an input to a
// few seconds under the sanitizers): every step ends, a character
// step waits five frames, and nothing of the two work-RAM banks changes but
// the 2 KB map buffer at $7F:9000, the update counter $0323 and the
// printer's cells $1EBD-$1EC4.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/morevant/fresh_machine.h"
#include "fuzz/support/require.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/tasks/text_printer.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace {

using namespace morevant;

constexpr size_t kHeader = 2;
constexpr int kSteps = 200;

bool printer_cell(uint32_t a) {
    return a == kMapBufferGo || (a >= kPrinterMoveScratch && a < kPrinterAttribute + 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    morevant::fuzz::fresh_machine();
    std::vector<uint8_t> bank(0x10000, data[1]);
    for (size_t i = kHeader; i < size; ++i) bank[(kPrinterScripts + i - kHeader) & 0xFFFF] = data[i];
    std::memcpy(emu_at(paged_offset(kPrinterBank, 0, 0), 0x10000), bank.data(), bank.size());
    for (uint32_t k = 0; k < 128; ++k)
        *rom_ptr(kPrinterGlyphBank, kPrinterGlyphs + k) = size > k ? data[size - 1 - k] : 0;

    const std::vector<uint8_t> ram_before(cells::bank7e(), cells::bank7e() + kWramBankBytes);
    const std::vector<uint8_t> ram7f_before(wram7f(0), wram7f(0) + kWramBankBytes);

    TextPrinter p = text_printer_begin(data[0]);
    for (int i = 0; i < kSteps; ++i) {
        const uint16_t x = p.x;
        const bool cursor_next = p.cursor_next;
        const PrinterStep s = text_printer_step(p);
        if (s.end) break;
        if (s.picture && !cursor_next) {
            // A character or a new line: the code after it is next.
            const uint8_t c = bank[(kPrinterBase + x) & 0xFFFF];
            require(s.frames == kPrinterCharacterWait, "a character waits five frames");
            require(c != 0xFF, "the end code ends");
            (void)c;
        }
    }

    const uint8_t* ram = cells::bank7e();
    for (uint32_t a = 0; a < kWramBankBytes; ++a)
        require(ram[a] == ram_before[a] || printer_cell(a), "only the printer's cells in bank 7E");
    for (uint32_t a = 0; a < kWramBankBytes; ++a)
        require(*wram7f(a) == ram7f_before[a] || (a >= kMapBuffer && a < kMapBuffer + kMapBufferBytes),
                "only the map buffer in bank 7F");
    return 0;
}
