// The text printer (system-task entry 24): types a script of ROM bank 04 into
// the text map buffer at $7F:9000, one character or new line every five
// frames, with control codes for moves, pauses, colours and a clear, and a
// mark in the row above each character of the upper code range.
//
// A script is read from ROM 04:$AA56 + its offset (word 04:$AA50 + 2 s): two
// bytes of starting cursor, then codes. The cursor comes from the script, so
// every tile the printer writes wraps into the 2 KB buffer (a mark of row 0
// lands in the buffer's last row, a cursor past the buffer comes round to its
// start), and at most kPrinterCodesPerFrame codes are acted on between two
// waits (a script of moves, clears and colour changes only without end goes
// on in the next frame instead of holding the frame for ever).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kPrinterBank = 0x04;
constexpr uint32_t kPrinterScripts = 0xAA50;   // u16 offsets, relative to kPrinterBase
constexpr uint32_t kPrinterBase = 0xAA56;
constexpr uint32_t kPrinterGlyphs = 0xEF31;    // ROM bank 03: glyphs of codes 0x80-0xFF
constexpr uint8_t kPrinterGlyphBank = 0x03;
constexpr uint32_t kPrinterAttribute = 0x1EC3; // $7E word
constexpr uint32_t kPrinterMoveScratch = 0x1EBD;
constexpr uint32_t kPrinterClearCount = 0x1EBF;
constexpr uint16_t kPrinterTileBase = 0x2180, kPrinterBlank = 0x21BF;
constexpr uint16_t kPrinterMarkLow = 0x21B3, kPrinterMarkHigh = 0x21B9;
constexpr uint8_t kPrinterCharacterWait = 5;
constexpr int kPrinterCodesPerFrame = 256;

// The printer's place in its script: the script index X (from 04:$AA56) and
// the cursor (a byte offset into the map buffer, 64 bytes a row).
struct TextPrinter {
    uint16_t x = 0;
    uint16_t cursor = 0;
    bool cursor_next = true;  // the next step reads a new cursor first
};

// What the printer does after a step: wait `frames` frames (0 sleeps 256)
// or end; `picture` asks for the picture's load after the wait.
struct PrinterStep {
    bool end = false;
    uint8_t frames = 0;
    bool picture = false;
};

// The printer at the start of script s: X from the offset table (2 s taken
// in 8 bits), attribute word $1EC3 = 0.
TextPrinter text_printer_begin(uint8_t script);
// Acts on the script from where `p` stands up to its next wait or its end.
PrinterStep text_printer_step(TextPrinter& p);

// Host cell: 1 once this run of the printer has loaded its picture.
extern uint8_t printer_picture_loaded;
// The printer's picture (the module's data): a 4-bit TIM image of 32 x 8
// texels at video memory (640, 360), its 16 colours at (640, 368), into the
// emulated video memory.
void text_printer_load_picture();

// System-task entry 24: the script named by the task's parameter byte; ends
// its task at the end code.
void xr_text_printer_task();

}  // namespace morevant
