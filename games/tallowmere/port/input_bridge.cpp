/*
 * Chooses each registered player's input word once per pad read and writes it through the stored
 * pointer. Outside a wireless game the local pad supplies it; inside one, the local word is queued
 * and every player's word, the local one's included, is read back from the session's records.
 * psx_pad_update drives this: it samples the hardware, runs the players in order, then clears the
 * error and status that the local pass has sent.
 */
#include "games/tallowmere/port/input_bridge.h"

#include "shell/platform/controller.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_notices.h"

namespace tallowmere {

BridgeEntry bridge_entries[kBridgePlayers] = {};
int32_t notice_flag = 0;

namespace {

bool g_attached_once = false;

// Words as the pad layer stores them: the high byte of the controller word in
// the first byte, so a native read sees the two bytes swapped.
constexpr uint16_t kIdle = 0xFFFF;
// Bit 3 is clear; once the bytes are swapped this is 0xF7FF, with the start bit 0x0800 pressed.
constexpr uint16_t kStartOnly = 0xFFF7;
constexpr uint16_t kStoredLeft = 0x0080, kStoredRight = 0x0020;

enum RecordKind : uint8_t { kInput = 0, kForcedStart = 1, kStatus = 16 };

void queue(int16_t a, int16_t b, uint8_t kind) {
    static NetInputRecord outgoing;
    outgoing = {a, b, 0, kind};
    net_queue_packet(&outgoing);
}

}  // namespace

uint16_t peer_word_sound(uint16_t w) {
    // Active low: 0xFF5F has both bits clear and becomes 0xFFDF, right alone.
    if ((w & (kStoredLeft | kStoredRight)) == 0) w |= kStoredLeft;
    return w;
}

void input_ports_attach(uint16_t* word1, uint16_t* word2, uint16_t* word3) {
    if (!g_attached_once) {
        psx_pad_init_buffers(nullptr, nullptr);
        g_attached_once = true;
    }
    uint16_t* words[kBridgePlayers] = {word1, word2, word3};
    for (int n = 0; n < kBridgePlayers; ++n) {
        // A null address leaves the player out: pad_to_port returns early for that entry.
        bridge_entries[n].word = words[n];
        if (words[n] != nullptr) *words[n] = kIdle;
    }
}

void input_bridge_forget() {
    for (BridgeEntry& e : bridge_entries) e = {};
    notice_flag = 0;
    g_attached_once = false;
}

void pad_to_port(int32_t player) {
    if (player < 0 || player >= kBridgePlayers) return;
    BridgeEntry& e = bridge_entries[player];
    if (e.word == nullptr) return;
    SystemDataRef sd;
    const bool wireless = net_session_active() != 0;
    const bool local = player == sd->localPlayer;
    const int32_t state = sd->playerState[player];
    // Taken before a received record replaces it, so that extra_new below holds just the bits that
    // have newly appeared: 3 after 1 gives 2.
    e.extra_previous = e.extra;

    uint16_t w = kIdle;
    bool start_request = false;
    uint16_t extra1 = 0, extra2 = 0;
    if (local) {
        uint8_t bytes[2] = {0xFF, 0xFF};
        psx_pad_build_buttons(0, bytes);
        w = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
        if (wireless) {
            extra1 = net_get_error();
            extra2 = net_get_status2();
        }
        if (e.wireless_code == kWirelessStartCode && extra1 == 0 && extra2 == 0) {
            w = kStartOnly;
            // The request is used up here unless the hold flag keeps it for the next frame.
            if (net_hold_flag == 0) e.wireless_code = 0;
            start_request = true;
        }
    }

    if (wireless) {
        if (local) {
            // A local player in a state other than 1 still sends a record, but an idle one.
            if (state != 1)
                queue(static_cast<int16_t>(kIdle), 0, kInput);
            else if (start_request && net_take_pending(player) != 1)
                queue(static_cast<int16_t>(kStartOnly), 0, kForcedStart);
            else
                queue(static_cast<int16_t>(w), e.extra_previous, kInput);
            queue(static_cast<int16_t>(extra1), static_cast<int16_t>(extra2), kStatus);
        }
        const NetInputRecord* r = net_find_input(player);
        // A forced start counts in any state, plain input only in state 1; anything else, a
        // missing record included, reads as idle.
        if (r != nullptr && ((r->kind == kInput && state == 1) || r->kind == kForcedStart)) {
            if (r->kind == kForcedStart && net_mark_flag != 0) net_mark_pending(player);
            w = peer_word_sound(static_cast<uint16_t>(r->wordA));
            e.extra = r->wordB;
            e.extra_new = static_cast<int16_t>(e.extra & ~e.extra_previous);
        } else {
            w = kIdle;
            e.extra = 0;
            e.extra_new = 0;
        }
    } else if (state == 3 || state == 4 || (state == 2 && !start_request)) {
        // Outside a wireless game, states 3 and 4 mute the pad, and state 2 lets a start request
        // alone through.
        w = kIdle;
    }
    *e.word = w;
}

void net_notice_state_set(int32_t value) {
    if (net_session_active() == 0) return;
    if (value == 0) net_notice_window().Close();
    notice_flag = value;
}

}  // namespace tallowmere

// The module's pad read: the console pad sampled once, the three players'
// words through the bridge while they are registered, then the shell's key
// states and press count.
void psx_pad_update() {
    using tallowmere::bridge_entries;
    psx_pad_sample_hw();
    bool registered = false;
    for (const tallowmere::BridgeEntry& e : bridge_entries) registered = registered || e.word != nullptr;
    if (registered) {
        for (int n = 0; n < tallowmere::kBridgePlayers; ++n) tallowmere::pad_to_port(n);
        // Cleared after the loop, since the local player's pass reads both in order to send them.
        net_clear_error();
        net_clear_status();
    }
    key_config_update();
    play_recorder_count_inputs(key_states[0].pressed);
}
