// The message script and its typewriter reveal: one more character every
// three frames, or the whole message hidden in one call.
#pragma once
#include <cstdint>

namespace galvo {

struct MessageState {
    uint16_t shown_limit;  // characters written visible (0xf000: all)
    uint8_t started;       // cleared by the caller before a new message
    uint8_t period, countdown;
    uint8_t done;          // the end of the message was written
    // The cursor of the message being written.
    int16_t entry, x, y;
    uint8_t attribute;
    uint8_t page_offset;
};
extern MessageState message_state;

constexpr uint16_t kMessageShowAll = 0xf000;
constexpr int8_t kMessagePageByte = 22;

// Message script: byte 0 the first text entry, bytes 1-3 the first line's
// header (x, y, attribute), then codes: 0x2f ends the line (a header follows),
// 0x20 a space, other codes below 0xc0 a character of the message font;
// 0xc0-0xcf a character of the page byte plus the low nibble (the code
// follows); 0xd0 a wide space; 0xd1 a new line; 0xd2-0xdf the end; 0xe0-0xef a
// narrow character (the code follows); 0xf0-0xff a large glyph of four entries.
// animate 0 writes the whole message hidden (texture page 0) at once.
void message_typewriter(const uint8_t* script, int32_t animate);
// Writes the script with `page_byte` (0 hides it) up to `limit` characters;
// raises the done flag when its end is written.
void message_write(const uint8_t* script, int8_t page_byte, uint16_t limit);

}  // namespace galvo
