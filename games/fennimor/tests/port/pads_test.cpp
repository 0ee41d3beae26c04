// The pads read frame by frame into the board's input ports: decoding of the
// pad buffers, the alternating diagonals and the stand-still filter, fire
// pulses outside play and the fire bits with autofire in play, START only with
// a pad in the first buffer, and the pause scene's quit turned into a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fennimor/interfaces/game_interface.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/tests/program_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/platform/settings_store.h"
#include "testing/harness/run_console.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

void set_pad(int pad, uint16_t buttons, uint8_t type = 0x41, uint8_t status = 0) {
    pad_buffers[pad][0] = status;
    pad_buffers[pad][1] = type;
    pad_buffers[pad][2] = static_cast<uint8_t>(~buttons >> 8);
    pad_buffers[pad][3] = static_cast<uint8_t>(~buttons);
}

class FennimorPads : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        pads_reset();
        set_pad(0, 0);
        set_pad(1, 0);
        frame_counter = 0;
        shell_end_play_requests = shell_play_ended = 0;
    }
    // One frame's input pass.
    void step() {
        ++frame_counter;
        input_frame_step();
    }
    uint8_t port(int n) const { return Z80Memory[static_cast<uint16_t>(0xC000 + n)]; }
};

TEST_F(FennimorPads, EachBufferDecodesIntoButtonsAndNewPresses) {
    struct Case {
        const char* name;
        uint8_t status, type;
        bool read;
    };
    const Case cases[] = {
        {"digital pad", 0, 0x41, true},
        {"analog pad", 0, 0x73, true},
        {"no pad", 0xFF, 0x41, false},
        {"another kind of pad", 0, 0x23, false},
    };
    const uint16_t held = kButtonCross | kButtonUp | kButtonStart;
    for (const Case& c : cases) {
        SetUp();
        set_pad(1, held, c.type, c.status);
        const uint16_t want = c.read ? held : 0;
        step();
        EXPECT_EQ(pad2_buttons, want) << c.name;
        EXPECT_EQ(pad2_pressed, want) << c.name;
        set_pad(1, kButtonCross | kButtonDown, c.type, c.status);
        step();
        EXPECT_EQ(pad2_buttons, c.read ? kButtonCross | kButtonDown : 0) << c.name;
        EXPECT_EQ(pad2_pressed, c.read ? kButtonDown : 0) << c.name << ": CROSS held, not pressed again";
        EXPECT_EQ(pad1_buttons, 0) << c.name;
    }
}

TEST_F(FennimorPads, DiagonalsAlternateAndReadAsNothingWhileThePlayerStands) {
    // Up and right held; the player's sprite moves for a while, then stops.
    set_pad(0, kButtonUp | kButtonRight);
    std::string shown;
    for (int f = 0; f < 10; ++f) {
        const bool moving = f < 5;
        Z80Memory[0xEEBB] = static_cast<uint8_t>(moving ? 40 + f : 44);
        Z80Memory[0xEEBA] = 100;
        step();
        const uint8_t c000 = port(0);
        shown += c000 == 0xF7 ? 'U' : c000 == 0xFE ? 'R' : c000 == 0xFF ? '-' : '?';
    }
    // Frame counts 1, 2, ...: odd ones read the horizontal part. The sprite
    // moves last in the fifth frame; from the eighth on the samples of the
    // three frames before agree.
    EXPECT_EQ(shown, "RURURUR---");
    // A straight direction is not filtered.
    set_pad(0, kButtonLeft);
    for (int f = 0; f < 4; ++f) {
        step();
        EXPECT_EQ(port(0), 0xFD) << f;
    }
    EXPECT_EQ(port(1), 0xFF);  // pad 2 holds nothing
    EXPECT_EQ(port(3), 0xFF);
    EXPECT_EQ(port(4), 0xFF);
}

TEST_F(FennimorPads, ACrossPressOutsidePlayPulsesFireForTwoFrames) {
    game_interface_attach();  // its key tables: CROSS alone fires
    set_pad(1, kButtonCross);
    std::string fire;
    for (int f = 0; f < 6; ++f) {
        step();
        fire += (port(2) & 0x08) == 0 ? 'F' : '.';
    }
    EXPECT_EQ(fire, "FF....");  // held: no further pulse
    set_pad(1, kButtonCircle);  // not a fire button
    step();
    step();
    EXPECT_EQ(port(2) & 0x08, 0x08);
}

TEST_F(FennimorPads, InPlayTheFireBitsRepeatWithAutofire) {
    const console::RunResult r = harness::run_console([&] {
        for (int autofire = 0; autofire < 2; ++autofire) {
            SetUp();
            game_interface_attach();
            settings_block()->Player(0)[GameSettings::kAutofire] = autofire;
            Z80Memory[kGameMode] = 3;
            set_pad(0, kButtonCross);
            std::vector<int> frames;
            for (int f = 0; f < 40; ++f) {
                step();
                fire_bits_update();
                if ((Z80Memory[0xE003] & 0x08) != 0) frames.push_back(f);
                EXPECT_EQ(Z80Regs.A, Z80Memory[0xE003]);
            }
            const std::vector<int> want = autofire ? std::vector<int>{0, 1, 19, 20, 27, 28, 35, 36} : std::vector<int>{0, 1};
            EXPECT_EQ(frames, want) << "autofire " << autofire;
            // Outside play the bits are left alone.
            Z80Memory[kGameMode] = 1;
            Z80Memory[0xE003] = 0x55;
            fire_bits_update();
            EXPECT_EQ(Z80Memory[0xE003], 0x55);
        }
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST_F(FennimorPads, StartPulsesOnlyWhenAllowedAndAPadIsInTheFirstBuffer) {
    struct Case {
        const char* name;
        int enabled;
        uint8_t first_status;
        int start_pad;
        int frames;  // frames of START shown
    };
    const Case cases[] = {
        {"pad 1", 255, 0, 0, 8},
        {"pad 2", 255, 0, 1, 8},
        {"no pad in the first buffer", 255, 0xFF, 1, 0},
        {"not allowed", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        start_enabled = c.enabled;
        set_pad(0, 0, 0x41, c.first_status);
        set_pad(c.start_pad, kButtonStart, 0x41, c.start_pad == 0 ? c.first_status : 0);
        std::string shown;
        for (int f = 0; f < 12; ++f) {
            step();
            shown += (port(2) & 0x80) == 0 ? 'S' : '.';
        }
        // The pulse begins the frame after the press.
        EXPECT_EQ(shown, "." + std::string(c.frames, 'S') + std::string(11 - c.frames, '.')) << c.name;
    }
}

TEST_F(FennimorPads, APauseSceneQuitBecomesARestart) {
    struct Case {
        const char* name;
        int requests, ended, restart_before;
        int restart_after, requests_after, ended_after;
    };
    const Case cases[] = {
        {"quit confirmed", 1, 1, 0, 255, 0, 0},
        {"asked, not confirmed", 1, 0, 0, 0, 0, 0},
        {"a restart already due", 1, 1, 255, 255, 1, 1},
        {"nothing asked", 0, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        shell_end_play_requests = c.requests;
        shell_play_ended = c.ended;
        restart_request = c.restart_before;
        step();
        EXPECT_EQ(restart_request, c.restart_after) << c.name;
        EXPECT_EQ(shell_end_play_requests, c.requests_after) << c.name;
        EXPECT_EQ(shell_play_ended, c.ended_after) << c.name;
    }
    // The restart's own input pass leaves the quit alone.
    SetUp();
    shell_end_play_requests = shell_play_ended = 1;
    pad_edges_update();
    EXPECT_EQ(restart_request, 0);
    EXPECT_EQ(shell_end_play_requests, 1);
}

}  // namespace
