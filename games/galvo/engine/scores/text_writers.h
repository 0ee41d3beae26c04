// Writers of single text entries, code strings and code lists into the text
// layer, and the texture page a script's page byte names.
#pragma once
#include <cstdint>

namespace galvo {

// The texture-page word of page byte t (signed): colour mode 3 when t is
// negative, else 0; blend (t >> 5) & 3; x (t & 15) x 64, plus 512 when t is
// negative; y (t & 16) x 16.
uint16_t text_page_id(int8_t page_byte);
// The page word (768, 256) of the digits and the message font.
uint16_t text_font_page_id();

// Fills entry `entry`: x, 256 - y, code, attribute, the page of the page byte;
// the two extra bytes only when attribute bit 7 is set. Returns the page word.
// An entry outside the layer is not written.
uint16_t text_entry_set(int32_t x, int32_t y, int32_t entry, int8_t page_byte, uint8_t attribute, uint16_t code,
                        uint8_t extra1, uint8_t extra2);
// A string of page byte, attribute, first code, then per entry (attribute bit 7
// set: extra 1, extra 2, advance; else an advance of 16) and the next code; a
// next code of 0 ends it. Consecutive entries from `entry`; the y field is
// 256 - y. Returns the page word.
uint16_t text_put_string(int32_t x, int32_t y, int32_t entry, const uint8_t* string);
// 16-bit words: the attribute of all entries, then one entry per word until a
// word of 0: code = the low byte, page of page byte (high byte + 28); x moves
// by the signed `step`; the y field is 256 - y.
void text_put_codes(int32_t x, int32_t y, int32_t entry, const uint16_t* codes, int8_t step);

}  // namespace galvo
