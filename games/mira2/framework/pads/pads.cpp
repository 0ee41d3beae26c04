/*
 * Turns raw port bytes into the players' control words. input_map_update runs the whole chain:
 * pad_read refreshes the eight records, the adapter marks decide which record serves which player,
 * control_of and autofire make each word, and the words, their new presses and the start bits go
 * into the shared game state. The stick calls find a player's record through the layout stored
 * there by the latest update.
 */
#include "games/mira2/framework/pads/pads.h"

#include <cstring>

#include "games/mira2/shell/game_interface.h"
#include "games/mira2/objects/ending/staff_roll.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/sound/sound.h"
#include "games/mira2/objects/items/items.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"

namespace mira2 {

uint8_t port_buffers[kPorts][kPortBufferBytes];
PadRecord pad_records[kPorts * kPortSlots];

namespace {

constexpr int kKeyWords = 8;
constexpr int kAutofireOn = 2;
constexpr int kPlayer1Pad = 0x00;

// The buttons of the key-assignment words, in the words' order.
constexpr uint16_t kAssignedButtons[kKeyWords] = {kPadCircle, kPadCross, kPadSquare, kPadTriangle,
                                                  kPadR1,     kPadR2,    kPadL1,     kPadL2};
// The stick-direction flags, in the order of the extra-button words.
constexpr int32_t kExtraFlags[4] = {4, 2, 1, 8};

struct DirectionBit {
    uint16_t button;
    uint8_t control;
};
constexpr DirectionBit kDirections[] = {
    {kPadRight, kControlRight}, {kPadLeft, kControlLeft}, {kPadDown, kControlDown},
    {kPadUp, kControlUp},       {kPadStart, kControlStart},
};

// The pad ids of players 2 and 3 by layout.
constexpr int8_t kLayoutPads[3][2] = {{0x10, kNoPad}, {0x01, 0x02}, {0x10, 0x11}};

SoundPadState& pads() { return game_state.sound_pads; }

// Pad id 0x11, port 1 and slot 1, gives 1 * 4 + 1 = 5.
int record_index(int8_t id) { return (id >> 4) * kPortSlots + (id & 0x0F); }

// Assembles the word from bytes, lowest first, so neither alignment nor the host's byte order
// matters. Word 2 of player 1 lies 32 + 8 = 40 bytes into the assignments; without a save image
// every assigned button gives 0.
int32_t key_word(int player, int i) {
    if (save_image == nullptr) return 0;
    const uint8_t* w = reinterpret_cast<const uint8_t*>(save_image) + kSaveKeyAssignment + player * kKeyWords * 4 + i * 4;
    return static_cast<int32_t>(static_cast<uint32_t>(w[0]) | w[1] << 8 | w[2] << 16 |
                                static_cast<uint32_t>(w[3]) << 24);
}

// The sources are ORed, so a bit stays set while any button, key word or stick direction gives it;
// the final cast drops bits above 7.
uint8_t control_of(int player, const PadRecord& pad) {
    int32_t c = 0;
    for (const DirectionBit& d : kDirections)
        if (pad.buttons & d.button) c |= d.control;
    for (int i = 0; i < kKeyWords; ++i)
        if (pad.buttons & kAssignedButtons[i]) c |= key_word(player, i);
    const int32_t flags = psx_pad_stick_directions(player);
    for (int i = 0; i < 4; ++i)
        if (flags & kExtraFlags[i]) c |= extra_button_table[player][i];
    return static_cast<uint8_t>(c);
}

// A held shot button with autofire gives the shot in two frames of three.
uint8_t autofire(int player, uint8_t control) {
    if ((control & kControlShot) == 0 || game_state.flow.play_state == 0 || roll_running != 0 ||
        settings_autofire(player) == 0 || game_state.players[player].head.state != kPlayerInPlay)
        return control;
    // With the shot held from counter 0, the first frame sets it to 2 and keeps the shot, the
    // second counts to 1 and keeps it, the third counts to 0 and removes it. Releasing the button
    // leaves the counter where it stood, so the next press resumes the pattern there.
    uint8_t& counter = pads().autofire[player];
    if (counter != 0) {
        if (--counter == 0) control &= static_cast<uint8_t>(~kControlShot);
    } else {
        counter = kAutofireOn;
    }
    return control;
}

// The record of a player under the current layout, or null (no player 3).
PadRecord* player_record(int32_t player) {
    if (player == 0) return &pad_records[kPlayer1Pad];
    if (player < 0 || player >= kPadPlayers) return nullptr;
    // A layout number above 2 is read as layout 0.
    const int8_t id = kLayoutPads[pads().pad_layout < 3 ? pads().pad_layout : 0][player - 1];
    return id == kNoPad ? nullptr : &pad_records[record_index(id)];
}

}  // namespace

// Both port buffers are filled with 0xFF before they are registered, so the
// adapter's fourth slot and the second port read nothing pressed.
void pad_start() {
    std::memset(port_buffers, 0xFF, sizeof port_buffers);
    psx_pad_init(port_buffers[0], port_buffers[1]);
}

void pad_read() {
    for (int p = 0; p < kPorts; ++p) {
        const uint8_t* buffer = port_buffers[p];
        const bool multipad = buffer[1] == kMultipadMark;
        for (int s = 0; s < kPortSlots; ++s) {
            PadRecord& r = pad_records[p * kPortSlots + s];
            r.state = static_cast<uint8_t>(psx_pad_get_state(p << 4 | s));
            r.presses = static_cast<uint16_t>(r.buttons & ~r.previous);
            r.previous = r.buttons;
            // With an adapter, slot s has its button bytes at 4 + 8 * s, so slot 3 uses bytes 28
            // and 29. Without one, all four records of the port take the same bytes 2 and 3.
            const uint8_t* b = multipad ? buffer + 4 + 8 * s : buffer + 2;
            // A pressed button is a 0 bit in the buffer: bytes 0xF7 and 0xFF invert to 0x0800,
            // START alone.
            r.buttons = static_cast<uint16_t>(~(b[0] << 8 | b[1]));
            r.multipad = multipad ? 1 : 0;
        }
    }
}

void input_map_update() {
    pad_read();
    SoundPadState& g = pads();
    g.player_pads[0] = pad_records[kPlayer1Pad];
    // An adapter in the first port wins over one in the second. Players 2 and 3 then use its slots
    // 1 and 2; with an adapter only in the second port they use slots 0 and 1 there, and with none
    // player 3 has no pad.
    g.pad_layout = port_buffers[0][1] == kMultipadMark ? 1 : port_buffers[1][1] == kMultipadMark ? 2 : 0;
    for (int i = 0; i < 2; ++i) {
        const int8_t id = kLayoutPads[g.pad_layout][i];
        g.player_pad_ids[i] = id;
        // The empty record keeps a player without a pad from holding the buttons of an earlier
        // layout.
        if (id == kNoPad)
            g.player_pads[i + 1] = PadRecord{};
        else
            g.player_pads[i + 1] = pad_records[record_index(id)];
    }
    uint8_t words[kPadPlayers];
    for (int p = 0; p < kPadPlayers; ++p) words[p] = autofire(p, control_of(p, g.player_pads[p]));
    uint8_t start = 0;
    for (int p = 0; p < kPadPlayers; ++p) {
        g.control_mapped[p] = words[p];
        // Player 0 has bit 0x80, player 1 bit 0x40 and player 2 bit 0x20.
        if (words[p] & kControlStart) start |= static_cast<uint8_t>(0x80 >> p);
    }
    // Saved before the new bits replace it, as the presses are the bits set now and clear then.
    g.start_previous = g.start_bits;
    g.start_bits = start;
    g.start_presses = static_cast<uint8_t>(start & ~g.start_previous);
    // Outside play the control history stands still while the start bits go on changing, so START
    // can still be noticed there.
    if (game_state.flow.play_state != 0) {
        for (int p = 0; p < kPadPlayers; ++p) {
            g.control_previous[p] = g.control_current[p];
            g.control_current[p] = words[p];
            g.control_presses[p] = static_cast<uint8_t>(words[p] & ~g.control_previous[p]);
        }
    }
    // The switch-key check is the weapon-switch cheat, which steps the
    // player's weapon_type itself: the players' record has no switch byte.
    weapon_cycle_cheat();
}

// Writes to pad_records, so the copy in player_pads takes the value at the next input_map_update.
// A player without a pad is ignored.
void pad_stick_enable(int32_t player, int32_t value) {
    PadRecord* r = player_record(player);
    if (r != nullptr) r->stick_enable = value;
}

// Counts the hold down on each call, in play or not, and stops at 0.
int32_t stick_enable_players() {
    uint8_t& hold = game_state.sound_pads.stick_hold;
    if (hold != 0) --hold;
    if (game_state.flow.play_state == 0) return 0;
    for (int p = 0; p < kPadPlayers; ++p)
        if (game_state.players[p].head.state == kPlayerInPlay) pad_stick_enable(p, 1);
    return 0;
}

// The hold is one byte, so 300 is stored as 255 and -5 as 0.
void stick_enable_hold(int32_t frames) {
    game_state.sound_pads.stick_hold = static_cast<uint8_t>(frames < 0 ? 0 : frames > 255 ? 255 : frames);
}

int32_t pad_layer_ready() { return 1; }

void pad_request_stub(int32_t, int32_t) {}

// No motor to drive on this console: the requests are taken and forgotten.
void vibrate_player(PlayerState*, int32_t, int32_t) {}
void vibration_player_stop(PlayerState*) {}
void vibration_update() {}

// input_map_update refreshes these presses only during play.
uint16_t players_input_any() {
    const SoundPadState& g = pads();
    return static_cast<uint16_t>(g.control_presses[0] | g.control_presses[1] | g.control_presses[2]);
}

uintptr_t as_entry(uintptr_t value) { return value; }
uint32_t pack_xy(uint32_t value) { return value; }

}  // namespace mira2
