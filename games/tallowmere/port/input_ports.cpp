/*
 * Turns the players' pad words into active-low port bytes and start bits, and the game options
 * into switch bytes. input_ports_register must come first, because a player without a port is
 * skipped. Each update has the pad read refill the words and then swaps them in place, so
 * input_word_get returns the swapped form afterwards.
 */
#include "games/tallowmere/port/input_ports.h"

#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "shell/platform/psx/pad.h"

namespace tallowmere {

uint16_t input_words[3] = {0xFFFF, 0xFFFF, 0xFFFF};
uint8_t port_copies[3] = {0xFF, 0xFF, 0xFF};

namespace {

uint8_t* g_ports[3] = {};

struct PortBit {
    uint8_t port_bit;
    uint16_t word_bit;
};
constexpr PortBit kPortBits[7] = {
    {0x01, 0x2000},  // right
    {0x02, 0x8000},  // left
    {0x04, 0x4000},  // down
    {0x08, 0x1000},  // up
    {0x10, 0x0080},  // square
    {0x20, 0x0040},  // cross
    {0x40, 0x0020},  // circle
};
constexpr uint16_t kStartWordBit = 0x0800;

// Where each player's start bit lies.
struct StartBit {
    uint8_t* (*byte)();
    uint8_t mask;
};
uint8_t* system_port_byte() { return &M68kIo.system_port; }
uint8_t* port_3p_byte() { return &M68kIo.port_3p; }
constexpr StartBit kStartBits[3] = {{system_port_byte, 0x10}, {system_port_byte, 0x20}, {port_3p_byte, 0x80}};

constexpr uint8_t kDifficultyBits[8] = {7, 6, 5, 4, 3, 2, 1, 0};
constexpr uint8_t kOption1Bits[8] = {6, 7, 5, 4, 3, 2, 1, 0};

}  // namespace

void input_ports_register(uint8_t* port_1p, uint8_t* port_2p, uint8_t* port_3p) {
    g_ports[0] = port_1p;
    g_ports[1] = port_2p;
    g_ports[2] = port_3p;
    input_ports_attach(&input_words[0], &input_words[1], &input_words[2]);
    for (uint8_t& c : port_copies) c = 0xFF;
}

void input_ports_forget() {
    for (uint8_t*& p : g_ports) p = nullptr;
    for (uint16_t& w : input_words) w = 0xFFFF;
    for (uint8_t& c : port_copies) c = 0xFF;
}

void input_ports_update() {
    psx_pad_update();
    input_ports_from_words();
}

void input_ports_from_words() {
    for (int n = 0; n < 3; ++n) {
        if (g_ports[n] == nullptr) continue;
        uint8_t port = 0xFF;
        // The swap is stored back, so each call needs freshly filled words; a second call on the
        // same ones would undo it. 0xFF7F becomes 0x7FFF, left pressed, and the port reads 0xFD.
        const uint16_t w = static_cast<uint16_t>(input_words[n] << 8 | input_words[n] >> 8);
        input_words[n] = w;
        for (const PortBit& b : kPortBits)
            if ((w & b.word_bit) == 0) port &= static_cast<uint8_t>(~b.port_bit);
        *g_ports[n] = port;
        // The copy is taken before the start bit is merged, so player 3's start does not show in
        // it.
        port_copies[n] = port;
        uint8_t* start = kStartBits[n].byte();
        if ((w & kStartWordBit) == 0)
            *start &= static_cast<uint8_t>(~kStartBits[n].mask);
        else
            *start |= kStartBits[n].mask;
    }
}

void dip_switches_apply() {
    GameOptions& o = game_options;
    // The AND also brings negative values into 0-7, so the table lookups below stay in range: -1
    // becomes 7.
    o.difficulty &= 7;
    o.option1 &= 7;
    if (o.bonus_lives < 0 || o.bonus_lives > 2) o.bonus_lives = 2;
    M68kIo.dip_a = 0x10;
    // Difficulty fills bits 0-2, option 1 bits 3-5 and bonus lives bits 6-7; the defaults 3, 2, 2
    // give 4, 5 and 3, together 0xEC.
    M68kIo.dip_b = static_cast<uint8_t>(kDifficultyBits[o.difficulty] | kOption1Bits[o.option1] << 3 |
                                        (o.bonus_lives + 1) << 6);
    M68kIo.dip_c = 0x88;
}

uint16_t input_word_get(int player) { return player >= 0 && player < 3 ? input_words[player] : 0xFFFF; }

}  // namespace tallowmere
