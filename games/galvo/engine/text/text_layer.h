// The text layer: 400 character entries that screens fill from text scripts
// and that are drawn once a frame, above the game picture, into slot 10 of
// the current draw buffer's ordering table.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

constexpr int kTextEntries = 400;
constexpr int kTextOtSlot = 10;

// An entry is drawn while its page byte is not 0.
struct TextEntry {
    int16_t x;          // left edge, before draw_ofs_x
    int16_t y;          // top edge (256 minus the script's y), before draw_ofs_y
    uint16_t code;      // character cell: u = (code & 15) * 16, v = code & 0xF0
    uint8_t attribute;  // bits 0-5 palette, bit 6 mirrored, bit 7 sized
    int8_t page;        // low byte of the texture-page word; 0 hidden
    uint8_t extra1;     // width of a sized entry
    uint8_t extra2;     // height of a sized entry
};
static_assert(sizeof(TextEntry) == 10);

extern TextEntry text_entries[kTextEntries];
// 1: sized entries' width and height are pixels; otherwise units of 16.
extern uint16_t text_font_mode;
// Raised by text_layer_clear, read by the round code.
extern uint8_t text_cleared;
// The colour index the screens set (0, 8, 12, 14, 15); the layer's drawing
// does not read it.
extern uint8_t text_slot;
// Where the text layer's picture lies in video memory: the loaders move it
// (text_picture_slot_set) while a screen loads. The entries' page bytes still
// name where each character is drawn from.
struct TextPicturePlace {
    int16_t x, y;
};
extern TextPicturePlace text_picture;
void text_picture_place(int32_t x, int32_t y);
// A script that writes no character.
extern const uint8_t text_script_blank[];

// Writes a script's entries (hidden ones with page byte 0 when visible is 0)
// and returns the texture-page word of its last record (0 for none). The
// first form reads module data up to its end mark; the sized form stops at
// the end of its `size` bytes too. Entries past the table's last are not
// written.
uint16_t text_layer_put(const uint8_t* script, int32_t visible);
uint16_t text_layer_put_sized(const uint8_t* script, size_t size, int32_t visible);

// The script reader both the layer and the attribute writer use: with
// `attribute` of 0-255 the records carry no attribute byte and every entry
// gets that attribute (a sized one's two size bytes follow a kind-0 record's
// y byte); with -1 each record's own attribute byte is read.
uint16_t text_script_write(const uint8_t* script, size_t size, int32_t visible, int32_t attribute);
// The same reader into a given array of `count` entries.
uint16_t text_script_write_to(TextEntry* entries, int32_t count, const uint8_t* script, size_t size,
                              int32_t visible, int32_t attribute);

void text_layer_clear();
void text_layer_draw();
// draw_buffer_select, then text_layer_draw.
void frame_begin_text();

// The CLUT id of a palette entry group (clut_id of the video memory).
uint16_t palette_clut_id(int32_t base, int32_t index);

}  // namespace galvo
