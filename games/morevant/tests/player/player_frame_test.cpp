// The player's per-frame handler: the timed form's end at its exact frame
// (flashing from $3F), damage from the map (not in form 7, not while
// untouchable), the strict pit test and the single time-up, the hit-box
// offsets by form and crouch, and the camera window's narrowing.
#include <gtest/gtest.h>

#include "games/morevant/program/player/player_frame.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/player/player_fixture.h"

namespace morevant::test {
namespace {

using PlayerFrameTest = PlayerSeamTest;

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

}  // namespace
}  // namespace morevant::test
