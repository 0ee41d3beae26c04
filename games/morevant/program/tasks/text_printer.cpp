/*
 * Interprets a byte script that draws tile words into the text map buffer. The step function moves
 * the TextPrinter's place forward and returns a wait or the end, while the task loop does the
 * sleeping and the single picture load. Characters and clears raise the buffer's go count after
 * their writes. A printer has to come from text_printer_begin, which finds the script and resets
 * the attribute.
 */
#include "games/morevant/program/tasks/text_printer.h"

#include <vector>

#include "games/morevant/data/tim_images.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/vram_transfers.h"

namespace morevant {

uint8_t printer_picture_loaded = 0;

namespace {

constexpr uint32_t kParameters = kSystemTaskSlots + kTaskParameter;  // $0055 + offset
constexpr uint32_t kRowBytes = 64;

uint8_t script_byte(uint16_t x) { return cells::rom_b(kPrinterBank, kPrinterBase + x); }
uint16_t script_word(uint16_t x) {
    return static_cast<uint16_t>(script_byte(x) | script_byte(static_cast<uint16_t>(x + 1)) << 8);
}
uint16_t attribute() { return cells::w(kPrinterAttribute); }

// A tile word at a byte offset of the buffer, each byte wrapped into it.
void put_tile(uint32_t offset, uint16_t word) {
    *wram7f(kMapBuffer + (offset & (kMapBufferBytes - 1))) = static_cast<uint8_t>(word);
    *wram7f(kMapBuffer + ((offset + 1) & (kMapBufferBytes - 1))) = static_cast<uint8_t>(word >> 8);
}
void count_update() { ++cells::b(kMapBufferGo); }

void clear_buffer() {
    // The clear uses the current attribute, so a colour code before it also colours the blanks.
    const uint16_t blank = kPrinterBlank | attribute();
    // The index runs from the last word down to 0, which leaves the count cell at 0.
    for (uint32_t i = kMapBufferBytes / 2; i-- > 0;) {
        cells::set_w(kPrinterClearCount, i);
        put_tile(i * 2, blank);
    }
}

void print_character(TextPrinter& p, uint8_t c) {
    uint8_t glyph = c;
    if (c >= 0x80) {
        const uint16_t mark = c >= 0xC0 ? kPrinterMarkHigh : kPrinterMarkLow;
        // The mark goes one row up, and the buffer mask handles row 0: cursor 0x0004 gives 0xFFC4,
        // which lands at 0x07C4 in the last row.
        put_tile(static_cast<uint16_t>(p.cursor - kRowBytes), mark | attribute());
        glyph = cells::rom_b(kPrinterGlyphBank, kPrinterGlyphs + (c & 0x7F));
    }
    // The tile sum is at most 0x227F and leaves bits 10 to 12 clear, so the attribute can be ORed
    // in: glyph 0x41 with attribute 0x0400 gives 0x25C1.
    put_tile(p.cursor, static_cast<uint16_t>((glyph + kPrinterTileBase) | attribute()));
    count_update();
    p.cursor = static_cast<uint16_t>(p.cursor + 2);
}

PrinterStep wait_for(uint8_t frames, bool picture = false) { return {false, frames, picture}; }

// The picture's TIM, made once.
const std::vector<uint8_t>& picture() {
    static const std::vector<uint8_t> tim = [] {
        static const uint16_t colours[16] = {0x0000, 0x7FFF, 0x4210, 0x03FF, 0x7C00, 0x001F, 0x03E0, 0x7FE0,
                                             0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000};
        constexpr int kW = 32, kH = 8;
        std::vector<uint8_t> texels(kW * kH, 0);
        // A frame of colour 1 round a band of colour 2: the text window's edge.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                texels[y * kW + x] = (y == 0 || y == kH - 1 || x == 0 || x == kW - 1) ? 1 : (y == kH / 2 ? 2 : 0);
        // Four 4-bit texels share one 16-bit word of video memory, hence the width of 32 / 4 = 8.
        return tim_4bit(640, 360, kW / 4, kH, 640, 368, colours, texels);
    }();
    return tim;
}

}  // namespace

TextPrinter text_printer_begin(uint8_t script) {
    cells::set_w(kPrinterAttribute, 0);
    TextPrinter p;
    p.x = cells::rom_w(kPrinterBank, kPrinterScripts + static_cast<uint8_t>(script * 2));
    p.cursor_next = true;
    return p;
}

PrinterStep text_printer_step(TextPrinter& p) {
    if (p.cursor_next) {
        p.cursor = script_word(p.x);
        p.x = static_cast<uint16_t>(p.x + 2);
        // Clearing the flag makes the next step read codes; left set, it would take script codes
        // for another cursor.
        p.cursor_next = false;
        return wait_for(kPrinterCharacterWait, true);
    }
    for (int codes = 0; codes < kPrinterCodesPerFrame; ++codes) {
        const uint8_t c = script_byte(p.x);
        switch (c) {
        case 0xFF:
            // The place stays on the end code, so a further step would report the end again.
            return {true, 0, false};
        case 0xFD:
            // A new line goes to the next multiple of 0x80, which is two rows and leaves room for
            // the marks: cursor 0x0146 becomes 0x0180.
            p.cursor = static_cast<uint16_t>((p.cursor + 0x80) & 0xFF80);
            p.x = static_cast<uint16_t>(p.x + 1);
            return wait_for(kPrinterCharacterWait, true);
        case 0xFE: {
            // The doubled distance is cut to 8 bits, so a move goes forward by at most 254 bytes:
            // 0x05 moves 10 bytes, and so does 0x85.
            const uint16_t move = static_cast<uint8_t>(2 * script_byte(static_cast<uint16_t>(p.x + 1)));
            cells::set_w(kPrinterMoveScratch, move);
            p.cursor = static_cast<uint16_t>(p.cursor + move);
            p.x = static_cast<uint16_t>(p.x + 2);
            break;
        }
        case 0xFB:
            // The cursor is left alone, so printing goes on from the same place in the cleared
            // buffer.
            clear_buffer();
            count_update();
            p.x = static_cast<uint16_t>(p.x + 1);
            break;
        case 0xFA:
            p.x = static_cast<uint16_t>(p.x + 1);
            p.cursor_next = true;
            // The call nests one level deep, because a step with cursor_next set returns before it
            // reads a code.
            return text_printer_step(p);
        case 0xFC: {
            const uint8_t n = script_byte(static_cast<uint16_t>(p.x + 1));
            p.x = static_cast<uint16_t>(p.x + 2);
            return wait_for(n);
        }
        case 0xF8:
            // The low three bits of the operand choose the colour: 3 gives 0x0C00 and 9 gives
            // 0x0400. Tiles already written keep theirs.
            cells::set_w(kPrinterAttribute, (script_byte(static_cast<uint16_t>(p.x + 1)) << 10) & 0x1C00);
            p.x = static_cast<uint16_t>(p.x + 2);
            break;
        default:
            print_character(p, c);
            p.x = static_cast<uint16_t>(p.x + 1);
            return wait_for(kPrinterCharacterWait, true);
        }
    }
    // Only moves, clears and colour changes so far: the rest in the next frame.
    return wait_for(1);
}

void text_printer_load_picture() {
    const std::vector<uint8_t>& tim = picture();
    upload_tim_bounded(tim.data(), static_cast<uint32_t>(tim.size()));
}

void xr_text_printer_task() {
    printer_picture_loaded = 0;
    // The parameter is read before the first wait, so the loop does not depend on Y afterwards.
    const uint8_t script = cells::b(kParameters + *reg_y.b);
    TextPrinter p = text_printer_begin(script);
    for (;;) {
        const PrinterStep step = text_printer_step(p);
        // This wait ends the task and does not come back; otherwise the next line would sleep with
        // a count of 0.
        if (step.end) system_task_wait(0, 0);
        system_task_wait(1, step.frames);
        // The first step reads the cursor and asks for the picture, so the load follows the first
        // wait, before a character is printed.
        if (step.picture && printer_picture_loaded == 0) {
            text_printer_load_picture();
            printer_picture_loaded = 1;
        }
    }
}

}  // namespace morevant
