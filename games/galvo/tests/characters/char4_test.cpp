// Character 4: its modules' words; the trackers' lateness by strength, the
// own projectile, the air spin and the buffered spin; the rising punch's
// forward frames and travel; the kick throw's hop; the computer's chain
// attack and its rows; the victory ending's walk, with and without its
// object.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/char4/char4_moves.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/moves_guard.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kStickDown = 0x4000, kStickDownFwd = 0xC000, kStickFwd = 0x8000;

class Char4Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(4, 1);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static Char4Work& work() { return char4_work(f0()); }

    static void stand_fresh() {
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.step = 0, f.substep() = 0, f.attacking = 0, f.airborne = 0;
        f.special_buffer_ok = f.special_taken = 0;
        f.buffered_special = 7, f.buffered_strength = 7;
        f.own_projectile = nullptr;
        f.set_y_px(40);
        f.vy = 0;
    }
    static void frame(uint16_t stick, uint16_t pressed = 0) {
        FighterRecord& f = as(f0());
        f.pad_rel = stick;
        f.buttons_new = pressed;
        f.buttons_released = 0;
        char4_input_track();
    }
    static int started() { return f0().action() == 6 ? work().special_kind : -1; }
};

TEST_F(Char4Test, TheModulesFillTheirWordsAndTheComputerDataChecks) {
    namespace w = fighter_table_word;
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[w::init], routine_word(char4_pad_init));
    EXPECT_EQ(pad.words[w::stand_check], routine_word(char4_stand_check));
    EXPECT_EQ(pad.words[w::air_check], routine_word(char4_air_check));
    EXPECT_EQ(pad.words[w::input_track], routine_word(char4_input_track));
    EXPECT_EQ(pad.words[w::move_end_check], routine_word(char4_move_end_check));
    EXPECT_EQ(pad.words[w::special_move], routine_word(char4_special_move));
    EXPECT_EQ(pad.words[w::normal_attack], routine_word(char4_normal_attack));
    EXPECT_EQ(pad.words[w::victory], routine_word(char4_victory));
    EXPECT_EQ(pad.words[w::body_boxes], pad.words[w::reaction_boxes]);
    EXPECT_NE(pad.words[w::extra], 0u) << "the projectile's animations";
    EXPECT_EQ(projectile_type_owner(5), 4);
    EXPECT_NE(projectile_routine_table[5], nullptr);
    FighterRecord& c = fighters[1];
    c.character = 4, c.pad_driven = 0;
    start_module(c);
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[w::input_track], routine_word(char4_cpu_init)) << "a filler";
    EXPECT_EQ(cpu.words[w::special_move], routine_word(char4_cpu_special));
    EXPECT_EQ(cpu.words[w::normal_attack], routine_word(char4_cpu_normal_attack));
    EXPECT_EQ(cpu.words[w::victory], pad.words[w::victory]);
    EXPECT_EQ(cpu.words[w::cpu_attack_start], routine_word(char4_cpu_attack_start));
    EXPECT_EQ(cpu.words[w::anim_sets], pad.words[w::anim_sets]) << "one animation table";
    for (int word : {w::throw_boxes, w::hold_points, w::body_boxes}) EXPECT_NE(cpu.words[word], pad.words[word]);
    const int8_t kBox[4] = {-24, 53, 24, 16};
    for (int side : {0, 1}) {
        const auto* box = table_data<int8_t>(uint8_t(side), w::throw_boxes);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(box[i], kBox[i % 4]) << "side " << side << " byte " << i;
    }
    EXPECT_EQ(cpu_script_data_check(cpu, 4), AiDataError::none);
}

// After the third direction the button must come while more frames of the
// window are left than its strength allows: a medium punch with 2 left is
// refused (and resets the tracker), with 3 left accepted; a heavy one needs
// more than 4, a light one more than 0.
TEST_F(Char4Test, TheButtonComesWithinTheWindowItsStrengthLeaves) {
    struct Case {
        uint16_t button;
        int8_t left;  // window frames left in the button's frame
        bool starts;
    };
    const Case cases[] = {{kMP, 2, false}, {kMP, 3, true}, {kHP, 4, false}, {kHP, 5, true}, {kLP, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " left " << int(c.left));
        stand_fresh();
        work().tracker_a = {3, int8_t(c.left + 1), 0};  // step 3 counts one down first
        frame(0, c.button);
        EXPECT_EQ(started(), c.starts ? 0 : -1);
        if (!c.starts) {
            EXPECT_EQ(work().tracker_a.track_step, 0) << "reset";
        }
    }
}

// With its projectile out, command 0 neither starts nor buffers; the rising
// punch's command still starts.
TEST_F(Char4Test, AProjectileOutBlocksOnlyTheProjectileCommand) {
    EffectObject& out = projectile_pool[7];  // only named, never run
    stand_fresh();
    f0().own_projectile = &out;
    for (uint16_t s : {kStickDown, kStickDownFwd}) frame(s);
    frame(kStickFwd, kLP);
    EXPECT_EQ(started(), -1);
    EXPECT_EQ(f0().buffered_special, 7) << "nothing buffered";
    stand_fresh();
    f0().own_projectile = &out;
    for (uint16_t s : {kStickFwd, kStickDown}) frame(s);
    frame(kStickDownFwd, kHP);
    EXPECT_EQ(started(), 2);
    EXPECT_EQ(f0().strength, 2);
    f0().own_projectile = nullptr;
}

// Commands completed in one frame: the first started wins (the spinning
// kick over the rising punch over the projectile), the gate refusing the
// later ones in action 6.
TEST_F(Char4Test, OfCommandsCompletedInOneFrameTheFirstStartedWins) {
    struct Case {
        bool a, b, c;  // trackers waiting for their button
        uint16_t buttons;
        int started;
    };
    const Case cases[] = {{true, false, true, kLP, 2}, {false, true, true, uint16_t(kLP | kLK), 1},
                          {true, true, true, uint16_t(kHP | kHK), 1}, {true, false, false, kMP, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons);
        stand_fresh();
        const MotionTrack waiting = {3, 10, 0};
        if (c.a) work().tracker_a = waiting;
        if (c.b) work().tracker_b = waiting;
        if (c.c) work().tracker_c = waiting;
        frame(0, c.buttons);
        EXPECT_EQ(started(), c.started);
    }
}

// The spinning kick's command in a jump at height 56 or more starts the air
// spin (not while falling faster than 5 pixels a frame); lower it is the
// ground command, which the gate refuses in the air. A buffered spinning
// kick is always the ground version.
TEST_F(Char4Test, TheAirSpinStartsHighInAJumpAndTheBufferedOneOnTheGround) {
    struct Case {
        int16_t y;
        int16_t vy;
        bool starts;
    };
    const Case cases[] = {{56, 0, true}, {70, -1280, true}, {70, -1281, false}, {55, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " vy " << c.vy);
        stand_fresh();
        FighterRecord& f = f0();
        f.action() = 2, f.airborne = 1, f.vy = c.vy;
        f.set_y_px(c.y);
        for (uint16_t s : {kStickDown, uint16_t(0x6000)}) frame(s);
        frame(0x2000, kLK);
        EXPECT_EQ(started(), c.starts ? 1 : -1);
        if (c.starts) {
            EXPECT_EQ(work().air_spin, 1);
        }
    }
    stand_fresh();
    FighterRecord& f = f0();
    work().air_spin = 1;
    f.special_buffer_ok = 1, f.buffered_special = 2, f.buffered_strength = 1;
    EXPECT_EQ(char4_move_end_check(), 1);
    EXPECT_EQ(work().special_kind, 1);
    EXPECT_EQ(work().air_spin, 0) << "the ground version";
    EXPECT_EQ(f.strength, 1);
}

// The rising punch goes forward 9, 17 or 23 frames (from 4, 8 or 11 pixels
// a frame, half a pixel less each frame): 18, 68 or 126.5 pixels; then it
// falls straight down and lands, and the fighter stands.
TEST_F(Char4Test, TheRisingPunchGoesForwardItsFramesAndLands) {
    const struct {
        uint8_t strength;
        int frames;
        int32_t travel;  // 16.16
    } cases[] = {{0, 9, 18 << 16}, {1, 17, 68 << 16}, {2, 23, (126 << 16) + 0x8000}};
    fighters[1].set_x_px(600);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "strength " << int(c.strength));
        stand_fresh();
        FighterRecord& f = f0();
        f.set_x_px(100);
        const int32_t x0 = f.x;
        motion_special_start(f, work(), 2, c.strength);
        int forward = 0, n = 0;
        for (; f.action() == 6 && n < 200; ++n) {
            const int32_t before = f.x;
            as(f), char4_special_move();
            if (f.x != before) {
                EXPECT_GT(f.x, before) << "toward its facing";
                ++forward;
            }
        }
        EXPECT_LT(n, 200);
        EXPECT_EQ(forward, c.frames - 1) << "the last of the frames moves by 0";
        EXPECT_EQ(f.x - x0, c.travel);
        EXPECT_EQ(f.action(), 0);
        EXPECT_EQ(f.airborne, 0);
        EXPECT_EQ(f.y_px(), 40);
    }
}

// The kick throw through the round step: the thrower hops backward 4.5
// pixels a frame while it throws, lands, turns round and stands; the thrown
// opponent is knocked down.
class Char4BoutTest : public BoutTest {};

TEST_F(Char4BoutTest, TheKickThrowHopsBackward) {
    round_begin(1, 1, 0x1234, 4, 0);
    fighters[0].set_x_px(200);
    fighters[1].set_x_px(240);
    for (int n = 0; n < 12; ++n) one_pass();
    FighterRecord& f = fighters[0];
    ASSERT_EQ(f.facing, 1);
    const int16_t x0 = f.x_px();
    pad_states[0].held = uint16_t(kFwd | kMK);
    one_pass();
    pad_states[0].held = 0;
    ASSERT_EQ(f.attack_kind, 3) << "the throw";
    ASSERT_EQ(f.attack_variant, 1) << "the kick throw";
    EXPECT_EQ(f.facing, 0) << "turned away from the held direction";
    bool hopped = false, thrown = false;
    int n = 0;
    for (; f.action() == 5 && n < 200; ++n) {
        const int32_t before = f.x;
        const uint8_t sub = f.substep();
        one_pass();
        if ((sub == 1 || sub == 2) && f.action() == 5) {
            hopped = true;
            EXPECT_EQ(f.x - before, kChar4HopVx) << "backward: toward larger x while facing 0";
        }
        thrown = thrown || fighters[1].action() == 10;
    }
    EXPECT_LT(n, 200);
    EXPECT_TRUE(hopped);
    EXPECT_TRUE(thrown) << "thrown down";
    EXPECT_GT(f.x_px(), x0 + 100) << "the hop's 32 frames";
    EXPECT_EQ(f.airborne, 0);
    EXPECT_EQ(f.facing_wanted, 1) << "turned round at the end";
}

// A side on character 4 (where a versus side starts) is struck: character
// 0's projectile lands on it and takes vitality.
TEST_F(Char4BoutTest, ABlowOnCharacter4Lands) {
    round_begin(1, 1, 0x1234, 0, 4);
    fighters[0].set_x_px(100);
    fighters[1].set_x_px(300);
    for (int n = 0; n < 12; ++n) one_pass();
    script_play({{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLP, 1}}, [] { return true; });
    int n = 0;
    while (fighters[1].vitality == kFullVitality && n < 200) one_pass(), ++n;
    EXPECT_LT(fighters[1].vitality, kFullVitality) << "struck";
    EXPECT_EQ(fighters[1].character, 4);
}

// Chain row 1 (any distance) follows a connecting attack with the rising
// punch; row 0 from beyond 41 pixels follows with nothing; a row past the
// table's five is row 0.
TEST_F(Char4Test, TheComputersChainAttackFollowsByItsRow) {
    struct Case {
        uint8_t row;
        int16_t gap;
        uint8_t variant;
        int follow;  // -1 none
    };
    const Case cases[] = {{1, 10, 0, 2}, {1, 90, 1, 2}, {0, 41, 4, 2}, {0, 42, 5, -1}, {9, 30, 4, 2}, {2, 20, 4, 0}};
    FighterRecord& f = fighters[1];
    f.pad_driven = 0;
    start_module(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " gap " << c.gap);
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 5, f.step = 0, f.hit_stop = 0, f.strength = 1, f.own_projectile = nullptr;
        f.cpu_special_request = 1, f.attack_button = 3, f.cpu_attack_row = c.row, f.gap = c.gap;
        hot_state().current_fighter = &f;
        char4_cpu_normal_attack();
        EXPECT_EQ(f.image, 16 * 32 + c.variant);
        f.hit_stop = 2;
        char4_cpu_normal_attack();
        char4_cpu_normal_attack();
        EXPECT_EQ(char4_work(f).chain_window, 1);
        char4_cpu_normal_attack();
        if (c.follow >= 0) {
            EXPECT_EQ(f.attack_button, c.follow);
            EXPECT_EQ(char4_work(f).special_kind, c.follow);
        } else {
            EXPECT_EQ(f.attack_button, 3);
            EXPECT_EQ(char4_work(f).chain_window, 0);
        }
    }
}

// The victory's ending part: the match won at the run's last stage in the
// ending's phase takes a type-37 object of sub-type 9, faces the screen's
// middle, poses and walks 2 pixels a frame until the object lies less than
// 48 pixels ahead. Without a free object there is no walk: the fighter
// stands where it posed.
TEST_F(Char4Test, TheVictoryEndingWalksUpToItsObjectOrStandsWithoutOne) {
    const uint8_t kept_last = run_last_stage;
    const int8_t kept_signal = flow_signal;
    const int32_t kept_camera = camera.x;
    run_last_stage = 1;
    flow_signal = 2;
    camera.x = 0;
    for (bool pool_full : {false, true}) {
        SCOPED_TRACE(pool_full ? "pool full" : "an object free");
        for (EffectObject& o : effect_pool) o = EffectObject{};
        if (pool_full)
            for (EffectObject& o : effect_pool) o.in_use = 1;
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.set_x_px(100);
        f.substep() = 0, f.finished = 0, f.rounds_won = 2, f.facing = 0;
        for (int n = 0; n < 4 && f.substep() < 2; ++n) as(f), char4_victory();
        ASSERT_EQ(f.substep(), 2);
        EXPECT_EQ(f.facing, 1) << "100 is left of the camera's x + 192";
        EXPECT_EQ(f.image, 16 * 43) << "the ending pose";
        EffectObject* o = char4_ending_object(f);
        if (pool_full) {
            EXPECT_EQ(o, nullptr);
        } else {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->type, 37);
            EXPECT_EQ(o->sub_type, 9);
            o->set_x_px(260);
        }
        int n = 0;
        for (; f.substep() != 4 && n < 300; ++n) as(f), char4_victory();
        EXPECT_LT(n, 300);
        if (pool_full) {
            EXPECT_EQ(f.x_px(), 100) << "no walk";
        } else {
            EXPECT_EQ(f.x_px(), 260 - 46) << "walked until less than 48 ahead";
        }
        as(f), char4_victory();
        EXPECT_EQ(f.substep(), 4) << "stays";
    }
    for (EffectObject& o : effect_pool) o = EffectObject{};
    run_last_stage = kept_last;
    flow_signal = kept_signal;
    camera.x = kept_camera;
}

}  // namespace
}  // namespace galvo
