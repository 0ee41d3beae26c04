// Text items, numbers and code strings written into the text layer.
#include "games/galvo/engine/scores/text_items.h"

#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {
namespace {

constexpr int32_t kItemTop = 224;
// Indexed by decimal place, units first. Its eight values are the reason number_put refuses more
// than 8 digits.
constexpr uint32_t kPlaces[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Writes one entry when it lies in the layer; the next entry either way.
int32_t entry_put(int32_t entry, int32_t x, int32_t y_field, uint16_t code, uint8_t attribute, uint16_t page) {
    if (entry >= 0 && entry < kTextEntries) {
        TextEntry& e = text_entries[entry];
        e.x = static_cast<int16_t>(x);
        e.y = static_cast<int16_t>(y_field);
        e.code = code;
        e.attribute = attribute;
        e.page = static_cast<int8_t>(page & 0xFF);
    }
    // The index moves on even when nothing was written. A run starting at entry -1 loses its first
    // code and puts the second in entry 0, instead of shifting the whole run.
    return entry + 1;
}

// The codes of a script at (x, y field) with the attribute; the next entry.
int32_t script_put(int32_t entry, int32_t x, int32_t y_field, const uint8_t* script, uint8_t attribute) {
    const uint16_t page = text_page_id(static_cast<int8_t>(script[0]));
    const int32_t advance = script[1];
    // Codes begin after the three header bytes. The attribute in script[2] is skipped because the
    // caller chooses which one applies. Only 0xFF ends the run, so 0 is an ordinary code.
    for (const uint8_t* p = script + 3; *p != kItemEnd; ++p, x += advance)
        entry = entry_put(entry, x, y_field, *p, attribute, page);
    return entry;
}

}  // namespace

// Entries keep just the low byte of the page, while the caller gets the whole page word back.
uint16_t text_item_put(int32_t entry, const TextItem& item, uint8_t attribute) {
    script_put(entry, item.x, kItemTop - item.y, item.script, attribute);
    return text_page_id(static_cast<int8_t>(item.script[0]));
}

void text_item_list_put(const TextItemList& list) {
    int32_t entry = list.entry;
    for (const TextItem* const* it = list.items; *it != nullptr; ++it) {
        const TextItem& item = **it;
        // The entry index runs on from item to item. With list entry 100 and scripts of 5 and 3
        // codes, the second item takes entries 105 to 107, so lengthening one script moves all
        // that follow.
        entry = script_put(entry, list.x + item.x, kItemTop - list.y - item.y, item.script, item.script[2]);
    }
}

void text_item_list_put_marked(int32_t entry, const TextItem* const* items, uint8_t marked_attribute,
                               uint8_t other_attribute, int32_t marked) {
    for (int32_t i = 0; items[i] != nullptr; ++i) {
        const TextItem& item = *items[i];
        uint8_t attribute = other_attribute == 0xFF ? item.script[2] : other_attribute;
        // Tested last so that the mark wins over both other choices. A `marked` that matches no
        // index, such as -1, leaves every item unmarked.
        if (i == marked) attribute = marked_attribute;
        entry = script_put(entry, item.x, kItemTop - item.y, item.script, attribute);
    }
}

void number_put(int32_t x, int32_t y, int32_t entry, int32_t digits, uint32_t value, uint8_t attribute) {
    if (digits < 1 || digits > 8) return;
    const uint16_t page = text_font_page_id();
    bool seen = false;
    for (int32_t i = digits - 1; i >= 0; --i, x += 8) {
        const uint32_t place = kPlaces[i];
        // The quotient of the first place can exceed 9, and its last digit is the one shown: 1234
        // in 3 places gives q = 12, digit 2, then 3 and 4. As q keeps only 8 bits, this holds for
        // values below 256 times the first place, 25600 for 3 places.
        const uint32_t q = (value / place) & 0xFF;
        value -= q * place;
        const auto digit = static_cast<uint16_t>(q % 10);
        seen = seen || digit != 0;
        // Digits are stored as plain codes 0 to 9. A zero after a nonzero digit is kept, so 205
        // shows in full, and the units place is always written, so 0 in 3 places gives two blanks
        // and a 0.
        entry = entry_put(entry, x, kItemTop - y, seen || i == 0 ? digit : kDigitBlank, attribute, page);
    }
}

void text_codes_attrs_put(int32_t x, int32_t y, int32_t entry, int8_t page_byte, const uint8_t* codes,
                          const uint8_t* attributes, int32_t count, int32_t advance) {
    const uint16_t page = text_page_id(page_byte);
    for (int32_t i = 0; i < count; ++i, x += advance)
        entry = entry_put(entry, x, kItemTop - y, codes[i], attributes[i], page);
}

AttributeAndY text_string_put_header(const uint8_t* header, const uint8_t* codes, int32_t entry, int32_t y,
                                     uint8_t attribute) {
    // These five bits go into the entry as they are, without the conversion text_page_id makes for
    // the other writers.
    const uint8_t page = header[0] & 0x1F;
    const int32_t advance = header[1];
    // The high byte comes first: bytes 1 and 64 give x 320.
    int32_t x = header[2] << 8 | header[3];
    for (const uint8_t* p = codes; *p != kItemEnd; ++p, x += advance) {
        // The extra bytes go in before entry_put, which returns the following index. The bounds
        // test is repeated because this writes to the table directly.
        if (entry >= 0 && entry < kTextEntries && (attribute & 0x80)) {
            text_entries[entry].extra1 = header[4];
            text_entries[entry].extra2 = header[5];
        }
        entry = entry_put(entry, x, y, *p, attribute, page);
    }
    return {attribute, y};
}

// `entry` is advanced for the caller, so a second call can continue right after the first string.
void text_string_put_font(int32_t x, int32_t y, int32_t& entry, uint8_t attribute, const uint8_t* string) {
    const uint16_t page = text_page_id(static_cast<int8_t>(string[0]));
    const bool sized = (attribute & 0x80) != 0;
    for (const uint8_t* p = string + 1; *p != 0;) {
        const uint8_t code = *p++;
        int32_t advance = 8;
        if (sized) {
            if (entry >= 0 && entry < kTextEntries) {
                text_entries[entry].extra1 = p[0];
                text_entries[entry].extra2 = p[1];
            }
            // The advance is read and the three bytes are skipped even when the entry is outside
            // the layer; otherwise they would be taken for codes. A 0 among them does not end the
            // string, as only the code position is tested.
            advance = p[2];
            p += 3;
        }
        entry = entry_put(entry, x, 256 - y, code, sized ? attribute : attribute & 0x7F, page);
        x += advance;
    }
}

void frame_draw_and_reset() {
    // The order matters: the scene has to be drawn before the lists it uses are emptied.
    frame_draw_scene();
    draw_lists_reset();
}

}  // namespace galvo
