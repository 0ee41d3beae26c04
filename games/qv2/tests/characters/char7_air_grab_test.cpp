// Character 7's air grab, the dive from a jump both its modules take: asked
// for from the pad (a heavy jumping attack away from the top of the jump)
// and by the computer (its own check while the throw request is set, and
// the jumping attacks of the strengths past 2), its flight along the dive
// table's entry by button and facing, and its landing.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/hum7_pad.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/tests/characters/cpu_fixture.h"
#include "games/qv2/tests/characters/human_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using namespace human_fixture;

constexpr uint16_t kHP = 0x04;

// The dive table's entry of a button and a facing: 1 and 2 for a kick
// (facing right, left), 0 and 3 for a punch.
int dive_entry(bool kick, uint8_t facing) { return kick ? (facing == 1 ? 1 : 2) : (facing == 1 ? 0 : 3); }

// Runs `body` each frame while the fighter is in its move (action 5): the
// frames it ran, each checked to move the fighter by `step` until it lands.
template <class Body>
int fly(FighterRecord& f, const MotionStep& step, Body body) {
    int n = 0;
    for (; f.action() == 5 && n < 200; ++n) {
        const int32_t x = f.x, y = f.y;
        hot_state().current_fighter = &f;
        body();
        if (f.action() == 5) {
            EXPECT_EQ(f.x - x, int32_t(step.dx) * 256) << "frame " << n;
            EXPECT_EQ(f.y - y, int32_t(step.dy) * 256) << "frame " << n;
        }
    }
    return n;
}

// From the pad: up jumps, and a heavy attack pressed once the jump is past
// its top speeds (|vy| above 256) grabs in the air: the jumping set of the
// button in variant 5, along the dive table's entry by button and facing,
// down to the landing state. Pressed at the top it is the plain attack.
TEST_F(HumanModules, CharacterSevensAirGrabFromThePadFliesItsEntryToTheLanding) {
    const struct {
        uint16_t press;
        uint8_t facing;
    } rows[] = {{kHK, 1}, {kHK, 0}, {kHP, 1}, {kHP, 0}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "press " << row.press << " facing " << int(row.facing));
            FighterRecord& f = fighter_start(7);
            f.facing = f.facing_wanted = row.facing;
            f.opponent->set_x_px(row.facing == 1 ? 250 : 50);
            frame(f, 0, 100);
            frame(f, kRawUp, 100);
            int n = 0;
            while (!(f.action() == 2 && f.airborne && f.vy > 256) && n++ < 60) frame(f, kRawUp, 100);
            ASSERT_EQ(f.action(), 2) << "in the jump";
            frame(f, row.press, 100);
            const bool kick = row.press == kHK;
            ASSERT_EQ(f.action(), 5) << "the air grab";
            EXPECT_EQ(f.attack_kind, 2);
            EXPECT_EQ(f.attack_variant, 5);
            EXPECT_EQ(f.motion_table().get(), char7_dive_motion);
            EXPECT_EQ(hum7_work(f).dive_dir, dive_entry(kick, row.facing));
            const int frames = fly(f, char7_dive_motion[dive_entry(kick, row.facing)], [&] { frame(f, 0, 100); });
            EXPECT_LT(frames, 200);
            EXPECT_EQ(f.action(), 2);
            EXPECT_EQ(f.step, 2) << "the landing state";
            EXPECT_EQ(f.attacking, 0);
            EXPECT_EQ(f.air_attacking, 0);
            EXPECT_EQ(f.airborne, 0);
        }
    });
}

class Char7CpuAirGrab : public CpuModuleTest {};

// The computer's air grab: its own check (word 3) grabs in variant 5 unless
// the jump is at its top (|vy| at most 256); the jumping attacks of
// strengths past 2 (word 18) take the variant strength + 1 less its low
// bit (at most the engine's last jumping variant, 6) and grab away from the
// top, else attack. The grab flies its entry and ends in the landing state
// with the jump request taken.
TEST_F(Char7CpuAirGrab, ItsOwnCheckAndTheStrongJumpingAttacksGrabAwayFromTheTop) {
    const struct {
        bool own_check;
        uint8_t button, strength;
        int16_t vy;
        uint8_t facing;
        int8_t answer;
        uint8_t variant;  // 0xFF: unchanged
    } rows[] = {
        {true, 1, 0, 600, 1, -1, 5},   {true, 0, 0, -600, 0, -1, 5}, {true, 1, 0, 256, 1, 0, 0xFF},
        {true, 0, 0, -256, 1, 0, 0xFF}, {false, 1, 3, 600, 1, -1, 4}, {false, 0, 4, -300, 0, -1, 4},
        {false, 1, 5, 600, 0, -1, 6},  {false, 0, 7, 600, 1, -1, 6},  {false, 1, 6, 0, 1, 1, 6},
        {false, 0, 3, 256, 1, 1, 4},   {false, 1, 2, 600, 1, 1, 3},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "own check " << row.own_check << " button " << int(row.button)
                                            << " strength " << int(row.strength) << " vy " << row.vy);
            FighterRecord& f = asked(7, 2, row.button, row.strength, 100);
            f.facing = row.facing;
            f.set_y_px(120);
            f.vy = row.vy;
            f.airborne = 1;
            f.action() = 2;
            f.step = 1;
            f.cpu_jump_request = 1;
            f.attack_variant = 0xFF;
            hot_state().current_fighter = &f;
            const int8_t answer = row.own_check
                                      ? table_routine<CharAirCheck>(1, fighter_table_word::air_check)()
                                      : table_routine<CharAirCheck>(1, fighter_table_word::cpu_attack_start)();
            EXPECT_EQ(answer, row.answer);
            EXPECT_EQ(f.attack_variant, row.variant);
            if (answer != -1) {
                EXPECT_EQ(f.action(), 2) << "no grab";
                continue;
            }
            ASSERT_EQ(f.action(), 5);
            EXPECT_EQ(f.attack_kind, 2);
            EXPECT_EQ(f.motion_table().get(), char7_cpu_dive_motion);
            const int entry = dive_entry(row.button != 0, row.facing);
            EXPECT_EQ(char7_work(f).dive_path, entry);
            EXPECT_LT(fly(f, char7_cpu_dive_motion[entry], [&] { run_main(f); }), 200);
            EXPECT_EQ(f.action(), 2);
            EXPECT_EQ(f.step, 2) << "the landing state";
            EXPECT_EQ(f.airborne, 0);
            EXPECT_EQ(f.attacking, 0);
            EXPECT_EQ(f.cpu_jump_request, 0);
        }
    });
}

// The computer's jump asks the air grab's own check while its throw request
// is set and no planned attack is in reach.
TEST_F(Char7CpuAirGrab, TheComputersJumpAsksItWithTheThrowRequest) {
    run_on_disc([&] {
        for (const uint8_t request : {uint8_t(0), uint8_t(1)}) {
            SCOPED_TRACE(int(request));
            FighterRecord& f = asked(7, 2, 1, 0, 100);
            f.facing = 1;
            f.set_y_px(120);
            f.vy = 600;
            f.ay = 64;
            f.airborne = 1;
            f.action() = 2;
            f.step = 1;
            f.cpu_air_attack_armed = 0;
            f.cpu_throw_request = request;
            hot_state().current_fighter = &f;
            cpu_air_step();
            EXPECT_EQ(f.action() == 5, request != 0);
            if (request != 0) {
                EXPECT_EQ(f.attack_variant, 5);
            }
        }
    });
}

}  // namespace
}  // namespace qv2
