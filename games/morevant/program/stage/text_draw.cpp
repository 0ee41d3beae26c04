/*
 * Writes one text entry into bank $7F, from a record read byte by byte through a single reader.
 * Running off the bank's end sets a flag that both ends the current string and stops the record.
 */
#include "games/morevant/program/stage/text_draw.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kBankBytes = 0x10000;

void copy_font() {
    for (uint32_t i = 0; i < kTextFontBytes; ++i) *wram7f(i) = cells::rom_b(kTextFontBank, kTextFontAt + i);
}

}  // namespace

void xr_text_draw() {
    const uint16_t saved_d = *reg_d;
    const uint8_t saved_p = *reg_p;
    const uint16_t entry = *reg_y.w;
    if (entry == 0) copy_font();
    if (entry < kTextEntries) {
        // Held in 32 bits so that stepping past 0xFFFF shows up in the reader instead of wrapping
        // to 0.
        uint32_t at = cells::rom_w(0, kTextEntryTable + 2u * entry);
        if (at != 0) {
            // Bytes past the bank's end read as the record's end.
            bool past = false;
            auto take8 = [&]() -> uint8_t {
                if (at > 0xFFFF) {
                    past = true;
                    return 0;
                }
                return cells::rom_b(0, at++);
            };
            const uint8_t flags = take8();
            const uint8_t base_low = take8();
            const uint16_t base = static_cast<uint16_t>(base_low | take8() << 8);
            // With base 0x2100, character 0x41 is stored as the word 0x2141, or as the byte 0x41
            // in byte form.
            const uint32_t width = (flags & kTextBytes) != 0 ? 1 : 2;
            while (!past) {
                const uint8_t low = take8();
                const uint16_t address = static_cast<uint16_t>(low | take8() << 8);
                // The flag is tested too because an address cut off by the bank's end has zeros
                // for its lost bytes and would look like a real one.
                if (address == kTextRecordEnd || past) break;
                uint32_t to = address;
                for (uint8_t c = take8(); c != 0; c = take8()) {
                    const uint16_t word = static_cast<uint16_t>(base + c);
                    if (to + width <= kBankBytes) {
                        if (width == 1) *wram7f(to) = static_cast<uint8_t>(word);
                        else wr16(wram7f(to), word);
                    }
                    to += width;
                }
            }
        }
    }
    *reg_d = saved_d;
    *reg_p = saved_p;
}

}  // namespace morevant
