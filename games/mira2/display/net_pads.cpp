#include "games/mira2/display/net_pads.h"

#include "shell/platform/psx/pad.h"
#include "shell/save/play_recorder.h"
#include "shell/platform/controller.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace mira2 {
namespace {

constexpr uint8_t kIdleRecord[kPadRecordBytes] = {0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
constexpr uint8_t kNoPadRecord[kPadRecordBytes] = {0xFF, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80};
// START held, as the console's memory holds the word (bytes F7 FF).
constexpr int16_t kForcedStartWord = static_cast<int16_t>(0xFFF7);
constexpr int32_t kRolePlaysHere = 1;
constexpr int32_t kRoleWaits = 2;
constexpr int32_t kRoleNoInput3 = 3, kRoleNoInput4 = 4;  // no input from this console
constexpr uint8_t kKindInput = 0, kKindForcedStart = 1, kKindStatus = 16;

struct NetPadLayer {
    uint8_t* buffers[2] = {};
    bool attached = false;
    NetInputRecord outgoing = {};
};
NetPadLayer g_layer;
SystemDataRef g_system_data;

// Pad n's record: in the first buffer with the multi-pad mark; otherwise
// pads 0 and 1 each have a buffer of their own and pad 2 has none.
uint8_t* pad_record(int n) {
    uint8_t* first = g_layer.buffers[0];
    if (first != nullptr && first[1] == kPadMultipadMark) return first + 2 + kPadRecordBytes * n;
    return n < 2 ? g_layer.buffers[n] : nullptr;
}

void fill(uint8_t* record, const uint8_t (&bytes)[kPadRecordBytes]) {
    for (int i = 0; i < kPadRecordBytes; ++i) record[i] = bytes[i];
}

// The button word as the console's memory holds bytes 2-3 (little-endian).
int16_t stored_word(const uint8_t* record) { return static_cast<int16_t>(record[2] | record[3] << 8); }
void set_stored_word(uint8_t* record, int16_t w) {
    record[2] = static_cast<uint8_t>(w);
    record[3] = static_cast<uint8_t>(static_cast<uint16_t>(w) >> 8);
}

void queue(int16_t a, int16_t b, uint8_t kind) {
    g_layer.outgoing = {a, b, 0, kind};
    net_queue_packet(&g_layer.outgoing);
}

// The player's status code of the wireless session (10: joining, START
// forced). The session keeps codes for two players: player 3 never has a
// forced START.
int32_t* status_code(int n) { return n < kNetPadStates ? &net_pad_state[n] : nullptr; }

void build_pad(int n) {
    uint8_t* record = pad_record(n);
    if (record == nullptr) return;
    const int32_t local = g_system_data->localPlayer;
    const int32_t role = g_system_data->playerState[n];
    const bool wireless = net_session_active() != 0;

    fill(record, kIdleRecord);
    bool forced = false;
    uint16_t status1 = 0, status2 = 0;
    if (n == local) {
        psx_pad_build_buttons(0, &record[2]);
        if (wireless) {
            status1 = net_get_error();
            status2 = net_get_status2();
        }
        int32_t* code = status_code(n);
        if (code != nullptr && *code == kNetForcedStart && status1 == 0 && status2 == 0) {
            set_stored_word(record, kForcedStartWord);
            forced = true;
            if (net_hold_flag == 0) *code = 0;
        }
    }

    if (wireless) {
        if (n == local) {
            if (role != kRolePlaysHere)
                queue(-1, 0, kKindInput);
            else if (forced && net_take_pending(n) != 1)
                queue(kForcedStartWord, 0, kKindForcedStart);
            else
                // The last network word is the shell's direction flags of the
                // pad, so the extra buttons of every console's player reach
                // the control words.
                queue(stored_word(record), static_cast<int16_t>(psx_pad_stick_directions(n)), kKindInput);
            queue(static_cast<int16_t>(status1), static_cast<int16_t>(status2), kKindStatus);
        }
        const NetInputRecord* r = net_find_input(n);
        if (r != nullptr && (r->kind == kKindForcedStart || (r->kind == kKindInput && role == kRolePlaysHere))) {
            if (r->kind == kKindForcedStart && net_mark_flag != 0) net_mark_pending(n);
            set_stored_word(record, r->wordA);
            psx_pad_set_stick_directions(n, r->wordB);
        } else {
            fill(record, kIdleRecord);
            psx_pad_set_stick_directions(n, 0);
        }
    } else if (role == kRoleNoInput3 || role == kRoleNoInput4 || (role == kRoleWaits && !forced)) {
        fill(record, kIdleRecord);
    }
}

}  // namespace

void net_pads_reset() { g_layer = NetPadLayer{}; }

}  // namespace mira2

void psx_pad_init_buffers(void* buffer1, void* buffer2) {
    psx_pad_attach_controller();
    mira2::g_layer.attached = true;
    mira2::g_layer.buffers[0] = static_cast<uint8_t*>(buffer1);
    mira2::g_layer.buffers[1] = static_cast<uint8_t*>(buffer2);
    for (int n = 0; n < mira2::kNetPads; ++n) {
        uint8_t* record = mira2::pad_record(n);
        if (record != nullptr) mira2::fill(record, mira2::kNoPadRecord);
    }
}

void psx_pad_init(void* buffer1, void* buffer2) {
    if (buffer1 != nullptr) static_cast<uint8_t*>(buffer1)[1] = mira2::kPadMultipadMark;
    if (buffer2 != nullptr) static_cast<uint8_t*>(buffer2)[1] = 0;
    psx_pad_init_buffers(buffer1, buffer2);
}

void psx_pad_update() {
    if (mira2::g_layer.attached) {
        psx_pad_sample_hw();
        if (mira2::g_layer.buffers[0] != nullptr || mira2::g_layer.buffers[1] != nullptr) {
            for (int n = 0; n < mira2::kNetPads; ++n) mira2::build_pad(n);
            net_clear_error();
            net_clear_status();
        }
    }
    key_config_update();
    play_recorder_count_inputs(key_states[0].pressed);
}
