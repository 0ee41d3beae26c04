// The message script writer and the typewriter reveal.
#include "games/galvo/engine/scores/typewriter.h"

#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

// One state serves both functions below, so only one message can be revealed at a time.
MessageState message_state;

namespace {

constexpr int kRevealPeriod = 3;
constexpr uint8_t kLargeAttribute = 14;
// The four entries of a large glyph: a 2 x 2 block of 16-pixel cells.
constexpr int16_t kLargeDx[4] = {0, 16, 0, 16};
constexpr int16_t kLargeDy[4] = {0, 0, 16, 16};

struct Writer {
    MessageState& m = message_state;
    int8_t page_byte;
    bool hidden;

    void header(const uint8_t* p) {
        m.x = p[0];
        m.y = static_cast<int16_t>(256 - p[1]);
        m.attribute = p[2];
    }
    void put(uint16_t code, uint16_t page, uint8_t attribute, int16_t dx, int16_t dy) {
        // A full layer drops the glyph without moving m.entry, while message_write still advances
        // x.
        if (m.entry < 0 || m.entry >= kTextEntries) return;
        TextEntry& e = text_entries[m.entry++];
        e.x = static_cast<int16_t>(m.x + dx);
        e.y = static_cast<int16_t>(m.y + dy);
        e.code = code;
        e.attribute = attribute;
        // With a page byte of 0 every entry gets page 0 in place of the page worked out for its
        // glyph.
        e.page = hidden ? 0 : static_cast<int8_t>(page & 0xFF);
    }
    uint16_t page(int offset) const { return text_page_id(static_cast<int8_t>(page_byte + offset)); }
};

}  // namespace

// Rewrites the message from its first entry on every call, up to `limit` glyphs. Spaces count
// towards the limit though they take no entry, a large glyph counts once though it takes four, and
// position headers do not count.
void message_write(const uint8_t* script, int8_t page_byte, uint16_t limit) {
    Writer w{message_state, page_byte, page_byte == 0};
    MessageState& m = message_state;
    m.entry = script[0];
    w.header(script + 1);
    const uint8_t* p = script + 4;
    for (uint16_t shown = 0; shown < limit;) {
        const uint8_t c = *p++;
        if (c == 0x2f || c == 0xd1) {
            w.header(p);
            p += 3;
            continue;
        }
        // Marks the message done only when the end code itself is read. With 5 glyphs, limit 5
        // stops just before it and limit 6 sets the flag.
        if (c >= 0xd2 && c <= 0xdf) {
            m.done = 1;
            return;
        }
        ++shown;
        if (c == 0x20 || c == 0xd0) {
            m.x = static_cast<int16_t>(m.x + 11);
        } else if (c < 0xc0) {
            // The character '5' (0x35) becomes 0x75, the same code and page that digit_small_put
            // uses.
            w.put(static_cast<uint16_t>(c + 64), text_font_page_id(), m.attribute, 0, 0);
            m.x = static_cast<int16_t>(m.x + 11);
        } else if (c < 0xd0) {
            // The low four bits pick the page and the next byte is the glyph: 0xc3 selects the
            // page byte plus 3.
            m.page_offset = c & 15;
            w.put(*p++, w.page(m.page_offset), m.attribute, 0, 0);
            m.x = static_cast<int16_t>(m.x + 11);
        } else if (c < 0xf0) {
            // Only 0xe0 to 0xef get here, since the tests above have taken 0xd0 to 0xdf.
            w.put(*p++, w.page(0), m.attribute, 0, 0);
            m.x = static_cast<int16_t>(m.x + 9);
        } else {
            const int index = c & 15;
            for (int i = 0; i < 4; ++i)
                w.put(static_cast<uint16_t>(4 * index + 95 + i), w.page(1), kLargeAttribute, kLargeDx[i], kLargeDy[i]);
            m.x = static_cast<int16_t>(m.x + 22);
        }
    }
}

void message_typewriter(const uint8_t* script, int32_t animate) {
    MessageState& m = message_state;
    if (animate == 0) {
        m.shown_limit = kMessageShowAll;
        message_write(script, 0, m.shown_limit);
        return;
    }
    // Set up only while `started` is 0, so a new message begins from its first glyph only after
    // that flag has been cleared.
    if (!m.started) {
        m.period = kRevealPeriod;
        m.countdown = kRevealPeriod;
        m.done = 0;
        m.shown_limit = 0;
        m.started = 1;
    }
    // With a period of 3, the third call shows the first glyph and each third call after it adds
    // one. The calls between write nothing and leave the entries as they are.
    if (--m.countdown != 0) return;
    m.countdown = m.period;
    ++m.shown_limit;
    message_write(script, kMessagePageByte, m.shown_limit);
}

}  // namespace galvo
