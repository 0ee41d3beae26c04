// The ending's text: its callbacks, the typewriter and the bounded reading of
// the common file's scripts and pages.
#include "games/galvo/engine/ending/ending_text.h"

#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/scores/typewriter.h"

namespace galvo {

EndingText ending_text{nullptr, 0, 0, -1, 0, 0, nullptr};

namespace {

constexpr int32_t kEndValue = -1;
constexpr int16_t kHoldFrames = 80;
constexpr int16_t kGapFrames = 10;
// Callbacks a frame may chain when one asks for no wait (a restart, a wait
// of 0): the next ones run in the following frames.
constexpr int kChainMax = 16;

uint16_t u16_at(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

int32_t cb_next_entry();
int32_t cb_wait_typed();
int32_t cb_erase();
int32_t cb_wait_erased();
int32_t cb_gap();
int32_t cb_advance();

int32_t text_end() {
    ending_text_running = 0;
    ending_text.callback = nullptr;
    return 0;
}

int32_t cb_begin() {
    ending_text.entry = 0;
    return cb_next_entry();
}

int32_t cb_next_entry() {
    const EndingTextData data = ending_text_data();
    const int32_t e = data.script_entry(ending_character, ending_text.script, ending_text.entry);
    if (e >= 0) {
        const uint8_t* page = data.page(e);
        if (page == nullptr) return text_end();
        ending_text.page = page;
        ending_text.page_busy = 1;
        ending_text.typewriter = 1;
        return cb_wait_typed();
    }
    const uint16_t v = uint16_t(e);
    if ((v & 0xFF00) == 0xC000) {
        // The wait, then the gap; a wait of 0 is the gap at once.
        ending_text.callback = cb_gap;
        return v & 0xFF;
    }
    if (v == 0x8000) {
        ending_text_running = 0;
        ending_text.entry = 0;
        // The restart reads its first entry in the next callback, so that a
        // script of restarts alone cannot hold the frame.
        ending_text.callback = cb_next_entry;
        return 0;
    }
    return text_end();
}

int32_t cb_wait_typed() {
    if (ending_text.page_busy) {
        ending_text.callback = cb_wait_typed;
        return 1;
    }
    ending_text.callback = cb_erase;
    return kHoldFrames;
}

int32_t cb_erase() {
    ending_text.page_busy = 1;
    ending_text.typewriter = 0;
    return cb_wait_erased();
}

int32_t cb_wait_erased() {
    if (ending_text.page_busy) {
        ending_text.callback = cb_wait_erased;
        return 1;
    }
    return cb_gap();
}

int32_t cb_gap() {
    ending_text.callback = cb_advance;
    return kGapFrames;
}

int32_t cb_advance() {
    ++ending_text.entry;
    return cb_next_entry();
}

}  // namespace

int32_t EndingTextData::page_count() const {
    if (file == nullptr || size < kTextPageTableAt) return 0;
    const uint8_t* b = file + kTextBlockAt;
    if (b[0] != 'E' || b[1] != 'T' || b[2] != 'X' || b[3] != 'T') return 0;
    int32_t n = u16_at(b + 4);
    if (n > kTextPagesMax) n = kTextPagesMax;
    // Only the page offsets that lie inside the file count.
    const size_t room = (size - kTextPageTableAt) / 2;
    return n > int32_t(room) ? int32_t(room) : n;
}

int32_t EndingTextData::script_entry(int32_t character, int32_t script, int32_t index) const {
    if (file == nullptr || size < kTextPageTableAt) return kEndValue;
    if (character < 0 || character >= kTextCharacters || script < 0 || script >= kTextScripts || index < 0)
        return kEndValue;
    const uint8_t* b = file + kTextBlockAt;
    if (b[0] != 'E' || b[1] != 'T' || b[2] != 'X' || b[3] != 'T') return kEndValue;
    const size_t offset = u16_at(file + kTextTablesAt + 2 * size_t(character * kTextScripts + script));
    if (offset == 0) return kEndValue;
    const size_t at = offset + 2 * size_t(index);
    if (at + 2 > size) return kEndValue;
    return int16_t(u16_at(file + at));
}

const uint8_t* EndingTextData::page(int32_t n) const {
    if (n < 0 || n >= page_count()) return nullptr;
    const size_t offset = u16_at(file + kTextPageTableAt + 2 * size_t(n));
    if (offset == 0 || offset >= size) return nullptr;
    return message_script_length(file + offset, size - offset) != 0 ? file + offset : nullptr;
}

size_t message_script_length(const uint8_t* p, size_t size) {
    // The first entry and the first line's header.
    size_t at = 4;
    while (at < size) {
        const uint8_t c = p[at++];
        if (c == 0x2f || c == 0xd1) {
            at += 3;
        } else if (c >= 0xd2 && c <= 0xdf) {
            return at;
        } else if ((c >= 0xc0 && c < 0xd0) || (c >= 0xe0 && c < 0xf0)) {
            ++at;
        }
    }
    return 0;
}

EndingTextData ending_text_data() {
    const uint8_t* file = static_cast<const uint8_t*>(screen_file_destination(5));
    return EndingTextData{file, file != nullptr ? kScreenFileBytes : 0};
}

void ending_text_command(int32_t n) {
    if (n == -1) {
        ending_text_step();
    } else {
        ending_text_start(n);
    }
}

void ending_text_start(int32_t n) {
    ending_text_running = 1;
    ending_text.script = int16_t(n);
    message_state.started = 0;
    ending_text.callback = cb_begin;
}

void ending_text_stop() {
    ending_text.callback = nullptr;
    message_state.started = 0;
    ending_text.page_busy = 0;
    ending_text.typewriter = -1;
}

void ending_text_step() {
    EndingText& t = ending_text;
    if (t.callback != nullptr) {
        if (t.wait > 0) --t.wait;
        for (int n = 0; n < kChainMax && t.callback != nullptr && t.wait == 0; ++n) {
            const EndingTextCallback call = t.callback;
            t.wait = int16_t(call());
            // A callback that asked for a wait, or one that set no new
            // callback, ends the frame's chain.
            if (t.wait != 0 || t.callback == call) break;
        }
    }
    if (t.typewriter == 1 && t.page != nullptr) {
        message_state.done = 0;
        message_typewriter(t.page, 1);
        if (message_state.done == 1) {
            t.page_busy = 0;
            t.typewriter = -2;
        }
    } else if (t.typewriter == 0 && t.page != nullptr) {
        message_typewriter(t.page, 0);
        message_state.started = 0;
        t.page_busy = 0;
        t.typewriter = -1;
    }
}

}  // namespace galvo
