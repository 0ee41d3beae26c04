// The first edition's computer fighter in the fight: the computer-driven
// fighter routine of the `qv2` link set runs the first edition's round start
// and frame (its scripts, machines and requests), and the fighter of every
// character walks up to the opponent, attacks through the engine's computer
// states and its module, and ends its move.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/cpu/cpu_frame.h"
#include "games/qv2/program/cpu/cpu_scripts.h"
#include "games/qv2/program/cpu/script_state.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class CpuFrame : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        kept_.keep(cpu_sides);
        kept_.keep(round_work);
        kept_.keep(fighters_frozen);
    }
};

// Side 1 is the computer (of `character`) at x 300 facing left; side 0
// stands at x 150.
FighterRecord& computer_start(int character) {
    FighterRecord& f = fighters[1];
    FighterRecord& o = fighters[0];
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    f.side = 1;
    o.side = 0;
    f.opponent = &o;
    o.opponent = &f;
    f.set_x_px(300);
    o.set_x_px(150);
    f.set_y_px(40);
    o.set_y_px(40);
    f.facing = f.facing_wanted = 0;
    o.facing = o.facing_wanted = 1;
    o.in_use = 1;
    o.half_width = 20;
    f.cpu_level = 16;
    f.character = uint8_t(character);
    hot_state().current_fighter = &f;
    fighter_routine_cpu();
    return f;
}

TEST_F(CpuFrame, TheComputerFighterRunsTheFirstEditionsScripts) {
    run_on_disc([&] {
      for (int character = 0; character < 12; ++character) {
        SCOPED_TRACE(character);
        FighterRecord& f = computer_start(character);
        const CpuSide& side = cpu_sides[1];
        EXPECT_EQ(side.script.ai_react_armed, 2) << "the round start arms reactions with a chance";
        EXPECT_EQ(side.script.ai_main.bytes, cpu_scripts(character).main[0].bytes) << "behaviour 0's main script of its character";
        EXPECT_EQ(f.cpu_walk_dir, 2);
        bool walked_left = false, attacked = false;
        for (int frame = 0; frame < 600 && !attacked; ++frame) {
            f.gap = int16_t(f.x_px() - fighters[0].x_px() - 20);
            hot_state().current_fighter = &f;
            fighter_routine_cpu();
            walked_left |= f.cpu_walk_dir == 0;
            attacked |= f.cpu_attack_request != 0 || f.cpu_jump_request != 0;
        }
        EXPECT_GT(side.frames, 0u) << "the first edition's frame ran";
        EXPECT_EQ(side.script.data_errors, 0);
        EXPECT_TRUE(walked_left) << "it walked toward the opponent on its left";
        EXPECT_TRUE(attacked) << "and asked for an attack";
        // The attack runs its course: the fighter is back to standing within
        // the frames a move takes.
        int frames = 0;
        while (f.action() != 0 && frames < 200) {
            f.gap = int16_t(f.x_px() - fighters[0].x_px() - 20);
            hot_state().current_fighter = &f;
            fighter_routine_cpu();
            ++frames;
        }
        EXPECT_LT(frames, 200) << "the move ended";
      }
    });
}

// One frame of side 1's computer at `gap` from the opponent.
void frame(FighterRecord& f, int16_t gap) {
    f.gap = gap;
    hot_state().current_fighter = &f;
    fighter_routine_cpu();
}

// Character 8's computer frame counts its two extra timers down, each to 0,
// one a frame, and not while the fight is paused (the fighters frozen).
TEST_F(CpuFrame, CharacterEightsFrameCountsItsTwoTimersOutsideThePause) {
    run_on_disc([&] {
        FighterRecord& f = computer_start(8);
        uint8_t (&t)[2] = cpu8_work(f).frame_timers;
        t[0] = 3, t[1] = 1;
        const struct {
            bool frozen;
            uint8_t t0, t1;
        } frames[] = {{false, 2, 0}, {true, 2, 0}, {false, 1, 0}, {false, 0, 0}, {false, 0, 0}};
        for (const auto& row : frames) {
            fighters_frozen = row.frozen ? 1 : 0;
            frame(f, 100);
            EXPECT_EQ(t[0], row.t0);
            EXPECT_EQ(t[1], row.t1);
        }
        fighters_frozen = 0;
        FighterRecord& nine = computer_start(9);
        cpu8_work(nine).frame_timers[0] = 3;
        frame(nine, 100);
        EXPECT_EQ(cpu8_work(nine).frame_timers[0], 3) << "another character's work bytes are its own";
    });
}

// The reactions start at the reaction points of the common states (the
// standing decision among them): a standing computer whose opponent kicks
// within reach starts its reaction in that frame; in the middle of its own
// move its gate is ready but the reaction waits until it stands again (the
// check where a recovery ends starts none); a hit computer's gate does not
// arm.
TEST_F(CpuFrame, ReactionsStartAtTheCommonStatesReactionPoints) {
    run_on_disc([&] {
        struct Case {
            const char* what;
            uint8_t action;
            uint8_t ready, reacting;
        } cases[] = {{"standing", 0, 1, 1}, {"in a move", 5, 1, 0}, {"hit", 7, 0, 0}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            FighterRecord& f = computer_start(0);
            FighterRecord& o = fighters[0];
            ScriptState& s = cpu_sides[1].script;
            s.ai_react_armed = 1;  // armed without a chance test
            o.attacking = 1;
            o.attack_button = 1;  // a kick: reaction type 1
            f.action() = c.action;
            f.step = c.action == 0 ? 1 : 0;
            f.attack_kind = f.attack_button = f.strength = 0;
            frame(f, 40);
            EXPECT_EQ(s.ai_react_ready, c.ready);
            EXPECT_EQ(s.ai_reacting, c.reacting);
            if (c.reacting) {
                EXPECT_EQ(s.ai_react_type, 1);
            }
            if (c.action != 5) continue;
            // The check where a recovery ends starts nothing, ready or not.
            hot_state().current_fighter = &f;
            EXPECT_FALSE(cpu_recovery_reaction_point());
            EXPECT_EQ(s.ai_reacting, 0);
            int frames = 0;
            while (f.action() == 5 && frames++ < 200) {
                EXPECT_EQ(s.ai_reacting, 0) << "not while the move runs";
                frame(f, 40);
            }
            ASSERT_NE(f.action(), 5) << "the move ended";
            for (int n = 0; n < 4 && !s.ai_reacting; ++n) frame(f, 40);
            EXPECT_EQ(s.ai_reacting, 1) << "standing again, it reacts";
        }
    });
}

// A walk away from the screen edge the computer stands at goes on; a walk
// into it stops.
TEST_F(CpuFrame, AnEdgeStopsOnlyTheWalkThatHeadsForIt) {
    run_on_disc([&] {
        for (const int8_t edge : {int8_t(1), int8_t(2)}) {
            SCOPED_TRACE(int(edge));
            FighterRecord& f = computer_start(0);
            // Side 1 stands at x 300, its opponent at 150 (to its left): its
            // approach heads left.
            bool walked_left = false;
            for (int n = 0; n < 30; ++n) {
                f.edge_contact = edge;
                frame(f, 120);
                walked_left |= f.cpu_walk_dir == 0;
            }
            EXPECT_EQ(walked_left, edge == 2) << "at the right edge it walks left to the opponent, at the left one it stops";
        }
    });
}

}  // namespace
}  // namespace qv2
