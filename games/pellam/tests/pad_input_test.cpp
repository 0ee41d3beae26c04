// Pad input: the pad buffers as the platform layer leaves them, read frame by
// frame into the program's input bytes: fire on presses or by autofire, the
// fire map from the key configuration, the directions, pads that are not
// there, and the shell's request to end the play.
#include <gtest/gtest.h>

#include <vector>

#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/port_cells.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;

void set_pad(int pad, uint16_t buttons, uint8_t type = kPadDigital, uint8_t status = 0) {
    PsxPadBuffer& b = pad_buffers[pad];
    b.status = status;
    b.type = type;
    const uint16_t word = static_cast<uint16_t>(~buttons);
    b.buttons[0] = static_cast<uint8_t>(word >> 8);
    b.buttons[1] = static_cast<uint8_t>(word);
}

// The module's input state as at start-up, with the key configuration's
// defaults (CROSS alone fires).
void start_input() {
    game_interface_attach();
    settings_reset_player_keys(0);
    settings_reset_player_keys(1);
    settings_apply_key_config(0, 0);
    settings_apply_key_config(0, 1);
    pads_now = pads_before = 0;
    pad_start();
    set_pad(0, 0);
    set_pad(1, 0);
    mem.in_play = 1;
    quit_memo = 0;
    shell_end_play_requests = 0;
    reset_request = 0;
}

bool fires(int player) { return (mem.input_ports[kInputPlayer1 + player] & kInputFire) == 0; }

TEST(PadInput, FireFollowsPressesOrAutofire) {
    harness::run_console([] {
        for (int autofire = 0; autofire < 2; ++autofire) {
            start_input();
            settings_block()->Player(1)[GameSettings::kAutofire] = autofire;
            std::vector<int> frames;
            set_pad(1, kButtonCross);
            for (int frame = 0; frame <= 40; ++frame) {
                pad_read();
                if (fires(1)) frames.push_back(frame);
                EXPECT_FALSE(fires(0)) << "player 1 holds nothing";
            }
            const std::vector<int> want = autofire ? std::vector<int>{0, 16, 24, 32, 40} : std::vector<int>{0};
            EXPECT_EQ(frames, want) << "autofire " << autofire;
        }
    });
}

TEST(PadInput, TheFireMapFollowsTheKeyWords) {
    // Key word w set alone makes this button fire: words 6, 7, 4, 5, 0, 2, 1, 3
    // feed CIRCLE, CROSS, SQUARE, TRIANGLE, R1, R2, L1, L2.
    struct Case {
        int word;
        uint16_t button;
    };
    const Case cases[] = {
        {6, kButtonCircle}, {7, kButtonCross}, {4, kButtonSquare}, {5, kButtonTriangle},
        {0, kButtonR1},     {2, kButtonR2},    {1, kButtonL1},     {3, kButtonL2},
    };
    const uint16_t all[] = {kButtonCircle, kButtonCross, kButtonSquare, kButtonTriangle,
                            kButtonR1,     kButtonR2,    kButtonL1,     kButtonL2};
    harness::run_console([&] {
        for (const Case& c : cases) {
            start_input();
            int32_t* words = settings_block()->Player(0);
            for (int i = 0; i < 8; ++i) words[GameSettings::kMainButtons + i] = i == c.word ? 1 : 0;
            settings_apply_key_config(0, 0);
            for (uint16_t button : all) {
                set_pad(0, 0);
                pad_read();
                set_pad(0, button);
                pad_read();
                EXPECT_EQ(fires(0), button == c.button) << "word " << c.word << ", button " << std::hex << button;
            }
        }
    });
}

TEST(PadInput, DirectionsAndPadsThatAreNotThere) {
    struct Case {
        const char* what;
        uint16_t buttons;
        uint8_t type, status;
        uint8_t byte;  // player 1's input byte after the read
    };
    const Case cases[] = {
        {"up", kButtonUp, kPadDigital, 0, 0xEF},
        {"right", kButtonRight, kPadDigital, 0, 0xF7},
        {"down", kButtonDown, kPadDigital, 0, 0xDF},
        {"left", kButtonLeft, kPadDigital, 0, 0xFB},
        {"cross on an analog pad", kButtonCross, kPadAnalog, 0, 0xFE},
        {"cross and up", kButtonCross | kButtonUp, kPadDigital, 0, 0xEE},
        {"a pad of another type", kButtonCross | kButtonUp, 0x12, 0, 0xFF},
        {"no pad", kButtonCross | kButtonUp, kPadDigital, 0xFF, 0xFF},
    };
    harness::run_console([&] {
        for (const Case& c : cases) {
            start_input();
            set_pad(0, c.buttons, c.type, c.status);
            pad_read();
            EXPECT_EQ(mem.input_ports[kInputPlayer1], c.byte) << c.what;
            EXPECT_EQ(mem.input_ports[kInputPlayer2], 0xFF) << c.what;
            EXPECT_EQ(mem.input_ports[kInputSystem], 0xFF) << c.what << ": no pad button reaches the system byte";
            EXPECT_EQ(mem.input_ports[0] | mem.input_ports[1], 0) << c.what;
        }
    });
}

TEST(PadInput, TheShellsRequestToEndThePlay) {
    struct Case {
        int32_t memo;
        uint8_t in_play;
        int32_t requests;
        int32_t reset_after, memo_after;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 1},  // from the attract side: reset, memo 1
        {0, 1, 2, 1, 0},  // in play: reset, memo stays 0
        {1, 0, 1, 0, 1},  // memo set: only the request is taken
        {3, 1, 1, 0, 1},  // in play with a request: bit 1 cleared
        {3, 1, 0, 0, 0},  // in play without one: bits 0 and 1 cleared
        {3, 0, 0, 0, 0},  // on the attract side without one: memo 0
    };
    harness::run_console([&] {
        for (const Case& c : cases) {
            start_input();
            quit_memo = c.memo;
            mem.in_play = c.in_play;
            shell_end_play_requests = c.requests;
            pad_read();
            EXPECT_EQ(reset_request, c.reset_after) << "memo " << c.memo << " in play " << int(c.in_play);
            EXPECT_EQ(quit_memo, c.memo_after) << "memo " << c.memo << " in play " << int(c.in_play);
            EXPECT_EQ(shell_end_play_requests, 0) << "the request is always taken";
        }
    });
}

TEST(PadInput, PlaySessionPressesStartForOneFrame) {
    harness::run_console([] {
        start_input();
        mem.in_play = 0;
        session_state = 1;
        hit_count = 5;
        mem.game_mode = 2, mem.game_phase = 3, mem.game_state = 1;
        pad_read();
        EXPECT_EQ(play_session(), 0);
        EXPECT_EQ(mem.input_ports[kInputSystem], 0xFE) << "START 1 pressed for the program's next frame";
        EXPECT_EQ(session_state, 0);
        EXPECT_EQ(hit_count, 0);
        EXPECT_EQ(mem.game_mode, 1);
        EXPECT_EQ(mem.game_phase | mem.game_state | mem.game_substate | mem.game_step, 0);
        EXPECT_EQ(be16(mem.command_queue), kCommandFree);
        pad_read();
        EXPECT_EQ(mem.input_ports[kInputSystem], 0xFF) << "released by the next read";
    });
}

}  // namespace
