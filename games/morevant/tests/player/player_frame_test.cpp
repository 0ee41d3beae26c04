// The player's per-frame handler: the timed form's end at its exact frame
// (flashing from $3F), damage from the map (not in form 7, not while
// untouchable), the strict pit test and the single time-up, the hit-box
// offsets by form and crouch, the camera window's narrowing, stage 0's top
// walls, and the weapon change by a button of action 3. Every palette our
// image gives the player (forms 0-8 and the stun's grey) lights the figure's
// three colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/player/player_frame.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_fixture.h"
#include "shell/platform/game_interface.h"
#include "shell/save/system_data.h"

namespace morevant::test {
namespace {

using PlayerFrameTest = PlayerRoutineTest;

TEST_F(PlayerFrameTest, ATimedFormEndsWhenItsCountReachesZero) {
    b(0x14BA) = 6;
    b(0x14DD) = 4;
    b(0x02B0) = 0x21;
    b(0x02B1) = 3;
    cells::set_w(0x14DE, 0x41);
    xr_player_form_timer();
    EXPECT_EQ(obj::f(obj::kDrawFlags) & 0x10, 0) << "0x40 left";
    xr_player_form_timer();
    EXPECT_EQ(obj::f(obj::kDrawFlags) & 0x10, 0x10) << "the last 63 frames flash";
    b(0x14D1) = 1;
    xr_player_form_timer();
    EXPECT_EQ(w(0x14DE), 0x3F) << "no count while dying";
    b(0x14D1) = 0;
    for (int f = 0; f < 0x3E; ++f) xr_player_form_timer();
    EXPECT_EQ(w(0x14DE), 1);
    EXPECT_EQ(b(0x14BA), 6) << "still the timed form";
    EXPECT_EQ(cells::l(0x043E), 0u);
    xr_player_form_timer();
    EXPECT_EQ(w(0x14DE), 0);
    EXPECT_EQ(b(0x14BA), 4);
    EXPECT_EQ(obj::f(obj::kDrawFlags) & 0x10, 0);
    EXPECT_EQ(cells::l(0x043E), code_address_of(xr_player_main_loop));
    EXPECT_EQ(obj::f(obj::kScriptIndex), 0xFF);
    EXPECT_EQ(b(0x1135), 0x21);
    EXPECT_EQ(b(0x1136), 3);
    EXPECT_EQ(b(0x112F), 12);
    EXPECT_EQ(b(0x10F4), 0x1B) << "form 4's companion";
    EXPECT_EQ(b(0x10EE), 12);
    EXPECT_EQ(b(0x14B2), 1);
}

TEST_F(PlayerFrameTest, DamageCellsHurtOnceAFrameButNotFormSevenOrAnUntouchablePlayer) {
    struct Case {
        uint8_t form, flags8, latch, points;
        bool hurt;
    };
    const Case cases[] = {{0, 0, 1, 1, true}, {7, 0, 1, 1, false}, {0, 0x80, 1, 1, false}, {0, 0, 0, 1, false},
                          {0, 0, 1, 0x80, false}, {0, 0, 1, 0, true}};
    for (const Case& k : cases) {
        b(0x14BA) = k.form;
        obj::f(obj::kDrawFlags) = k.flags8;
        b(0x14E9) = k.latch;
        obj::f(obj::kHitPoints) = k.points;
        obj::f(obj::kDirection) = 0;
        obj::f(obj::kState) = 8;
        b(0x14D1) = 0;
        xr_player_damage_tiles();
        const uint8_t damage = cells::rom_b(0, 0xBA5E);
        EXPECT_EQ(obj::f(obj::kHitPoints), k.hurt ? static_cast<uint8_t>(k.points - damage) : k.points);
        EXPECT_EQ(obj::f(obj::kDirection), k.hurt ? 1 : 0);
        EXPECT_EQ(obj::f(obj::kState), k.hurt ? 0x8C : 8);
        EXPECT_EQ(b(0x14D1), k.hurt && ((k.points - damage) & 0x80) != 0 ? 1 : 0) << int(k.points);
    }
}

TEST_F(PlayerFrameTest, ThePitIsStrictAndComesBeforeTheTimeUp) {
    cells::set_w(0x19E8, 0x0120);
    b(0x02A7) = 0x80;  // the clock ran out
    obj::set_w(obj::kY, 0x0220);
    b(0x14D2) = 1;  // a time-up death has begun: only the pit counts
    xr_player_pit_and_time_check();
    EXPECT_EQ(b(0x14D1), 0) << "y = limit + $100 is no pit";
    obj::set_w(obj::kY, 0x0221);
    b(0x14D2) = 0;
    xr_player_pit_and_time_check();
    EXPECT_EQ(b(0x14D1), 1);
    EXPECT_EQ(cells::l(0x043E), code_address_of(xr_player_pit_miss)) << "the pit first";
    EXPECT_EQ(b(0x14D2), 0);
    EXPECT_EQ(b(0x0276) & 1, 1);
    xr_player_pit_and_time_check();
    EXPECT_EQ(b(0x14D1), 1) << "nothing while dying";
    obj::set_w(obj::kY, 0xFFF0);  // negative: never a pit
    b(0x14D1) = 0;
    xr_player_pit_and_time_check();
    EXPECT_EQ(cells::l(0x043E), code_address_of(xr_player_hit_sequence)) << "the time-up";
    EXPECT_EQ(obj::f(obj::kHitPoints), 0xFF);
    EXPECT_EQ(b(0x14D2), 1);
    EXPECT_EQ(b(0x14D1), 1);
    b(0x14D1) = 0;
    cells::set_l(0x043E, 0);
    xr_player_pit_and_time_check();
    EXPECT_EQ(cells::l(0x043E), 0u) << "only the first expiry kills";
}

TEST_F(PlayerFrameTest, TheHitBoxTakesTheFormsGroupAndTheCrouch) {
    for (uint32_t g = 0; g < 10; ++g) rom_words(0, 0xB95C + 4 * g, {static_cast<uint16_t>(0x100 + g), static_cast<uint16_t>(0x200 + g)});
    struct Case {
        uint8_t form, crouch;
        uint32_t g;
    };
    const Case cases[] = {{0, 0, 0}, {4, 1, 1}, {5, 0, 2}, {8, 0, 8}, {8, 1, 9}, {6, 1, 5}};
    for (const Case& k : cases) {
        b(0x14BA) = k.form;
        obj::f(obj::kRunFlags) = k.crouch;
        xr_player_hitbox_offsets();
        EXPECT_EQ(w(0x14D6), 0x100 + k.g) << int(k.form) << int(k.crouch);
        EXPECT_EQ(w(0x14D8), 0x200 + k.g);
    }
}

TEST_F(PlayerFrameTest, TheViewCatchUpNarrowsTheWindowInSixteenFrames) {
    xr_player_view_catch_up_step();
    EXPECT_EQ(b(0x1EF0), 0) << "nothing without the narrowing";
    b(0x1EF0) = 0x20;
    b(0x1EF2) = 0x40;
    b(0x14F9) = 1;
    int frames = 0;
    while (b(0x14F9) != 0 && frames < 40) {
        xr_player_view_catch_up_step();
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(b(0x1EF0), 0x10);
    EXPECT_EQ(b(0x1EF2), 0x20);
}

// Stage 0's top walls (section set, y negative or above $18): x goes back
// to the frame's start x inside [w - o, w - o + n) of any of the three
// entries (w, o, n) of our table, the first that holds ending the tests.
TEST_F(PlayerFrameTest, StageZerosTopWallsPutXBackOnlyHighUpInTheSection) {
    struct Case {
        uint8_t stage, section;
        uint16_t y, x;
        bool back;
    };
    const auto& walls = writer::kPlayerTopWalls;
    const auto from = [&](int n) { return static_cast<uint16_t>(walls[n][0] - walls[n][1]); };
    const auto to = [&](int n) { return static_cast<uint16_t>(from(n) + walls[n][2]); };  // first x past it
    const Case cases[] = {
        {0, 1, 0x0010, from(0), true},
        {0, 1, 0x0010, static_cast<uint16_t>(to(0) - 1), true},
        {0, 1, 0x0010, to(0), false},
        {0, 1, 0x0010, static_cast<uint16_t>(from(0) - 1), false},
        {0, 1, 0x0010, static_cast<uint16_t>(from(1) + 8), true},
        {0, 1, 0x0010, static_cast<uint16_t>(to(2) - 1), true},
        {0, 1, 0xFFF0, from(0), true},   // above the stage's top
        {0, 1, 0x0017, from(1), true},
        {0, 1, 0x0018, from(1), false},  // low enough
        {1, 1, 0x0010, from(0), false},  // another stage
        {0, 0, 0x0010, from(0), false},  // the section flag clear
    };
    for (const Case& k : cases) {
        b(0x028D) = k.stage;
        b(0x028F) = k.section;
        cells::set_w(0x045E, k.y);
        cells::set_w(0x045B, k.x);
        cells::set_w(0x14BE, 0x1234);
        xr_player_top_walls();
        EXPECT_EQ(w(0x045B), k.back ? 0x1234 : k.x) << "stage " << int(k.stage) << " section " << int(k.section) << " y "
                                                    << k.y << " x " << k.x;
    }
    // The test alone answers by C: clear when x went back.
    cells::set_w(0x045B, from(1));
    *reg_x.w = 0;
    xr_player_top_wall_test();
    EXPECT_TRUE(c()) << "not the first wall's";
    *reg_x.w = 6;
    xr_player_top_wall_test();
    EXPECT_FALSE(c()) << "the second's";
    EXPECT_EQ(w(0x045B), 0x1234);
}

// The weapon change: a new press of a button assigned action 3 moves
// $14D3 to the next kind (the powered code when $14DD >= 3, never for kind
// 7), with the weapon-change option on; not a held button, not a button of
// another action, not in the attract demo or with a special move asked,
// not with the option off. A change the game made to $14D3 is where the
// next change starts.
class PlayerWeaponChangeTest : public PlayerFrameTest {
protected:
    void SetUp() override {
        PlayerFrameTest::SetUp();
        *sd.get() = CSystemData();
        UnlockSet set = sd->CopyUnlockSet();
        if (set.cheatUnlocks.size() < 16) set.cheatUnlocks.resize(16);
        if (set.cheatSwitches.Count() < 16) set.cheatSwitches.Allocate(16);
        sd->StoreUnlockSet(set);
        game_interface_attach();
        clear_port();
    }
    void TearDown() override {
        clear_port();
        game_interface_detach();
        *sd.get() = CSystemData();
        PlayerFrameTest::TearDown();
    }
    static void clear_port() {
        port_weapon_cell = port_weapon_synced = port_weapon_power = 0;
        player_previous_pad_raw = 0;
        video.pad_words = 0;
        demo_playback_flag = 0;
        const uint8_t defaults[8] = {1, 2, 1, 0, 0, 0, 0, 0};
        std::memcpy(pad1_button_actions, defaults, 8);
    }
    void option(bool on) {
        UnlockSet set = sd->CopyUnlockSet();
        set.cheatUnlocks[8] = 1;
        set.cheatSwitches[8] = on ? 1 : 0;
        sd->StoreUnlockSet(set);
    }
    // One frame's input with the raw pad word `raw`.
    static void frame(uint32_t raw) {
        video.pad_words = raw;
        xr_player_frame_input();
    }
    SystemDataRef sd;
};

TEST_F(PlayerWeaponChangeTest, ANewPressOfTheWeaponButtonTakesTheNextKind) {
    struct Case {
        uint8_t weapon, return_form;
        bool option_on;
        int slot;       // the button slot given action 3
        uint32_t raw;   // its press
        bool demo, special;
        uint8_t after;
    };
    const Case cases[] = {
        {0x02, 0, true, 3, 0x10, false, false, 0x04},
        {0x02, 3, true, 3, 0x10, false, false, 0x05},  // powered
        {0x0C, 3, true, 3, 0x10, false, false, 0x0E},  // kind 7 has no powered code
        {0x0E, 0, true, 3, 0x10, false, false, 0x00},  // round to kind 0
        {0x03, 0, true, 0, 0x20, false, false, 0x04},  // slot 0's bit $20; the power bit goes
        {0x02, 0, true, 7, 0x01, false, false, 0x04},  // slot 7's bit $01
        {0x02, 0, true, 3, 0x20, false, false, 0x02},  // a button of another action
        {0x02, 0, true, 3, 0x10, true, false, 0x02},   // the attract demo
        {0x02, 0, true, 3, 0x10, false, true, 0x02},   // a special move asked
        {0x02, 0, false, 3, 0x10, false, false, 0x02}, // the option off
    };
    for (const Case& k : cases) {
        clear_port();
        option(k.option_on);
        pad1_button_actions[k.slot] = 3;
        b(0x14D3) = k.weapon;
        b(0x14DD) = k.return_form;
        b(0x14E3) = k.special ? 1 : 0;
        demo_playback_flag = k.demo ? 1 : 0;
        frame(0);
        EXPECT_EQ(port_weapon_cell, k.weapon) << "the game's weapon taken over";
        frame(k.raw);
        EXPECT_EQ(b(0x14D3), k.after) << "weapon " << int(k.weapon) << " slot " << k.slot << " raw " << k.raw;
        frame(k.raw);
        EXPECT_EQ(b(0x14D3), k.after) << "held: no second change";
        EXPECT_EQ(port_weapon_power, k.return_form >= 3 ? 1u : 0u);
    }
    b(0x14E3) = 0;
    demo_playback_flag = 0;
    // The game changes the weapon between presses: the next press starts
    // from the game's.
    clear_port();
    option(true);
    pad1_button_actions[3] = 3;
    b(0x14D3) = 0x02;
    b(0x14DD) = 0;
    frame(0x10);
    EXPECT_EQ(b(0x14D3), 0x04);
    frame(0);
    b(0x14D3) = 0x08;
    frame(0x10);
    EXPECT_EQ(b(0x14D3), 0x0A);
    EXPECT_EQ(port_weapon_synced, 0x0Au);
}

// The stage's sprites take the player's palette as their row 8 (colours
// 128-143); the figure is drawn in its colours 1-3 (outline, body, face).
// Each of them has a channel of at least 16 of 31, and the three differ, so
// that the figure and its parts are seen on a dark stage.
TEST_F(PlayerTest, EveryPaletteOfThePlayerLightsTheFiguresThreeColours) {
    constexpr uint32_t kRow8 = 0xF500;
    for (uint16_t p = 0; p < 10; ++p) {
        *reg_a.w = p;
        xr_player_load_palette(2);
        uint16_t colours[3];
        for (uint32_t c = 0; c < 3; ++c) {
            colours[c] = w(kRow8 + 2 * (c + 1));
            const int brightest = std::max({colours[c] & 31, (colours[c] >> 5) & 31, (colours[c] >> 10) & 31});
            EXPECT_GE(brightest, 16) << "palette " << p << " colour " << c + 1 << " " << std::hex << colours[c];
        }
        EXPECT_NE(colours[0], colours[1]) << "palette " << p;
        EXPECT_NE(colours[1], colours[2]) << "palette " << p;
        EXPECT_NE(colours[0], colours[2]) << "palette " << p;
    }
}

}  // namespace
}  // namespace morevant::test
