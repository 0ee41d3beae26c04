// The per-pad read with the peer's input; the module's form of the platform
// layer's psx_pad_convert.
#include "games/galvo/engine/pads/pad_read.h"

#include "shell/platform/psx/pad.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

uint16_t pad_extra_word[kEnginePads] = {};
uint16_t pad_extra_new[kEnginePads] = {};

namespace {

constexpr uint8_t kIdle[8] = {0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
constexpr int32_t kPlayedHere = 1;
constexpr uint8_t kKindInput = 0, kKindForced = 1, kKindStatus = 16;

void idle(uint8_t* buffer) {
    for (int i = 0; i < 8; ++i) buffer[i] = kIdle[i];
}

// The button word as the console's memory holds bytes 2-3 (little-endian).
int16_t stored_word(const uint8_t* b) { return static_cast<int16_t>(b[2] | b[3] << 8); }
// The cast to unsigned keeps the sign out of the shift: -2 (0xFFFE) is stored as 0xFE, then 0xFF.
void set_stored_word(uint8_t* b, int16_t w) {
    b[2] = static_cast<uint8_t>(w);
    b[3] = static_cast<uint8_t>(static_cast<uint16_t>(w) >> 8);
}

void queue(int16_t a, int16_t b, uint8_t kind) {
    static NetInputRecord outgoing;
    outgoing = {a, b, 0, kind};
    net_queue_packet(&outgoing);
}

}  // namespace

// Builds the buffer in stages: idle bytes, the local buttons over them, then in a wireless game
// the record found for this pad. The local pad is no exception: its fresh buttons are queued, and
// what the game sees comes from the record.
void psx_pad_read_netplay(int32_t n) {
    uint8_t* buffer = psx_pad_buffer(n);
    if (buffer == nullptr) return;
    SystemDataRef sd;
    const int32_t local = sd->localPlayer;
    const int32_t mode = sd->playerState[n];
    // Taken before the word is overwritten: it is sent as the local record's second word and is
    // the base for finding new bits.
    const uint16_t before = pad_extra_word[n];
    const bool wireless = net_session_active() != 0;

    idle(buffer);
    uint16_t status1 = 0, status2 = 0;
    if (n == local) {
        psx_pad_build_buttons(0, &buffer[2]);
        if (wireless) {
            status1 = net_get_error();
            status2 = net_get_status2();
        }
    }
    psx_pad_mark_read();

    if (wireless) {
        if (n == local) {
            if (mode == kPlayedHere)
                queue(stored_word(buffer), static_cast<int16_t>(before), kKindInput);
            else
                queue(-1, 0, kKindInput);
            queue(static_cast<int16_t>(status1), static_cast<int16_t>(status2), kKindStatus);
        }
        const NetInputRecord* r = net_find_input(n);
        // Kind 1 is accepted in whatever state the player is, kind 0 only in state 1.
        if (r != nullptr && ((r->kind == kKindInput && mode == kPlayedHere) || r->kind == kKindForced)) {
            if (r->kind == kKindForced && net_mark_flag == 1) net_mark_pending(n);
            set_stored_word(buffer, r->wordA);
            pad_extra_word[n] = static_cast<uint16_t>(r->wordB);
            // Keeps bits that are set now and were clear before: 0x0001 followed by 0x0003 gives
            // 0x0002.
            pad_extra_new[n] = static_cast<uint16_t>(~before & pad_extra_word[n]);
        } else {
            // Without a usable record the local buttons written above are discarded too, and the
            // extra words drop to 0.
            idle(buffer);
            pad_extra_word[n] = 0;
            pad_extra_new[n] = 0;
        }
    } else if (mode == 2 || mode == 3 || mode == 4) {
        // Outside a wireless game these states silence the pad; the extra words keep their values
        // on this path.
        idle(buffer);
    }
}

void pad_read_reset() {
    for (int n = 0; n < kEnginePads; ++n) pad_extra_word[n] = pad_extra_new[n] = 0;
}

}  // namespace galvo

// The shell's per-frame pad update converts each registered pad through here.
void psx_pad_convert(int32_t pad) { galvo::psx_pad_read_netplay(pad); }
