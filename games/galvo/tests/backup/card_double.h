// A memory card a test holds in place of the platform layer's stubs: it
// accepts every request, reports its state through the card's events (0
// ready, 2 unformatted) and keeps its one file in memory; or, empty, it
// answers as the stubs do.
#pragma once
#include <algorithm>
#include <cstring>
#include <vector>

#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/backup/card_record.h"

namespace galvo {

// Stands in for the memory card by swapping hooks of card_device for ones that work on one shared
// CardDouble. A test fills in a CardDouble and passes it to card_double_install, which copies it
// into the instance that card_double() returns. Calls through the hooks then change that instance,
// so a test reads the file and the call counts back from there, not from the object it passed.
struct CardDouble {
    bool present = true;
    bool formatted = true;
    bool has_file = false;
    std::vector<uint8_t> file;
    int32_t writes = 0, reads = 0, opens = 0;
    size_t position = 0;
};

// A function-local static, because the hooks are lambdas without captures and can reach the card
// only through something global.
inline CardDouble& card_double() {
    static CardDouble card;
    return card;
}

inline void card_double_install(const CardDouble& state) {
    card_double() = state;
    // Starts from the current hooks, so any not replaced below stay as they were.
    CardDevice d = card_device;
    d.info_request = [](int32_t) { return card_double().present ? 1 : 0; };
    d.clear_request = [](int32_t) { return card_double().present ? 1 : 0; };
    d.load_request = [](int32_t) { return card_double().present ? 1 : 0; };
    d.event_test = [](int32_t e) { return e == (card_double().formatted ? 0 : 2) ? 1 : 0; };
    d.open = [](const char*, int32_t mode) {
        CardDouble& c = card_double();
        // Counted before the checks, so refused opens count too.
        ++c.opens;
        if (!c.present || !c.formatted) return -1;
        if (mode == kCardCreate) {
            if (c.has_file) return -1;
            c.has_file = true;
            c.file.assign(int32_t(kCardRecordSize), 0);
        }
        if (!c.has_file) return -1;
        c.position = 0;
        return 3;
    };
    d.read = [](int32_t fd, void* buffer, int32_t count) {
        CardDouble& c = card_double();
        if (fd != 3) return -1;
        ++c.reads;
        const size_t n = std::min(size_t(count), c.file.size());
        // Clears the whole buffer first: a 100-byte file read with a count of 128 returns 100 and
        // leaves the last 28 bytes zero.
        std::memset(buffer, 0, size_t(count));
        if (n > 0) std::memcpy(buffer, c.file.data(), n);
        return int32_t(n);
    };
    d.write = [](int32_t fd, const void* buffer, int32_t count) {
        CardDouble& c = card_double();
        if (fd != 3) return -1;
        ++c.writes;
        // Replaces the whole file, so its size becomes count even where the old file was longer.
        c.file.assign(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + count);
        return count;
    };
    d.close = [](int32_t fd) { return fd == 3 ? 0 : -1; };
    d.dir_first = [](const char*, PsxDirEntry* entry) { return card_double().has_file ? entry : nullptr; };
    d.format = [](const char*) {
        card_double().formatted = true;
        return 1;
    };
    card_device = d;
}

}  // namespace galvo
