/*
 * Draws the stage's text list into the map buffer in RAM and, if it held a string, raises the
 * buffer's go cell once at the end.
 */
#include "games/morevant/program/stage/stage_texts.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/tasks/text_printer.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

namespace {

constexpr uint32_t kStage = 0x028D;
constexpr uint32_t kBankBytes = 0x10000;

}  // namespace

void xr_draw_stage_texts() {
    const uint8_t stage = cells::b(kStage);
    uint16_t at = cells::rom_w(0, kStageTextLists + 2u * stage);
    if (at == 0) return;
    uint32_t read = 0;
    // The address wraps within the bank, so it cannot serve as a stop; the count of bytes read
    // bounds both loops instead.
    auto take8 = [&] {
        const uint8_t v = cells::rom_b(0, at);
        at = static_cast<uint16_t>(at + 1);
        ++read;
        return v;
    };
    bool drawn = false;
    while (read < kBankBytes) {
        const uint8_t low = take8();
        const uint16_t offset = static_cast<uint16_t>(low | take8() << 8);
        if (offset == kStageTextListEnd) break;
        // Kept in 32 bits so a long string runs past the limit rather than wrapping to the
        // buffer's start. Offset 0x0086 is row 2, column 3.
        uint32_t to = offset;
        for (uint8_t c = take8(); c != 0 && read < kBankBytes; c = take8()) {
            if (to + 2 <= kMapBufferBytes)
                wr16(wram7f(kMapBuffer + to), static_cast<uint16_t>(kPrinterTileBase + c));
            to += 2;
        }
        drawn = true;
    }
    if (drawn) ++cells::b(kMapBufferGo);
}

}  // namespace morevant
