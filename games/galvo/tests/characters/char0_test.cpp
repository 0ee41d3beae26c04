// Character 0's pad-driven command reading (directions, windows, late
// presses, releases, a projectile already out, two commands in one frame),
// its projectile throw and the computer module's table attacks.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char0/char0_moves.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {
namespace {

constexpr uint16_t kDown = 0x4000, kDownFwd = 0xC000, kFwd = 0x8000, kDownBack = 0x6000, kBack = 0x2000;
constexpr uint16_t kLightPunch = 0x80, kMediumPunch = 0x10, kHeavyPunch = 0x04;
constexpr uint16_t kLightKick = 0x40, kHeavyKick = 0x08;

class Char0Test : public CharactersGuard {
protected:
    void SetUp() override {
        CharactersGuard::SetUp();
        for (int i = 0; i < 2; ++i) {
            FighterRecord& f = fighters[i];
            f.pad_driven = 1;
            f.set_x_px(i == 0 ? 200 : 300);
            f.set_y_px(40);
            f.facing = i == 0 ? 1 : 0;
        }
        start_module(fighters[0]);
    }
    FighterRecord& f0() { return fighters[0]; }

    // One frame of the command reading: the stick (pad_rel), the buttons
    // newly pressed and released.
    void frame(uint16_t stick, uint16_t pressed = 0, uint16_t released = 0) {
        FighterRecord& f = f0();
        hot_state().current_fighter = &f;
        f.pad_rel = stick;
        f.buttons_new = pressed;
        f.buttons_released = released;
        char0_input_track();
    }
    bool started(uint8_t kind) { return f0().action() == 6 && char0_work(f0()).special_kind == kind; }
};

TEST_F(Char0Test, TheModulesFillTheirWordsAndTheComputerDataChecks) {
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[fighter_table_word::input_track], routine_word(char0_input_track));
    EXPECT_EQ(pad.words[fighter_table_word::special_move], routine_word(char0_special_move));
    EXPECT_EQ(pad.words[fighter_table_word::victory], routine_word(char0_victory));
    EXPECT_NE(pad.words[fighter_table_word::anim_sets], 0u);
    EXPECT_NE(pad.words[fighter_table_word::extra], 0u);
    EXPECT_EQ(projectile_type_owner(0), 0);
    fighters[1].pad_driven = 0;
    char0_work(fighters[1]).air_spin = 1;
    start_module(fighters[1]);
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[fighter_table_word::special_move], routine_word(char0_cpu_special));
    EXPECT_EQ(cpu.words[fighter_table_word::normal_attack], routine_word(char0_cpu_normal_attack));
    EXPECT_EQ(cpu.words[fighter_table_word::victory], routine_word(char0_victory));
    EXPECT_EQ(cpu.words[fighter_table_word::input_track], routine_word(char0_cpu_init));
    EXPECT_EQ(cpu.words[fighter_table_word::anim_sets], pad.words[fighter_table_word::anim_sets]);
    EXPECT_EQ(cpu_script_data_check(cpu, 0), AiDataError::none);
    EXPECT_EQ(char0_work(fighters[1]).air_spin, 0);
}

// Down, down-forward, forward, then a punch: same frame, later frames by
// the 12-frame wait and the strength's late-press rule, or a release.
TEST_F(Char0Test, TheProjectileCommandCompletesWithinItsWaitByStrength) {
    struct Case {
        uint16_t pressed, released;
        int later;  // frames after forward (0: with forward)
        bool starts;
        uint8_t strength;
    };
    const Case cases[] = {
        {kLightPunch, 0, 0, true, 0},   {kMediumPunch, 0, 0, true, 1},  {kHeavyPunch, 0, 0, true, 2},
        {kLightPunch, 0, 11, true, 0},  {kLightPunch, 0, 12, false, 0}, {kMediumPunch, 0, 9, true, 1},
        {kMediumPunch, 0, 10, false, 1}, {kHeavyPunch, 0, 7, true, 2},  {kHeavyPunch, 0, 8, false, 2},
        {0, kMediumPunch, 0, true, 1},  {0, kHeavyPunch, 3, true, 2},   {kLightKick, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " released " << c.released << " after "
                                        << c.later);
        f0().action() = 0;
        std::memset(f0().char_work, 0, sizeof f0().char_work);
        frame(kDown);
        frame(kDownFwd);
        if (c.later == 0) {
            frame(kFwd, c.pressed, c.released);
        } else {
            frame(kFwd);
            for (int i = 1; i < c.later; ++i) frame(0);
            frame(0, c.pressed, c.released);
        }
        EXPECT_EQ(started(0), c.starts);
        if (c.starts) {
            EXPECT_EQ(f0().strength, c.strength);
            EXPECT_EQ(f0().step, 0);
            EXPECT_EQ(f0().attacking, 1);
            EXPECT_EQ(f0().buffered_special, 0);
            EXPECT_EQ(f0().buffered_strength, c.strength);
            EXPECT_EQ(char0_work(f0()).command_track[0].track_armed, 0);
        }
    }
}

TEST_F(Char0Test, AStickOffThePatternResetsTheCommand) {
    struct Case {
        uint16_t sticks[4];
        uint8_t kind;  // 3: nothing starts
    };
    const Case cases[] = {
        {{kDownBack, kDownFwd, kFwd, kFwd}, 3},   // down-back where down was due
        {{kDown, kDownBack, kDownFwd, kFwd}, 0},  // past the first, other directions wait
        {{kDown, kDownFwd, kDownFwd, kFwd}, 0},   // holding a direction keeps the step
        {{kDown, kDownBack, kBack, kBack}, 1},
        {{kFwd, kDown, kDownFwd, kDownFwd}, 2},
    };
    for (const Case& c : cases) {
        f0().action() = 0;
        std::memset(f0().char_work, 0, sizeof f0().char_work);
        for (int i = 0; i < 3; ++i) frame(c.sticks[i]);
        const uint16_t button = c.kind == 1 ? kHeavyKick : kLightPunch;
        frame(c.sticks[3], button);
        if (c.kind == 3) {
            EXPECT_NE(f0().action(), 6) << "case kind " << int(c.kind);
        } else {
            EXPECT_TRUE(started(c.kind)) << "case kind " << int(c.kind);
        }
    }
}

// With a projectile out the command only makes the buffering mark, and
// only while buffering is open.
TEST_F(Char0Test, TheProjectileCommandWithOneOutOnlyMarks) {
    for (uint8_t buffer_ok : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "buffer ok " << int(buffer_ok));
        f0().action() = 0;
        std::memset(f0().char_work, 0, sizeof f0().char_work);
        f0().own_projectile = spawn(0, fighters[1], 0);
        f0().special_buffer_ok = buffer_ok;
        f0().buffered_special = 4;
        frame(kDown);
        frame(kDownFwd);
        frame(kFwd, kHeavyPunch);
        EXPECT_EQ(f0().action(), 0);
        EXPECT_EQ(f0().buffered_special, 4) << "the buffered special is not taken";
        EXPECT_EQ(f0().special_taken, buffer_ok);
        f0().own_projectile = nullptr;
    }
}

// Two commands done in one frame: the first started moves the fighter into
// action 6, where the special gate refuses the next, so the recogniser order
// (spinning kick, rising punch, projectile) decides: the rising punch wins
// over the projectile completed with the same punch.
TEST_F(Char0Test, OfTwoCommandsInOneFrameTheFirstStartedWins) {
    frame(kDown);
    frame(kDownFwd);
    frame(kFwd);      // projectile command waits for its punch; rising punch begins
    frame(kDown);
    frame(kDownFwd, kMediumPunch);
    EXPECT_TRUE(started(2));
    EXPECT_EQ(f0().strength, 1);
    // The refused projectile command is the one left buffered.
    EXPECT_EQ(f0().buffered_special, 0);
    EXPECT_EQ(char0_work(f0()).command_track[0].track_armed, 0);
}

// The throw pose ends in a type-0 projectile of the strength on the
// fighter's record, 80 forward and 56 up, flying 3, 4 or 5 a frame; the
// pose then holds 40 frames and the fighter stands.
TEST_F(Char0Test, TheThrowPoseLaunchesTheProjectileAndRecovers) {
    for (uint8_t strength : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "strength " << int(strength));
        obj_pools_reset();  // clears the fighters' round parts too
        FighterRecord& f = f0();
        f.in_use = 1, f.state = 1, f.pad_driven = 1, f.facing = 1;
        f.set_x_px(200);
        f.set_y_px(40);
        f.own_projectile = nullptr;
        hot_state().current_fighter = &f;
        f.hit_stop = 0;
        char0_special_start(f, 0, strength);
        EffectObject* p = nullptr;
        int frames = 0;
        while (f.own_projectile.get() == nullptr && frames < 100) {
            hot_state().current_fighter = &f;
            char0_special_move();
            ++frames;
        }
        p = f.own_projectile.get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->type, 0);
        EXPECT_EQ(p->sub_type, strength);
        EXPECT_EQ(p->owner.get(), &f);
        EXPECT_EQ(f.count(), 40);
        run(p);
        EXPECT_EQ(p->x_px(), f.x_px() + 80);
        EXPECT_EQ(p->y_px(), f.y_px() + 56);
        const int32_t x0 = p->x;
        run(p);
        EXPECT_EQ(p->x - x0, (3 + strength) * 65536);
        for (int i = 0; i < 39; ++i) {
            hot_state().current_fighter = &f;
            char0_special_move();
        }
        EXPECT_EQ(f.action(), 6) << "one recovery frame left";
        hot_state().current_fighter = &f;
        char0_special_move();
        EXPECT_NE(f.action(), 6) << "standing again";
    }
}

// A full pool: no projectile, the pose still recovers its 40 frames.
TEST_F(Char0Test, AFullPoolStillEndsThePose) {
    for (int i = 0; i < 256; ++i) {
        EffectObject* o = obj_alloc_pool8();
        if (o == nullptr) break;
        o->in_use = 1;
    }
    ASSERT_EQ(obj_alloc_pool8(), nullptr);
    FighterRecord& f = f0();
    hot_state().current_fighter = &f;
    char0_special_start(f, 0, 1);
    for (int i = 0; i < 12 && f.step < 2; ++i) char0_special_move();
    EXPECT_EQ(f.step, 2);
    EXPECT_EQ(f.own_projectile.get(), nullptr);
    EXPECT_EQ(f.count(), 40);
}

// The pose: the first draw (200) taken AND 15, or AND 1 on the special
// stage, picks a bit of 0x1082 (one round won) or 0xEF7D (two); set 41
// shows on image 16 × 41 + variant. Slow motion holds it back.
TEST_F(Char0Test, TheVictoryPoseComesFromTheRoundsWonAndTheDraw) {
    struct Case {
        uint8_t rounds_won, special_stage, variant;
    };
    const Case cases[] = {{1, 0, 0}, {2, 0, 1}, {1, 1, 0}, {2, 1, 1}};
    const uint8_t saved_slowmo = slowmo_frames, saved_stage = run_state.special_stage;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rounds " << int(c.rounds_won) << " special " << int(c.special_stage));
        random_state = kRandomStart;
        run_state.special_stage = c.special_stage;
        FighterRecord& f = f0();
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.substep() = 0, f.finished = 0, f.facing = 1, f.facing_wanted = 0, f.rounds_won = c.rounds_won;
        hot_state().current_fighter = &f;
        win_pose_flag = 0;
        slowmo_frames = 3;
        char0_victory();
        slowmo_frames = 0;
        char0_victory();
        EXPECT_EQ(f.finished, 0) << "the first call only waits";
        EXPECT_EQ(win_pose_flag, 0);
        char0_victory();
        EXPECT_EQ(f.finished, 1);
        EXPECT_EQ(win_pose_flag, 1) << "the pose starts";
        EXPECT_EQ(f.substep(), 1);
        EXPECT_EQ(f.facing, 0);
        EXPECT_EQ(f.image, 16 * 41 + c.variant);
    }
    slowmo_frames = saved_slowmo;
    run_state.special_stage = saved_stage;
}

// Every attack check that takes a new press, and every special the commands
// start, counts one attack start; a check without a new press, and the
// computer module's attacks, count none.
TEST_F(Char0Test, ThePadModuleCountsItsAttackStarts) {
    using Start = void (*)(FighterRecord& f);
    const struct {
        const char* what;
        Start start;
        int counted;
    } cases[] = {
        {"standing check", [](FighterRecord& f) { f.buttons = f.buttons_new = kLightPunch; char0_stand_check(); }, 1},
        {"crouching check", [](FighterRecord& f) { f.buttons = f.buttons_new = kHeavyKick; char0_crouch_check(); }, 1},
        {"air check", [](FighterRecord& f) { f.buttons = f.buttons_new = kMediumPunch; char0_air_check(); }, 1},
        {"a held button", [](FighterRecord& f) { f.buttons = f.buttons_prev = kLightPunch; char0_stand_check(); }, 0},
        {"no button", [](FighterRecord&) { char0_stand_check(); char0_crouch_check(); char0_air_check(); }, 0},
        {"the projectile command", [](FighterRecord& f) {
             for (uint16_t stick : {kDown, kDownFwd}) f.pad_rel = stick, char0_input_track();
             f.pad_rel = kFwd, f.buttons_new = kLightPunch;
             char0_input_track();
         }, 1},
        {"the computer's standing attack", [](FighterRecord& f) {
             f.pad_driven = 0, f.action() = 5, f.step = 0, f.attack_kind = 0;
             char0_cpu_normal_attack();
         }, 0},
    };
    const uint16_t kept = round_work.attack_counter;
    for (const auto& c : cases) {
        FighterRecord& f = f0();
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.pad_driven = 1, f.action() = 0, f.step = 0, f.pad_rel = 0;
        f.buttons = f.buttons_prev = f.buttons_new = f.buttons_released = 0;
        hot_state().current_fighter = &f;
        round_work.attack_counter = 7;
        c.start(f);
        EXPECT_EQ(round_work.attack_counter, 7 + c.counted) << c.what;
    }
    round_work.attack_counter = kept;
}

// Row 0 of the table attack (threshold 41, set 32, variants 4 and 5,
// follow-ups 2 and none): near, a connecting hit follows with the rising
// punch; far, nothing follows.
TEST_F(Char0Test, TheComputerTableAttackFollowsAHitWithItsSpecial) {
    struct Case {
        int16_t gap;
        uint8_t variant;
        bool follows;
    };
    const Case cases[] = {{30, 4, true}, {41, 4, true}, {42, 5, false}};
    FighterRecord& f = fighters[1];
    f.pad_driven = 0;
    start_module(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap);
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 5, f.step = 0, f.hit_stop = 0, f.strength = 1;
        f.cpu_special_request = 1, f.attack_button = 3, f.cpu_attack_row = 0, f.gap = c.gap;
        hot_state().current_fighter = &f;
        char0_cpu_normal_attack();
        EXPECT_EQ(f.step, 1);
        EXPECT_EQ(f.image, 16 * 32 + c.variant);
        f.hit_stop = 2;
        char0_cpu_normal_attack();
        char0_cpu_normal_attack();
        EXPECT_EQ(char0_work(f).cpu_hit_landed, 1);
        char0_cpu_normal_attack();
        if (c.follows) {
            EXPECT_EQ(f.attack_button, 2);
            EXPECT_EQ(char0_work(f).special_kind, 2);
            EXPECT_EQ(f.image, 16 * 39 + 1) << "the rising punch of the request's strength";
        } else {
            EXPECT_EQ(f.attack_button, 3);
            EXPECT_EQ(char0_work(f).cpu_hit_landed, 0);
        }
    }
}

TEST_F(Char0Test, TheComputerAttackTableRows) {
    // Rows as typed: gap threshold, set, near and far variants, follow-ups,
    // swing strength, gate.
    const int16_t row0[8] = {41, 32, 4, 5, 2, -1, 2, 0};
    const int16_t row7[8] = {0, 35, 0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(char0_cpu_attack_table[0][i], row0[i]);
        EXPECT_EQ(char0_cpu_attack_table[7][i], row7[i]);
    }
}

}  // namespace
}  // namespace galvo
