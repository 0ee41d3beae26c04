// Text items (a position and a script of codes), item lists, right-aligned
// numbers and code strings written into the text layer, and the two-call close
// of a screen frame. Entries outside the layer are not written.
#pragma once
#include <cstdint>

namespace galvo {

// A script: page byte, x advance, attribute, then codes ended by 0xFF.
struct TextItem {
    int16_t x, y;
    const uint8_t* script;
};
// A null-terminated list of items placed from (x, y), written from `entry` on.
struct TextItemList {
    int16_t entry;
    int16_t x, y;
    const TextItem* const* items;
};

constexpr uint8_t kItemEnd = 0xFF;

// The item's codes from `entry` on with the given attribute, y stored as
// 224 - item y; returns the page word of the script's page byte.
uint16_t text_item_put(int32_t entry, const TextItem& item, uint8_t attribute);
// Each item with the script's attribute, placed from the list's position.
void text_item_list_put(const TextItemList& list);
// Items placed from their own position; item `marked` gets `marked_attribute`,
// the others `other_attribute`, or their script's when it is 0xFF.
void text_item_list_put_marked(int32_t entry, const TextItem* const* items, uint8_t marked_attribute,
                               uint8_t other_attribute, int32_t marked);
// A decimal number of `digits` places (1-8), right-aligned, leading zeros blank
// (code 96), x advancing by 8, y stored as 224 - y. Other place counts write
// nothing.
void number_put(int32_t x, int32_t y, int32_t entry, int32_t digits, uint32_t value, uint8_t attribute);
// `count` entries of codes and attributes taken one by one; y stored 224 - y.
void text_codes_attrs_put(int32_t x, int32_t y, int32_t entry, int8_t page_byte, const uint8_t* codes,
                          const uint8_t* attributes, int32_t count, int32_t advance);
// Header: page byte (its low five bits are the entries' page byte), advance,
// x high, x low, two extra bytes; one entry per code until 0xFF at y unchanged.
struct AttributeAndY {
    uint8_t attribute;
    int32_t y;
};
AttributeAndY text_string_put_header(const uint8_t* header, const uint8_t* codes, int32_t entry, int32_t y,
                                     uint8_t attribute);
// A string of page byte and codes ended by 0; y stored 256 - y. Attribute bit 7
// clear: x advances by 8 and entries take the low seven bits; set: each code
// is followed by two extra bytes and an advance. `entry` moves past the
// entries written.
void text_string_put_font(int32_t x, int32_t y, int32_t& entry, uint8_t attribute, const uint8_t* string);
// The scene drawn, then the draw lists emptied.
void frame_draw_and_reset();

}  // namespace galvo
