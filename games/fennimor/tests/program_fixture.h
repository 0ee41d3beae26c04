// The translated program on our program image: a clean machine with the image
// installed, the port's records in place, both DIP ports and all inputs at
// 0xFF (nothing pressed) and the program reset; readers of the video cells.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "games/fennimor/data/program_image.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/program_image.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/program_top.h"
#include "games/fennimor/program/rom_services.h"
#include "games/fennimor/tests/support/port_cells_reset.h"
#include "games/fennimor/tests/z80_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"

namespace fennimor_test {

using namespace fennimor;

inline void program_start() {
    z80_clear();
    const std::vector<uint8_t> image = synthetic_program_image();
    std::string error;
    if (!program_image_install(image.data(), image.size(), "test image", error)) {
        ADD_FAILURE() << error;
    }
    port_text_records_install();
    for (int i = 0; i < kZ80InputPortCount; ++i) Z80Memory[static_cast<uint16_t>(kZ80InputPorts + i)] = 0xFF;
    port_cells_reset();
    music_reset();
    restart_request = restart_mark = fade_level = 0;
    start_enabled = 0;
    pad1_pressed = pad2_pressed = 0;
    track_ended = 0;
    for (int* timers : {vib_timer_a, vib_timer_b, vib_timer_c, vib_timer_d, vib_timer_e}) timers[0] = timers[1] = 0;
    intro_pause = 0;
    scene_tick_ended = 0;
    play_mode_request = kPlayRequestNone;
    z80_reset();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { program_start(); }
};

// The codes of `count` cells from `cell`, as text.
inline std::string cells(uint16_t cell, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>(Z80Memory[static_cast<uint16_t>(cell + i)]);
    return out;
}

// The colours of `count` cells from `cell`.
inline std::vector<uint8_t> colours(uint16_t cell, int count) {
    std::vector<uint8_t> out;
    for (int i = 0; i < count; ++i) out.push_back(Z80Memory[static_cast<uint16_t>(cell + 0x400 + i)]);
    return out;
}

// The pending entries of the ring, oldest first, as (code, argument) pairs.
inline std::vector<std::pair<int, int>> pending_commands() {
    std::vector<std::pair<int, int>> out;
    uint16_t entry = Z80Memory.read16(kRingReadPointer);
    for (int i = 0; i < kCommandRingEntries; ++i) {
        if (Z80Memory[entry] == kCommandRingEmpty) break;
        out.emplace_back(Z80Memory[entry], Z80Memory[static_cast<uint16_t>(entry + 1)]);
        entry = static_cast<uint16_t>((entry & 0xFF00) | ((entry + 2) & 0x3F));
    }
    return out;
}

// A BCD score of three bytes, most significant first.
inline void set_score(uint16_t at, uint32_t bcd) {
    Z80Memory[at] = static_cast<uint8_t>(bcd >> 16);
    Z80Memory[static_cast<uint16_t>(at + 1)] = static_cast<uint8_t>(bcd >> 8);
    Z80Memory[static_cast<uint16_t>(at + 2)] = static_cast<uint8_t>(bcd);
}
inline uint32_t score_at(uint16_t at) {
    return static_cast<uint32_t>(Z80Memory[at] << 16 | Z80Memory[static_cast<uint16_t>(at + 1)] << 8 |
                                 Z80Memory[static_cast<uint16_t>(at + 2)]);
}

}  // namespace fennimor_test
