/*
 * Answers the card screens' calls without a working card. The status, create, delete, format and
 * file-test calls all end in card_status_step, where phase and channel make no difference. Reading
 * and writing keep one Transfer each: phase 0 opens the file and seeks, and later phases poll the
 * card events. The header builder stands apart from this state and works on its arguments alone.
 */
#include "games/morevant/port/card/card_service.h"

#include <cstring>

#include "shell/platform/psx/file.h"

namespace morevant {
namespace {

constexpr int32_t kBlockBytes = 128;  // a transfer's block unit
constexpr uint32_t kCardEvents[4] = {0xF4000004u, 0xF4000008u, 0xF4000010u, 0xF4000020u};  // done, error, time-out, new card
constexpr int kPaletteAt = 96;
constexpr int kTitleAt = 4;

struct Transfer {
    int32_t handle = -1;
    int32_t done = 0;
};

struct CardService {
    Transfer read, write;
};
CardService g_card;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Leaves no file open on failure: a refused seek or a negative length closes the file and puts the
// handle back to -1. The block number counts units of 128 bytes, so block 3 seeks to byte 384.
int32_t transfer_start(Transfer& t, const char* name, int mode, int32_t length, int32_t block) {
    t.done = 0;
    t.handle = psx_file_open(name, mode);
    if (t.handle < 0) return -1;
    if (psx_file_seek(t.handle, block * kBlockBytes, 0) < 0 || length < 0) {
        psx_file_close(t.handle);
        t.handle = -1;
        return -1;
    }
    // The transfer itself would start here; nothing in this system opens a
    // card file, so it is never reached.
    return 0;
}

// Turns the event answer around: 1 once one of the four card events has fired, whichever it is,
// and 0 while none has.
int32_t transfer_poll() { return card_wait_event(0) < 0 ? 0 : 1; }

}  // namespace

void card_init() {
    psx_card_setup_1(0);
    psx_card_setup_2();
    psx_pad_set_interrupt_clear(0);
    psx_card_setup_3();
    // Puts both transfers back to handle -1; no file is closed here.
    g_card = CardService{};
}

int32_t card_status_step(int32_t, int32_t) {
    // Nothing in this system makes the service ready.
    return kCardNotReady;
}

int32_t card_check(int32_t channel) { return card_status_step(0, channel); }

int32_t card_channel_of(const char* name) {
    // The tests run left to right and stop at the first mismatch, so a short name is not read past
    // its terminating 0. As an example, "bu12:" gives 1 x 16 + 2 = 18.
    if (name == nullptr || name[0] != 'b' || name[1] != 'u' || !is_digit(name[2]) || !is_digit(name[3]) ||
        name[4] != ':')
        return -1;
    return (name[2] - '0') * 16 + (name[3] - '0');
}

int32_t card_file_exists(int32_t phase, const char* name) { return card_status_step(phase, card_channel_of(name)); }
int32_t card_create_file(int32_t phase, const char* name, int32_t) {
    return card_status_step(phase, card_channel_of(name));
}
int32_t card_format(int32_t phase, int32_t channel) { return card_status_step(phase, channel); }
int32_t card_delete_file(int32_t phase, const char* name) { return card_status_step(phase, card_channel_of(name)); }

int32_t card_list_files(const char* pattern, PsxDirEntry* entries) {
    if (entries == nullptr) return 0;
    int32_t found = 0;
    PsxDirEntry* e = psx_dir_first(pattern, &entries[0]);
    while (e != nullptr && found < kCardDirEntries) {
        ++found;
        // Leaves before psx_dir_next could be given a sixteenth entry, which would lie past the
        // caller's array.
        if (found == kCardDirEntries) break;
        e = psx_dir_next(&entries[found]);
    }
    return found;
}

int32_t card_read_file(int32_t phase, const char* name, uint8_t*, int32_t length, int32_t block) {
    // Name, length and block matter only in phase 0; other phases just poll.
    if (phase == 0) return transfer_start(g_card.read, name, 0, length, block);
    return transfer_poll();
}

int32_t card_write_file(int32_t phase, const char* name, const uint8_t*, int32_t length, int32_t block) {
    if (phase == 0) return transfer_start(g_card.write, name, 1, length, block);
    return transfer_poll();
}

int32_t card_wait_event(int32_t) {
    for (uint32_t event : kCardEvents)
        if (psx_event_test(event) != 0) return 0;
    return -1;
}

int32_t card_build_save_header(uint8_t* buffer, uint8_t icon_flag, uint8_t blocks, const char* title,
                               const uint16_t* palette, const uint8_t* frame1, const uint8_t* frame2,
                               const uint8_t* frame3) {
    // Only 1 to 3 icon frames: another flag would size the header wrongly
    // (negative or past the three frames) and overrun the buffer.
    if (buffer == nullptr || icon_flag < kCardIconFlagFirst || icon_flag > kCardIconFlagLast) return -1;
    const int frames = icon_flag - 0x10;
    // Flag 0x11 means 1 frame and 256 bytes, flag 0x13 means 3 frames and 512 bytes.
    const int32_t size = kCardHeaderHead + kCardIconFrameBytes * frames;
    std::memset(buffer, 0, static_cast<size_t>(size));
    buffer[0] = 'S';
    buffer[1] = 'C';
    buffer[2] = icon_flag;
    buffer[3] = blocks;
    if (title != nullptr) {
        // A title of 64 or more characters fills bytes 4-67 without its own 0; the zeroed byte 68
        // then ends it.
        for (int i = 0; i < kCardTitleBytes; ++i) {
            buffer[kTitleAt + i] = static_cast<uint8_t>(title[i]);
            if (title[i] == 0) break;
        }
    }
    if (palette != nullptr) {
        for (int i = 0; i < kCardPaletteColours; ++i) {
            // Low byte first whatever the host's byte order: 0x7C1F is stored as 1F, 7C.
            buffer[kPaletteAt + 2 * i] = static_cast<uint8_t>(palette[i]);
            buffer[kPaletteAt + 2 * i + 1] = static_cast<uint8_t>(palette[i] >> 8);
        }
    }
    const uint8_t* icons[3] = {frame1, frame2, frame3};
    // A null frame keeps its 128 zero bytes and still counts in the returned size.
    for (int n = 0; n < frames; ++n)
        if (icons[n] != nullptr) std::memcpy(buffer + kCardHeaderHead + kCardIconFrameBytes * n, icons[n], kCardIconFrameBytes);
    return size;
}

}  // namespace morevant
