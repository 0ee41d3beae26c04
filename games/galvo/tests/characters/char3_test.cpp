// Character 3: its modules' words and throw boxes; both charges completed
// in one frame; the own projectile (and, through the round step, no second
// one while it flies); the standing attacks by gap and direction; the air
// throws' height; the hop kick and the leaping attack; the computer's chain
// attack by its rows; the victory's ending act against character 8, with
// and without free objects.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/char3/char3_moves.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/moves_guard.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

class Char3Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(3, 1);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static Char3Work& work() { return char3_work(f0()); }

    static void stand_fresh() {
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.step = 0, f.substep() = 0, f.attacking = 0, f.airborne = 0;
        f.special_buffer_ok = f.special_taken = 0;
        f.buffered_special = 7, f.buffered_strength = 7;
        f.own_projectile = nullptr;
        f.set_y_px(40);
        f.vx = f.vy = 0;
    }
    // Both recognisers at their button step with all levels left.
    static void both_waiting(bool back, bool down) {
        if (back) work().back_step = 4, work().back_level_timer = 8, work().back_levels = 3;
        if (down) work().down_step = 4, work().down_level_timer = 8, work().down_levels = 3;
    }
    static void frame(uint16_t pad_rel, uint16_t pressed) {
        FighterRecord& f = as(f0());
        f.pad_rel = pad_rel;
        f.buttons_new = pressed;
        f.buttons_released = 0;
        char3_input_track();
    }
    static int started() { return f0().action() == 6 ? work().special_kind : -1; }
};

TEST_F(Char3Test, TheModulesFillTheirWordsAndTheComputerDataChecks) {
    namespace w = fighter_table_word;
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[w::init], routine_word(char3_pad_init));
    EXPECT_EQ(pad.words[w::stand_check], routine_word(char3_stand_check));
    EXPECT_EQ(pad.words[w::input_track], routine_word(char3_input_track));
    EXPECT_EQ(pad.words[w::move_end_check], routine_word(char3_move_end_check));
    EXPECT_EQ(pad.words[w::special_move], routine_word(char3_special_move));
    EXPECT_EQ(pad.words[w::victory], routine_word(char3_victory));
    EXPECT_NE(pad.words[w::extra], 0u);
    EXPECT_EQ(projectile_type_owner(3), 3);
    EXPECT_NE(projectile_routine_table[3], nullptr);
    FighterRecord& c = fighters[1];
    c.character = 3, c.pad_driven = 0;
    start_module(c);
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[w::input_track], routine_word(char3_cpu_init)) << "a filler";
    EXPECT_EQ(cpu.words[w::special_move], routine_word(char3_cpu_special));
    EXPECT_EQ(cpu.words[w::normal_attack], routine_word(char3_cpu_normal_attack));
    EXPECT_EQ(cpu.words[w::victory], pad.words[w::victory]);
    EXPECT_EQ(cpu.words[w::cpu_attack_start], routine_word(char3_cpu_attack_start));
    EXPECT_EQ(cpu.words[w::anim_sets], pad.words[w::anim_sets]);
    for (int word : {w::throw_boxes, w::hold_points, w::body_boxes}) EXPECT_NE(cpu.words[word], pad.words[word]);
    const int8_t kBoxes[16] = {-24, 53, 24, 16, -24, 53, 24, 16, -32, 72, 22, 16, -32, 40, 22, 16};
    for (int side : {0, 1}) {
        const auto* box = table_data<int8_t>(uint8_t(side), w::throw_boxes);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(box[i], kBoxes[i]) << "side " << side << " byte " << i;
    }
    EXPECT_EQ(cpu_script_data_check(cpu, 3), AiDataError::none);
}

// Both charges completed in one frame: the projectile starts, the leaping
// attack is refused by the gate (a special runs); with the projectile out
// the back charge neither starts nor buffers while the down charge starts
// the leaping attack.
TEST_F(Char3Test, BothChargesInOneFrameAndTheOwnProjectile) {
    stand_fresh();
    both_waiting(true, true);
    frame(0x8000, uint16_t(kHP | kLK));
    EXPECT_EQ(started(), 0);
    EXPECT_EQ(work().projectile_strength, 2);
    stand_fresh();
    f0().own_projectile = &projectile_pool[7];  // only named, never run
    both_waiting(true, false);
    frame(0x8000, kLP);
    EXPECT_EQ(started(), -1);
    EXPECT_EQ(f0().buffered_special, 7) << "not buffered";
    both_waiting(false, true);
    frame(0x1000, kMK);
    EXPECT_EQ(started(), 1);
    EXPECT_EQ(work().leap_strength, 1);
    f0().own_projectile = nullptr;
}

// The standing attacks' variants by the gap and a held direction (up,
// left or right); the crouching heavy kick plays no sound at its start.
TEST_F(Char3Test, TheStandingAttacksChooseByGapAndDirection) {
    struct Case {
        uint8_t button, strength;
        int16_t gap;
        bool direction;
        uint8_t variant;
    };
    // Far from the opponent (no throw): the direction gives the hop kick and
    // the heavy kick's variant 6 within 70 pixels.
    const Case cases[] = {
        {0, 0, 10, false, 0}, {0, 1, 39, false, 2}, {0, 1, 40, false, 3}, {0, 2, 60, false, 4},
        {0, 2, 61, false, 5}, {0, 1, 90, true, 3},  {1, 1, 37, false, 1}, {1, 1, 38, false, 2},
        {1, 1, 90, true, 5},  {1, 2, 70, true, 6},  {1, 2, 71, true, 4},  {1, 2, 39, false, 3},
    };
    FighterRecord& f = as(f0());
    fighters[1].set_x_px(400);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << int(c.button) << " strength " << int(c.strength) << " gap "
                                        << c.gap);
        f.attack_button = c.button, f.strength = c.strength, f.gap = c.gap;
        EXPECT_EQ(char3_stand_choice(f, c.direction).variant, c.variant);
    }
    f.attack_button = 1, f.strength = 2;
    EXPECT_EQ(char3_crouch_choice(f).swing, -1);
    EXPECT_EQ(char3_crouch_choice(f).variant, 2);
}

// The air throw test: 48 pixels above the ground falling, 32 rising.
TEST_F(Char3Test, TheAirThrowsNeedTheirHeight) {
    struct Case {
        int16_t y, vy;
        bool passes;
    };
    const Case cases[] = {{88, -1, true}, {87, -1, false}, {72, 1, true}, {71, 1, false}, {72, 0, true}};
    FighterRecord& f = as(f0());
    for (const Case& c : cases) {
        f.set_y_px(c.y), f.vy = c.vy;
        EXPECT_EQ(char3_air_throw_height(f), c.passes) << "y " << c.y << " vy " << c.vy;
    }
    f.set_y_px(40), f.vy = 0;
}

// The leaping attack rises 1.5 pixels a frame forward, lands with its
// sound and stands; the hop kick lands, waits its 7 frames and stands.
TEST_F(Char3Test, TheLeapAndTheHopKickLandAndStand) {
    stand_fresh();
    FighterRecord& f = f0();
    fighters[1].set_x_px(600);
    f.x = 100 << 16;
    char3_special_start(f, 1, 0);
    int n = 0, airborne = 0;
    for (; f.action() == 6 && n < 200; ++n) {
        const bool moving = f.step == 2;
        as(f), char3_special_move();
        airborne += moving;
    }
    EXPECT_LT(n, 200);
    EXPECT_EQ(f.action(), 0);
    EXPECT_EQ(f.y_px(), 40);
    EXPECT_GT(airborne, 20);
    EXPECT_EQ(f.x_px() - 100, (384 * airborne) >> 8) << "1.5 pixels a frame in the air";
    stand_fresh();
    f.action() = 5, f.attack_kind = 0, f.attack_button = 1, f.attack_variant = 5, f.step = 0;
    for (n = 0; f.action() == 5 && f.step != 2 && n < 200; ++n) as(f), char3_normal_attack();
    ASSERT_EQ(f.step, 2) << "landed";
    EXPECT_EQ(f.count(), 7);
    EXPECT_EQ(f.attacking, 0);
    for (n = 0; f.action() == 5 && n < 20; ++n) as(f), char3_normal_attack();
    EXPECT_EQ(n, 7);
    EXPECT_EQ(f.action(), 0);
}

// The computer's chain attack: row 0 near (61 pixels) follows a connecting
// hit with the projectile in the same frame; from farther, or against an
// opponent knocked out by it, nothing follows; a row past the table is row 0.
TEST_F(Char3Test, TheComputersChainAttackFollowsByItsRow) {
    struct Case {
        uint8_t row;
        int16_t gap;
        int16_t opponent_vitality;
        uint8_t set, variant;
        bool follows;
    };
    const Case cases[] = {{0, 61, 100, 32, 4, true},  {0, 62, 100, 32, 5, false}, {0, 20, -1, 32, 4, false},
                          {1, 90, 100, 34, 1, true},  {5, 30, 100, 32, 4, true}};
    FighterRecord& f = fighters[1];
    f.pad_driven = 0;
    start_module(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " gap " << c.gap);
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 5, f.step = 0, f.substep() = 0, f.hit_stop = 0, f.strength = 1, f.own_projectile = nullptr;
        f.cpu_special_request = 1, f.attack_button = 2, f.cpu_attack_row = c.row, f.gap = c.gap;
        fighters[0].vitality = c.opponent_vitality;
        hot_state().current_fighter = &f;
        char3_cpu_normal_attack();
        EXPECT_EQ(f.image, 16 * c.set + c.variant);
        f.hit_stop = 2;
        char3_cpu_normal_attack();
        char3_cpu_normal_attack();
        EXPECT_EQ(char3_cpu_work(f).chain_window, 1);
        char3_cpu_normal_attack();
        if (c.follows) {
            EXPECT_EQ(f.attack_button, 0) << "the projectile";
            EXPECT_EQ(f.image, 16 * 38 + 1) << "its throw pose, of the request's strength";
        } else {
            EXPECT_EQ(f.attack_button, 2);
            EXPECT_EQ(char3_cpu_work(f).chain_window, 0);
        }
    }
    fighters[0].vitality = 144;
}

// The match won at the run's last stage against the computer's character
// 8: no pose; in the ending's phase the fighter walks up to the opponent
// (864/256 pixels a frame) and within 32 pixels the three ending objects
// appear, the fighter 6 pixels lower in its ending move. Without free
// records no object appears; the walk ends and the move shows all the same.
TEST_F(Char3Test, TheVictoryEndingActAgainstCharacter8) {
    const uint8_t kept_last = run_last_stage;
    const int8_t kept_signal = flow_signal;
    const uint8_t kept_hold[2] = {camera.hold, bg2_scroll.hold};
    run_last_stage = 1;
    flow_signal = 2;
    FighterRecord& o = fighters[1];
    o.character = 8, o.pad_driven = 0;
    for (bool pool_full : {false, true}) {
        SCOPED_TRACE(pool_full ? "pool full" : "records free");
        for (EffectObject& e : effect_pool) e = EffectObject{};
        if (pool_full)
            for (EffectObject& e : effect_pool) e.in_use = 1;
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.set_x_px(100), o.set_x_px(300), f.set_y_px(40);
        f.substep() = 0, f.finished = 0, f.rounds_won = 2;
        char3_victory();
        EXPECT_EQ(f.substep(), 2) << "no pose";
        EXPECT_EQ(f.finished, 1);
        int n = 0;
        for (; work().ending_step != 2 && n < 200; ++n) as(f), char3_victory();
        ASSERT_LT(n, 200);
        EXPECT_EQ(camera.hold, 1);
        EXPECT_EQ(bg2_scroll.hold, 1);
        EXPECT_EQ(f.facing, 1) << "toward the opponent";
        EXPECT_LE(300 - f.x_px(), 32);
        EXPECT_GE(300 - f.x_px(), 28) << "stopped at its first frame within 32 pixels (3.375 a frame)";
        EXPECT_EQ(f.y_px(), 40 - 6);
        EXPECT_EQ(f.image, 16 * 44);
        int found[3] = {0, 0, 0};
        for (const EffectObject& e : effect_pool) {
            if (!e.in_use || e.type != 37) continue;
            const int k = e.sub_type == 13 ? 0 : e.sub_type == 11 ? 1 : e.sub_type == 12 ? 2 : -1;
            if (k < 0) continue;
            ++found[k];
            EXPECT_EQ(e.owner.get(), k == 0 ? &o : &f) << "object " << k;
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(found[k], pool_full ? 0 : 1) << "object " << k;
        const int16_t x = f.x_px();
        as(f), char3_victory();
        EXPECT_EQ(f.x_px(), x) << "nothing more";
    }
    for (EffectObject& e : effect_pool) e = EffectObject{};
    o.character = 0, o.pad_driven = 1;
    run_last_stage = kept_last;
    flow_signal = kept_signal;
    camera.hold = kept_hold[0], bg2_scroll.hold = kept_hold[1];
}

// Through the round step: a projectile thrown, the charge held again while
// it flies and completed: nothing starts, one projectile stays out.
class Char3BoutTest : public BoutTest {};

TEST_F(Char3BoutTest, NoSecondProjectileWhileOneIsOut) {
    round_begin(1, 1, 0x4321, 3, 0);
    fighters[1].set_x_px(460);
    fight_frame();
    auto play = [](const Script& s, bool expect_none) {
        script_play(s, [expect_none] {
            if (expect_none) {
                EXPECT_NE(fighters[0].action(), 6);
            }
            return true;
        });
    };
    play(charge(kBack, 61, kFwd, 0, kLP), false);
    int n = 0;
    while (fighters[0].own_projectile.get() == nullptr && n < 40) one_pass(), ++n;
    ASSERT_NE(fighters[0].own_projectile.get(), nullptr) << "thrown";
    // The charge held again while the throw pose and its recovery run.
    play({{kBack, 61}}, false);
    ASSERT_EQ(fighters[0].action(), 0) << "standing again";
    play({{kFwd, 1}, {kFwd | kLP, 1}}, true);
    ASSERT_NE(fighters[0].own_projectile.get(), nullptr) << "still out";
    int live = 0;
    for (const EffectObject& p : projectile_pool) live += p.in_use && p.type == 3;
    EXPECT_EQ(live, 1);
}

}  // namespace
}  // namespace galvo
