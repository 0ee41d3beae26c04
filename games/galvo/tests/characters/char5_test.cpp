// Character 5 through its routines: its modules' words with the attached
// object, the flurry's continue window by strength, the spinning kick's
// rise, hover and drift, the diving kick's bounce by the view, the light
// punch's repeat, the hop kicks, the computer's flurry length and its one
// projectile at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/moves_guard.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

class Char5Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(5, 1);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static Char5Work& work() { return char5_work(f0()); }
    static FighterRecord& fresh(uint8_t pad = 1, int16_t x1 = 500) {
        obj_pools_reset();
        throw_side_bits = 0;
        pair(5, pad);
        fighters[1].set_x_px(x1);
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.buttons = f.buttons_prev = f.buttons_new = f.buttons_released = 0;
        return f;
    }
};

TEST_F(Char5Test, TheModulesFillTheirWordsAndAttachTheirObject) {
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[fighter_table_word::input_track], routine_word(char5_input_track));
    EXPECT_EQ(pad.words[fighter_table_word::air_check], routine_word(char5_air_check));
    EXPECT_NE(pad.words[fighter_table_word::extra], 0u);
    EXPECT_EQ(projectile_routine(6), projectile6_routine);
    const ObjectHead* attached = f0().attached_object.get();
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->in_use, 1);
    EXPECT_EQ(attached->owner.get(), &f0());
    EXPECT_EQ(attached->palette, 18);
    EXPECT_EQ(fighters[1].character, 0);
    // Side 1 pad-driven: palette 3; computer-driven: 24, its palette saved.
    for (uint8_t pad_driven : {uint8_t(1), uint8_t(0)}) {
        FighterRecord& f = fighters[1];
        f.character = 5, f.pad_driven = pad_driven, f.palette = 7, f.palette_saved = 0;
        as(f);
        character_module_init();
        ASSERT_NE(f.attached_object.get(), nullptr);
        EXPECT_EQ(f.attached_object->palette, pad_driven ? 3 : 24);
        EXPECT_EQ(f.palette_saved, pad_driven ? 0 : 7);
    }
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[fighter_table_word::special_move], routine_word(char5_cpu_special));
    EXPECT_EQ(cpu.words[fighter_table_word::cpu_attack_start], routine_word(char5_cpu_attack_start));
    EXPECT_EQ(cpu.words[fighter_table_word::extra], pad.words[fighter_table_word::extra]);
    EXPECT_EQ(cpu_script_data_check(cpu, 5), AiDataError::none);
}

// With the small pool full the init attaches nothing and leaves the word.
TEST_F(Char5Test, AFullSmallPoolAttachesNothing) {
    obj_pools_reset();
    std::vector<SmallRecord*> taken;
    while (SmallRecord* o = obj_alloc_small()) o->in_use = 1, taken.push_back(o);
    FighterRecord& f = as(f0());
    f.attached_object = nullptr;
    character_module_init();
    EXPECT_EQ(f.attached_object.get(), nullptr);
    EXPECT_EQ(fighter_table(0).words[fighter_table_word::input_track], routine_word(char5_input_track));
}

// In the running flurry a kick keeps it going only with more frames of the
// window left than its limit (light 0, medium 3, heavy 6); another
// strength switches the animation at the running frame.
TEST_F(Char5Test, TheFlurryTakesAKickByTheFramesLeft) {
    struct Case {
        uint16_t kick;
        uint8_t left;
        bool taken;
    };
    const Case cases[] = {{0x08, 6, false}, {0x08, 7, true}, {0x20, 3, false}, {0x20, 4, true}, {0x40, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kick " << c.kick << " left " << int(c.left));
        FighterRecord& f = fresh();
        work().special_kind = 1, work().flurry_strength = 0;
        f.action() = 6, f.step = 0;
        int n = 0;
        while (f.step < 2 && n < 20) as(f), char5_special_move(), ++n;
        ASSERT_EQ(int(work().flurry_timer), 14) << "15 at the marked frame, whose step 2 ran at once";
        work().flurry_timer = c.left;
        work().kicks_new = c.kick;
        as(f), char5_special_move();
        const uint8_t s = c.kick == 0x40 ? 0 : c.kick == 0x20 ? 1 : 2;
        if (c.taken) {
            EXPECT_EQ(int(work().flurry_timer), 15);
            EXPECT_EQ(int(work().flurry_strength), s);
            EXPECT_EQ(f.image, 16 * kChar5FlurrySet + s);
        } else {
            EXPECT_EQ(int(work().flurry_timer), c.left - 1);
            EXPECT_EQ(int(work().flurry_strength), 0);
        }
    }
}

// The spinning kick from the ground: it rises at 4 pixels a frame slowed
// by 96, hovers once its rise ends, drifts 3.5 pixels a frame forward, and
// lands standing.
TEST_F(Char5Test, TheSpinningKickRisesHoversAndDrifts) {
    for (uint8_t s : {uint8_t(0), uint8_t(2)}) {
        SCOPED_TRACE(testing::Message() << "strength " << int(s));
        FighterRecord& f = fresh();
        work().special_kind = 0, work().spin_strength = s, work().air_spin = 0;
        f.action() = 6, f.step = 0;
        int n = 0;
        while (f.step < 2 && n < 20) as(f), char5_special_move(), ++n;
        EXPECT_EQ(f.vy, 1024);
        EXPECT_EQ(f.ay, 96);
        EXPECT_EQ(f.vx, 896);
        EXPECT_EQ(int(work().spin_period), char5_spin_first_period[s]);
        int top = 0, hover = 0;
        while (f.step < 5 && n < 400) {
            as(f), char5_special_move(), ++n;
            top = std::max<int>(top, f.y_px());
            if (f.step >= 3 && f.vy == 0) ++hover;
        }
        EXPECT_GT(top, 50);
        EXPECT_GT(hover, char5_spin_hold[s]);
        EXPECT_EQ(int(work().spin_period), 256) << "full speed";
        while (f.action() == 6 && n < 600) as(f), char5_special_move(), ++n;
        EXPECT_EQ(f.action(), 0);
        EXPECT_EQ(f.airborne, 0);
        EXPECT_EQ(f.y_px(), 40);
    }
}

// The diving kick that connected bounces toward the middle of the view
// near its edges, else on in its direction.
TEST_F(Char5Test, TheDivingKickBouncesByTheView) {
    struct Case {
        int16_t x, vx;
        uint8_t facing;
        bool toward_larger;
    };
    const auto at = [](int dx) { return static_cast<int16_t>(camera.x_px() + dx); };
    const Case cases[] = {{at(95), -512, 0, true},  {at(289), 512, 1, false}, {at(200), -512, 1, false},
                          {at(200), 512, 0, true},  {at(200), 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " vx " << c.vx);
        FighterRecord& f = fresh();
        f.set_x_px(c.x), f.set_y_px(100);
        f.facing = c.facing, f.vx = c.vx;
        f.action() = 5, f.attack_kind = 2, f.attack_button = 1, f.step = 0;
        f.hit_stop = 2;
        as(f), char5_normal_attack();
        EXPECT_EQ(int(work().dive_hit), 1);
        as(f), char5_normal_attack();
        as(f), char5_normal_attack();
        EXPECT_EQ(f.action(), 2);
        EXPECT_EQ(f.vx, c.toward_larger ? 1024 : -1024);
        EXPECT_EQ(f.ax, c.toward_larger ? 5 : -5);
        EXPECT_EQ(f.vy, 1536);
    }
}

// The standing light punch repeats on a new light punch at an active
// frame, near or far by gap 21; a crouching attack never repeats.
TEST_F(Char5Test, TheStandingLightPunchRepeatsByGap) {
    struct Case {
        bool crouch;
        int16_t gap;
        int variant;  // after the press; -1: no repeat
    };
    for (const Case& c : {Case{false, 20, 0}, Case{false, 21, 1}, Case{true, 20, -1}}) {
        SCOPED_TRACE(testing::Message() << "crouch " << c.crouch << " gap " << c.gap);
        FighterRecord& f = fresh();
        f.buttons = f.buttons_new = kLP;
        f.gap = 40;
        ASSERT_EQ(c.crouch ? char5_crouch_check() : char5_stand_check(), 1);
        f.buttons = f.buttons_new = 0;
        f.action() = 5, f.step = 0;
        as(f), char5_normal_attack();
        int n = 0;
        while (frame_event(f) == 0 && n < 20) as(f), char5_normal_attack(), ++n;
        f.gap = c.gap;
        const uint16_t counter = round_work.attack_counter;
        f.buttons = f.buttons_new = kLP;
        as(f), char5_normal_attack();
        if (c.variant >= 0) {
            EXPECT_EQ(f.attack_variant, c.variant);
            EXPECT_EQ(round_work.attack_counter, counter + 1);
        } else {
            EXPECT_EQ(round_work.attack_counter, counter);
        }
    }
}

// The hop kicks leave the ground 16 pixels up: the back hop kick away from
// the opponent, the flip kick toward it, landing turned round.
TEST_F(Char5Test, TheHopKicksFlyAndLand) {
    for (uint8_t variant : {uint8_t(3), uint8_t(6)}) {
        SCOPED_TRACE(testing::Message() << "variant " << int(variant));
        FighterRecord& f = fresh();
        f.buttons = f.buttons_new = uint16_t(kMK + (variant == 6 ? kHK - kMK : 0)) | kFwd;
        f.gap = 40;
        ASSERT_EQ(char5_stand_check(), 1);
        ASSERT_EQ(f.attack_variant, variant);
        f.buttons = f.buttons_new = 0;
        f.action() = 5, f.step = 0;
        const int32_t x = f.x;
        int n = 0;
        while (f.action() == 5 && n < 200) as(f), char5_normal_attack(), ++n;
        EXPECT_LT(n, 200);
        EXPECT_EQ(f.y_px(), 40);
        EXPECT_EQ(f.airborne, 0);
        if (variant == 3) {
            EXPECT_LT(f.x, x) << "back";
            EXPECT_EQ(f.facing, 1);
        } else {
            EXPECT_GT(f.x, x) << "forward";
            EXPECT_TRUE(f.facing == 0 || f.action() == 3) << "landed turned round";
        }
    }
}

// The computer's flurry gives its window a start of 15 frames
// (the pad-driven flurry's continue window); it also ends when the round
// is decided.
TEST_F(Char5Test, TheComputersFlurryRunsFifteenFrames) {
    for (bool decided : {false, true}) {
        SCOPED_TRACE(testing::Message() << "decided " << decided);
        FighterRecord& f = fresh(0);
        const int8_t kept = round_work.round_winner;
        round_work.round_winner = decided ? 1 : 0;
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 1, f.strength = 1;
        char5_cpu_normal_attack();
        int n = 0;
        while (f.step == 1 && n < 300) as(f), char5_cpu_normal_attack(), ++n;
        EXPECT_EQ(n, decided ? 1 : 15);
        EXPECT_EQ(f.image, 16 * kChar5FlurrySet + 4) << "the medium finish";
        while (f.action() == 5 && n < 300) as(f), char5_cpu_normal_attack(), ++n;
        EXPECT_NE(f.action(), 5) << "ended";
        round_work.round_winner = kept;
    }
}

// The computer's projectile request with a projectile of its own out ends
// at once: no second one.
TEST_F(Char5Test, TheComputerThrowsNoSecondProjectile) {
    FighterRecord& f = fresh(0);
    f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 2, f.strength = 0;
    int n = 0;
    while (f.action() == 5 && n < 200) as(f), char5_cpu_normal_attack(), ++n;
    EffectObject* first = f.own_projectile.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, 6);
    f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 2;
    as(f), char5_cpu_normal_attack();
    EXPECT_NE(f.action(), 5) << "ended at once";
    int live = 0;
    for (const EffectObject& p : projectile_pool) live += p.in_use;
    EXPECT_EQ(live, 1);
    EXPECT_EQ(f.own_projectile.get(), first);
}

}  // namespace
}  // namespace galvo
