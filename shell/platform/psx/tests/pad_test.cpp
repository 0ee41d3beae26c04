// The platform layer's pad buffers: the button word of the console pad, the
// rotated display, the stick, held-back buttons, the hold switch and the
// per-pad control words.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "console/graphics/display.h"
#include "console/kernel/power.h"
#include "console/host/headless/headless_testhooks.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"
#include "testing/fake_game/fake_game.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::ctrl;
using Bytes = std::array<uint8_t, 8>;

// Shared by all the tests and static, so lambdas without a capture can reach them. In each buffer
// byte 0 is 0x00 once a pad has been read and 0xFF before that; bytes 2 and 3 hold the buttons,
// where a clear bit means pressed.
uint8_t g_buffers[2][8];

// Returns a copy as std::array, so that EXPECT_EQ compares and prints all eight bytes; two raw
// arrays would be compared by address.
Bytes buffer(int pad) {
    Bytes b;
    std::memcpy(b.data(), g_buffers[pad], 8);
    return b;
}

// The fake game attached, with a display mode and player 0's stick option.
void set_display(int32_t mode, int32_t stick_option) {
    // ASSERT_NE returns from the function it stands in, so this helper must return void, and a
    // failure ends the helper but not the calling test.
    GameSettings* s = settings_block();
    ASSERT_NE(s, nullptr);
    s->words[GameSettings::kDisplayMode] = mode;
    s->Player(0)[GameSettings::kStickDirection] = stick_option;
}

// The pad now: exactly these buttons and this stick.
void pad_now(uint32_t buttons, uint8_t x = 128, uint8_t y = 128) {
    // The release comes first so that buttons held for an earlier frame do not carry over into
    // this one.
    console::test::pad_release_all();
    console::test::pad_hold(buttons);
    console::test::pad_stick(x, y);
}

// Each test starts from a zeroed settings block, the fake game attached, the unrotated display
// (mode 3), player 0 local and no pad buffers registered. Registration is left to run(), so a test
// can set the display or the control words before it happens.
class PsxPad : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        fake_game::reset();
        game_interface_attach();
        // Must follow the attach, because set_display needs the settings block of the attached
        // game.
        set_display(3, 0);
        sd->localPlayer = 0;
        // Control word 1 marks a pad as played here; with 2, 3 or 4 its buttons would read as
        // released.
        for (int32_t& m : sd->playerState) m = 1;
        psx_pad_reset();
    }
    void TearDown() override { game_interface_detach(); }

    // Runs the body in a console run, the buffers registered.
    void run(const std::function<void()>& body) {
        // Registration happens inside the console run and again in every run, so the body finds
        // both buffers in their registered state. Checking how the run ended catches a body that
        // never returned normally.
        const auto r = harness::run_console([&] {
            psx_pad_init_buffers(g_buffers[0], g_buffers[1]);
            body();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    SystemDataRef sd;
};

TEST_F(PsxPad, RegistrationThenTheButtonWordOfEachFrame) {
    // In the high byte START is bit 3, SELECT bit 0, and UP, RIGHT, DOWN, LEFT are bits 4 to 7: UP
    // with LEFT clears 0x90 and leaves 0x6F. The stick counts as a direction at 193 but not at
    // 192, and at 63 on the low side. Mode 2 turns directions by a quarter, UP to LEFT and LEFT to
    // DOWN; with the stick option also set, the stick leaves the button word and shows up only in
    // the flags.
    const struct {
        const char* name;
        int32_t mode, stick_option;
        uint32_t buttons;
        uint8_t x, y;
        uint8_t hi, lo;
        int32_t stick_flags;
    } cases[] = {
        {"nothing pressed", 3, 0, 0, 128, 128, 0xFF, 0xFF, 0},
        {"CROSS", 3, 0, kCross, 128, 128, 0xFF, 0xBF, 0},
        {"every face and shoulder button", 3, 0, kSquare | kCross | kCircle | kTriangle | kR | kL, 128, 128, 0xFF, 0x03, 0},
        {"START and SELECT", 3, 0, kStart | kSelect, 128, 128, 0xF6, 0xFF, 0},
        {"directions", 3, 0, kUp | kLeft, 128, 128, 0x6F, 0xFF, 0},
        {"UP on the rotated display reads LEFT", 2, 0, kUp, 128, 128, 0x7F, 0xFF, 0},
        {"rotated: LEFT DOWN RIGHT read DOWN RIGHT UP", 2, 0, kLeft | kDown | kRight, 128, 128, 0x8F, 0xFF, 0},
        {"stick right at 200 presses RIGHT", 3, 0, 0, 200, 128, 0xDF, 0xFF, 0},
        {"stick at 192 presses nothing", 3, 0, 0, 192, 192, 0xFF, 0xFF, 0},
        {"stick up and left", 3, 0, 0, 63, 63, 0x6F, 0xFF, 0},
        {"stick down", 3, 0, 0, 128, 193, 0xBF, 0xFF, 0},
        {"rotated stick up reads LEFT", 2, 0, 0, 128, 0, 0x7F, 0xFF, 0},
        {"rotated stick left reads DOWN", 2, 0, 0, 0, 128, 0xBF, 0xFF, 0},
        {"rotated with the stick option: directions, no button", 2, 1, 0, 0, 0, 0xFF, 0xFF,
         kStickFlagUp | kStickFlagLeft},
        {"rotated with the stick option: down right", 2, 1, kCross, 255, 255, 0xFF, 0xBF,
         kStickFlagDown | kStickFlagRight},
    };
    run([&] {
        // Registration alone fills the buffers: 0xFF in byte 0 says that no pad has been read yet,
        // and both button bytes read released.
        EXPECT_EQ(buffer(0), (Bytes{0xFF, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80}));
        EXPECT_EQ(buffer(1), buffer(0));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            set_display(c.mode, c.stick_option);
            pad_now(c.buttons, c.x, c.y);
            psx_pad_update();
            // The last four bytes stay at 0x80 even when the stick moves; its position reaches the
            // game only as directions or flags.
            EXPECT_EQ(buffer(0), (Bytes{0x00, 0x41, c.hi, c.lo, 0x80, 0x80, 0x80, 0x80}));
            EXPECT_EQ(psx_pad_stick_directions(0), c.stick_flags);
            // The raw buttons are the console pad's own mask, before rotation and without the
            // stick: with the stick at 200 the buffer reads RIGHT while this stays 0.
            EXPECT_EQ(psx_pad_raw_buttons(0), c.buttons);
            // The other pad is present and idle.
            EXPECT_EQ(buffer(1), (Bytes{0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80}));
            // Taking the flag clears it, so a second call before the next update answers 0.
            EXPECT_EQ(psx_pad_take_read_flag(), 1);
            EXPECT_EQ(psx_pad_take_read_flag(), 0);
        }
    });
}

// A direction is new when it is set now and was not set in the previous update. Going from up to
// up-left reports only left; holding up-left for another frame reports nothing.
TEST_F(PsxPad, NewStickDirectionsAreThoseSetThisFrame) {
    set_display(2, 1);
    run([] {
        const struct {
            uint8_t x, y;
            int32_t flags, fresh;
        } frames[] = {{128, 0, kStickFlagUp, kStickFlagUp},
                      {0, 0, kStickFlagUp | kStickFlagLeft, kStickFlagLeft},
                      {0, 0, kStickFlagUp | kStickFlagLeft, 0},
                      {128, 128, 0, 0}};
        for (const auto& f : frames) {
            pad_now(0, f.x, f.y);
            psx_pad_update();
            EXPECT_EQ(psx_pad_stick_directions(0), f.flags);
            EXPECT_EQ(psx_pad_stick_directions_new(0), f.fresh);
            EXPECT_EQ(psx_pad_extra_flags(0), f.flags) << "the extra-button flags are the stick's";
            EXPECT_EQ(psx_pad_extra_flags(2), 0) << "only pads 0 and 1 have extra buttons";
        }
    });
}

TEST_F(PsxPad, HeldBackButtonsReadReleasedUntilLetGoOnce) {
    run([] {
        pad_now(kCross);
        // Both buttons go into the mask though only CROSS is down. Each update drops from the mask
        // the buttons it finds released, so CIRCLE is out after the first frame and its later
        // press clears bit 5 (0xDF), while CROSS stays hidden until the frame with no buttons.
        psx_pad_hold_until_release(kPsxCross | kPsxCircle, 0);
        const struct {
            uint32_t buttons;
            uint8_t lo;
        } frames[] = {
            {kCross, 0xFF},           // CROSS held back; CIRCLE, not held, leaves the mask
            {kCross | kCircle, 0xDF}, // CIRCLE counts at once
            {kCross, 0xFF},
            {0, 0xFF},                // let go once
            {kCross, 0xBF},           // and it counts again
        };
        for (const auto& f : frames) {
            pad_now(f.buttons);
            psx_pad_update();
            EXPECT_EQ(g_buffers[0][3], f.lo) << std::hex << f.buttons;
            // The query follows the buffer, not the physical pad: a held-back CROSS answers 0
            // although it is down.
            EXPECT_EQ(psx_pad_button_down(0, kPsxCross), f.lo == 0xBF ? 1 : 0);
        }
        // CROSS is still down from the last frame, so without the clear this update would read
        // 0xFF. The argument -1 reaches the hold of pad 0.
        psx_pad_hold_until_release(kPsxCross, 0);
        psx_pad_clear_holds(-1);
        psx_pad_update();
        EXPECT_EQ(g_buffers[0][3], 0xBF);
    });
}

TEST_F(PsxPad, HoldSwitchReportsAPresentPadWithNothingPressed) {
    CSharedRef<CPowerControl> power;
    run([&] {
        pad_now(kCross | kUp);
        psx_pad_update();
        EXPECT_EQ(psx_pad_present_count(), 1);
        power->OnPowerEvent(static_cast<int32_t>(console::power::kHoldSwitch));
        psx_pad_update();
        // The buffer looks like a pad at rest, so a game sees no unplugged pad; the switch shows
        // only in the present count, which falls to 0, and in the emptied key states.
        EXPECT_EQ(buffer(0), (Bytes{0x00, 0x41, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80}));
        EXPECT_EQ(psx_pad_present_count(), 0);
        EXPECT_EQ(key_states[0].held, 0);
        // The hold lasts until another power event arrives without it. CROSS and UP were never let
        // go, so the next update shows both again.
        power->OnPowerEvent(0);
        psx_pad_update();
        EXPECT_EQ(g_buffers[0][2], 0xEF);
        EXPECT_EQ(g_buffers[0][3], 0xBF);
    });
}

TEST_F(PsxPad, ControlWordsLocalPlayerAndForcedStart) {
    run([&] {
        pad_now(kCross);
        // Player 1 plays on this console: its buffer gets the console's pad.
        sd->localPlayer = 1;
        psx_pad_update();
        EXPECT_EQ(g_buffers[1][3], 0xBF);
        EXPECT_EQ(g_buffers[0][3], 0xFF);
        sd->localPlayer = 0;
        // The pad holds CROSS throughout, so 0xBF in the low byte means that the pad's own input
        // got through. In the last row it does not, although control 1 lets it in: the forced
        // START replaces the buttons instead of joining them.
        const struct {
            int32_t control;
            int32_t state_word;
            uint8_t hi, lo;
        } cases[] = {
            {1, 0, 0xFF, 0xBF},   // played here
            {3, 0, 0xFF, 0xFF},   // not played: no input
            {4, 0, 0xFF, 0xFF},
            {2, 0, 0xFF, 0xFF},
            {2, 10, 0xF7, 0xFF},  // a forced START gets through, START alone
            {1, 10, 0xF7, 0xFF},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "control " << c.control << " state " << c.state_word);
            sd->playerState[0] = c.control;
            // Set again for every row, because the update zeroes the word once it has used it.
            net_pad_state[0] = c.state_word;
            psx_pad_update();
            EXPECT_EQ(g_buffers[0][0], 0x00);
            EXPECT_EQ(g_buffers[0][2], c.hi);
            EXPECT_EQ(g_buffers[0][3], c.lo);
            EXPECT_EQ(net_pad_state[0], 0);  // a forced START lasts one frame
        }
    });
}

TEST_F(PsxPad, QueriesAndTheEarlierInterfaceAnswers) {
    run([] {
        pad_now(kCross);
        psx_pad_update();
        // The mask is in the buffer's bit layout, with byte 3 as the low half: 0x0040 is CROSS and
        // 0x0020 CIRCLE.
        EXPECT_EQ(psx_pad_button_down(0, 0x0040), 1);
        EXPECT_EQ(psx_pad_button_down(0, 0x0020), 0);
        EXPECT_EQ(psx_pad_button_down(1, 0x0040), 0);
        EXPECT_EQ(psx_pad_button_down(2, 0x0040), 1);  // no buffer: any mask reads pressed
        EXPECT_EQ(psx_pad_button_down(2, 0), 0);
    });
    // These answers need no console run and no registered buffers, so they are asked outside it.
    EXPECT_EQ(psx_pad_get_state(0), 6);
    EXPECT_EQ(psx_pad_get_mode_info(0, 1, 0), 4);
    EXPECT_EQ(psx_pad_set_actuator_align(0, nullptr), 1);
    EXPECT_EQ(psx_pad_get_actuator_info(0, -1, 0), 2);
    EXPECT_EQ(psx_pad_get_actuator_info(0, 0, 0), 0);
}

// The key mapping of the stick is chosen once, at the first registration after a reset: only the
// rotated display with the option on gives the stick keys of its own, here with kKeyDecide; the
// other rows give the plain direction key.
TEST_F(PsxPad, FirstRegistrationTakesTheStickModeFromTheSettings) {
    const struct {
        int32_t mode, option;
        int32_t stick_left;
    } cases[] = {{2, 1, kKeyStickLeft | kKeyDecide}, {2, 0, kKeyLeft}, {3, 1, kKeyLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "display " << c.mode << " option " << c.option);
        // The reset makes the registration inside run() the first one again, and the display must
        // be set before it, since that is when the settings are read.
        psx_pad_reset();
        set_display(c.mode, c.option);
        run([&] {
            pad_now(0, 0, 128);
            psx_pad_update();
            EXPECT_EQ(key_states[0].held, c.stick_left);
            // Registering again keeps the key configuration the game may have changed.
            controller()->SetMapping(0, 0x800000, kInputStickLeft, 1);
            psx_pad_init_buffers(g_buffers[0], g_buffers[1]);
            psx_pad_update();
            // The added mapping sets its bit beside the one from the first registration; a mapping
            // rebuilt by the second call would have lost 0x800000.
            EXPECT_EQ(key_states[0].held, c.stick_left | 0x800000);
        });
    }
}

TEST_F(PsxPad, BeforeRegistrationOnlyTheKeyStatesRun) {
    std::memset(g_buffers, 0x11, sizeof g_buffers);
    // Calls the harness directly, because the fixture's run() would register the buffers. The 0x11
    // fill shows that the update writes to no buffer, and the read flag and raw buttons stay 0
    // even with CROSS held.
    const auto r = harness::run_console([] {
        console::test::pad_hold(kCross);
        psx_pad_update();
        EXPECT_EQ(g_buffers[0][2], 0x11);
        EXPECT_EQ(psx_pad_take_read_flag(), 0);
        EXPECT_EQ(psx_pad_raw_buttons(0), 0u);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
}

}  // namespace
