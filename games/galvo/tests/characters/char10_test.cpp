// Character 10: its modules' words; the charge trackers (charge lengths, the
// exact toward, the button window by strength, releases), the button-hold
// trackers and the burst levels, the buffered start; the rushes, the burst,
// the repeating light attacks and the holding throw; the computer's
// attacks, chain attack, burst and jump attack; the victory and its objects.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/tests/characters/moves_guard.h"

namespace galvo {
namespace {

constexpr uint16_t kAway = 0x2000, kToward = 0x8000, kDown = 0x4000, kUp = 0x1000;
constexpr uint16_t kLP = 0x80, kMP = 0x10, kHP = 0x04, kLK = 0x40, kMK = 0x20, kHK = 0x08;
constexpr uint16_t kPunches = 0x94, kKicks = 0x68;
constexpr uint16_t kHoldLeft = 0x8000;

class Char10Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(10, 1);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static Char10Work& work() { return char10_work(f0()); }

    static void stand_fresh() {
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.step = 0, f.substep() = 0, f.attacking = 0;
        f.special_buffer_ok = f.special_taken = 0;
        f.buttons = f.buttons_prev = f.buttons_new = f.buttons_released = 0;
    }
    // One frame of the trackers: the stick (pad_rel), the buttons held, newly
    // pressed and released.
    static void frame(uint16_t stick, uint16_t pressed = 0, uint16_t released = 0, uint16_t held = 0) {
        FighterRecord& f = as(f0());
        f.pad_rel = stick;
        f.buttons = uint16_t(held | pressed);
        f.buttons_new = pressed;
        f.buttons_released = released;
        char10_input_track();
    }
    // A rush's charge: a first frame, away held `frames` frames, then toward.
    static void charge(int frames) {
        frame(0);
        for (int i = 0; i < frames; ++i) frame(kAway);
        frame(kToward);
    }
    static int started() { return f0().action() == 6 ? work().special_kind : -1; }
    static void start_special(int kind, int8_t strength) {
        stand_fresh();
        Char10Work& w = work();
        w.special_kind = int8_t(kind);
        w.rush_strength_punch = w.rush_strength_kick = w.burst_level = strength;
        f0().action() = 6;
    }
    static int run_special(int bound) {
        int n = 0;
        while (f0().action() == 6 && n < bound) as(f0()), char10_special_move(), ++n;
        return n;
    }
    static int count_type(uint8_t type) {
        int n = 0;
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
        return n;
    }
};

TEST_F(Char10Test, TheModulesFillTheirWordsAndTheComputerDataChecks) {
    namespace w = fighter_table_word;
    FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[w::input_track], routine_word(char10_input_track));
    EXPECT_EQ(pad.words[w::stand_check], routine_word(char10_stand_check));
    EXPECT_EQ(pad.words[w::special_move], routine_word(char10_special_move));
    EXPECT_EQ(pad.words[w::victory], routine_word(char10_victory));
    EXPECT_EQ(pad.words[w::body_boxes], pad.words[w::reaction_boxes]);
    std::memset(projectile_routine_table, 0, sizeof projectile_routine_table);
    start_module(f0());
    for (int t = 0; t < kProjectileTypes; ++t) EXPECT_EQ(projectile_routine_table[t], nullptr) << "type " << t;
    // The pad descriptor is 17 words: word 17 keeps what the side held.
    pad.words[w::extra] = 0x1234;
    start_module(f0());
    EXPECT_EQ(pad.words[w::extra], 0x1234u);
    FighterRecord& c = fighters[1];
    c.character = 10, c.pad_driven = 0;
    start_module(c);
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[w::special_move], routine_word(char10_cpu_special));
    EXPECT_EQ(cpu.words[w::normal_attack], routine_word(char10_cpu_normal_attack));
    EXPECT_EQ(cpu.words[w::victory], pad.words[w::victory]);
    EXPECT_EQ(cpu.words[w::extra], routine_word(char10_cpu_init)) << "a filler";
    EXPECT_EQ(cpu.words[w::cpu_attack_start], routine_word(char10_cpu_attack_start));
    EXPECT_EQ(cpu.words[19], routine_word(char10_cpu_rush));
    EXPECT_EQ(cpu.words[w::anim_sets], pad.words[w::anim_sets]);
    for (int word : {w::throw_boxes, w::hold_points, w::body_boxes}) EXPECT_NE(cpu.words[word], pad.words[word]);
    const int8_t kBox[4] = {-32, 53, 32, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table_data<int8_t>(0, w::throw_boxes)[i], kBox[i]);
        EXPECT_EQ(table_data<int8_t>(1, w::throw_boxes)[i], kBox[i]);
    }
    EXPECT_EQ(cpu_script_data_check(cpu, 10), AiDataError::none);
}

// Away held 69 frames does nothing, 70 charge the punch rush; the kick rush
// needs 40; a longer hold keeps the charge.
TEST_F(Char10Test, TheRushesNeedTheirCharge) {
    struct Case {
        int away;
        uint16_t button;
        int kind;  // -1: nothing starts
    };
    const Case cases[] = {{69, kLP, -1}, {70, kLP, 0}, {400, kHP, 0}, {39, kLK, -1}, {40, kLK, 1}, {69, kHK, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "away " << c.away << " button " << c.button);
        stand_fresh();
        const uint16_t counter = round_work.attack_counter;
        charge(c.away);
        frame(kToward, c.button);
        EXPECT_EQ(started(), c.kind);
        if (c.kind < 0) continue;
        const int8_t strength = (c.button & 0xC0) ? 0 : (c.button & 0x30) ? 1 : 2;
        EXPECT_EQ(c.kind == 0 ? work().rush_strength_punch : work().rush_strength_kick, strength);
        EXPECT_EQ(f0().attacking, 1);
        EXPECT_EQ(f0().buffered_special, c.kind);
        EXPECT_EQ(round_work.attack_counter, counter + 1);
        EXPECT_EQ((c.kind == 0 ? work().charge_punch : work().charge_kick).track_stage, 0);
    }
}

// Toward must be exact: down-toward or up-toward never reach the button.
TEST_F(Char10Test, ADiagonalTowardNeverCompletesACharge) {
    for (uint16_t diagonal : {uint16_t(kToward | kDown), uint16_t(kToward | kUp)}) {
        stand_fresh();
        charge(80);
        for (int i = 0; i < 20; ++i) frame(diagonal, i % 2 ? kLP : 0, i % 2 ? 0 : kLP);
        EXPECT_EQ(started(), -1) << "stick " << diagonal;
        EXPECT_EQ(work().charge_punch.track_stage, 1) << "its window ran out";
    }
}

// The button after toward is reached: up to 8 frames after any strength,
// 9 and 10 light or medium, 11 and 12 light only, 13 none. A release
// counts as a press.
TEST_F(Char10Test, TheButtonWindowNarrowsByStrength) {
    struct Case {
        int after;
        uint16_t pressed, released;
        bool starts;
    };
    const Case cases[] = {
        {0, kHP, 0, true},  {8, kHP, 0, true},   {9, kHP, 0, false}, {9, kMP, 0, true},   {10, kMP, 0, true},
        {11, kMP, 0, false}, {11, kLP, 0, true}, {12, kLP, 0, true}, {13, kLP, 0, false}, {5, 0, kHP, true},
        {12, 0, kLP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after " << c.after << " pressed " << c.pressed << " released "
                                        << c.released);
        stand_fresh();
        charge(70);
        if (c.after == 0) {
            frame(kToward, c.pressed, c.released);
        } else {
            frame(kToward);
            for (int i = 1; i < c.after; ++i) frame(kToward);
            frame(kToward, c.pressed, c.released);
        }
        EXPECT_EQ(started(), c.starts ? 0 : -1);
    }
}

// The burst level from the frames three punches (or kicks) were held after
// the first: 120 level 0, 121 level 1, 2400 level 6, 2401 level 7; a
// release before 31 held frames starts nothing.
TEST_F(Char10Test, TheBurstLevelComesFromTheHeldTime) {
    struct Case {
        int held_frames;  // all three held on this many frames, then released
        uint16_t group;
        int level;  // -1: nothing starts
    };
    const Case cases[] = {{121, kPunches, 0}, {122, kPunches, 1}, {2401, kPunches, 6}, {2402, kKicks, 7},
                          {30, kPunches, -1}, {31, kKicks, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held_frames << " group " << c.group);
        stand_fresh();
        for (int i = 0; i < c.held_frames; ++i) frame(0, i == 0 ? c.group : 0, 0, c.group);
        const Char10Press& p = c.group == kPunches ? work().press_punch : work().press_kick;
        if (c.level >= 0) {
            EXPECT_EQ(int(p.held_time), c.held_frames - 1);
        }
        frame(0, 0, c.group, 0);
        EXPECT_EQ(started(), c.level >= 0 ? 2 : -1);
        if (c.level < 0) continue;
        EXPECT_EQ(work().burst_level, c.level);
        EXPECT_EQ(f0().buffered_special, 2);
        EXPECT_EQ(f0().buffered_strength, c.level);
    }
    for (int16_t t : {0, 120, 121, 240, 241, 480, 481, 960, 961, 1440, 1441, 1920, 1921, 2400, 2401, 32767}) {
        static const int16_t kLimits[7] = {120, 240, 480, 960, 1440, 1920, 2400};
        int level = 0;
        while (level < 7 && t > kLimits[level]) ++level;
        EXPECT_EQ(char10_hold_level(t), level) << "held " << t;
    }
}

// A special refused in a hit reaction starts at the reaction's end only in
// the frame it was recognised: the next frame's tracking clears the mark.
TEST_F(Char10Test, ARefusedSpecialStartsOnlyInItsOwnFrame) {
    stand_fresh();
    f0().action() = 7;
    for (int i = 0; i < 40; ++i) frame(0, i == 0 ? kKicks : 0, 0, kKicks);
    frame(0, 0, kKicks);
    ASSERT_EQ(f0().action(), 7);
    EXPECT_EQ(f0().special_taken, 1);
    EXPECT_EQ(f0().buffered_special, 2);
    f0().action() = 0;
    EXPECT_EQ(char10_move_end_check(), 1);
    EXPECT_EQ(started(), 2);
    EXPECT_EQ(work().burst_level, 0);

    stand_fresh();
    f0().action() = 7;
    charge(70);
    frame(kToward, kMK);
    ASSERT_EQ(f0().special_taken, 1);
    frame(0);
    f0().action() = 0;
    EXPECT_EQ(char10_move_end_check(), 0) << "cleared by the next frame's tracking";
}

// The rush runs at 8 pixels a frame for its distance (64, 128, 192), then
// brakes by 160 a frame to a stop; it stops running at once at the screen
// edge or within 81 pixels of the opponent.
TEST_F(Char10Test, TheRushRunsItsDistanceThenBrakes) {
    struct Case {
        int kind;
        int8_t strength;
        int16_t gap;
        int8_t edge;
        int full;  // pixels at full speed
    };
    const Case cases[] = {{0, 0, 300, 0, 64}, {1, 1, 300, 0, 128}, {0, 2, 300, 0, 192},
                          {1, 2, 80, 0, 8},   {0, 1, 81, 0, 128},  {0, 2, 300, 1, 8}};
    // The brake's travel: 1888, 1728, ..., 128 and a last -32, in 8.8.
    constexpr int32_t kBrake = 12 * (1888 + 128) / 2 - 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " strength " << int(c.strength) << " gap " << c.gap);
        pair(10, 1);
        fighters[1].set_x_px(700);  // far ahead: the fighter stands without turning
        start_special(c.kind, c.strength);
        f0().gap = c.gap;
        f0().edge_contact = c.edge;
        const int32_t x0 = f0().x;
        int32_t braking_from = 0;
        int n = 0;
        while (f0().action() == 6 && n < 200) {
            const uint8_t step = f0().step;
            as(f0()), char10_special_move(), ++n;
            if (step == 1 && f0().step == 2) braking_from = f0().x - int32_t(1888 * 256);
        }
        EXPECT_EQ(braking_from - x0, c.full << 16);
        EXPECT_EQ(f0().x - x0, (c.full << 16) + kBrake * 256);
        EXPECT_EQ(f0().action(), 0) << "standing";
        EXPECT_EQ(f0().image / 16, 0) << "the rush animation ended";
    }
}

// The burst: its flagged frame holds six frames, then it runs at the
// level's speed, slowing by 96 a frame, until its animation ends; the pad
// fighter's blow takes its direction.
TEST_F(Char10Test, TheBurstHoldsThenRunsAtItsLevelsSpeed) {
    for (int8_t level : {0, 3, 7}) {
        SCOPED_TRACE(testing::Message() << "level " << int(level));
        pair(10, 1);
        fighters[1].set_x_px(700);
        start_special(2, level);
        f0().connected = 0;
        int held = 0, n = 0;
        while (f0().step < 2 && n < 100) {
            as(f0()), char10_special_move(), ++n;
            if (f0().step == 1 && f0().frame_flags() != 0) ++held;
        }
        EXPECT_EQ(held, 6);
        EXPECT_EQ(f0().image, 16 * 36 + level);
        EXPECT_EQ(f0().vx, 2048 + 256 * level);
        EXPECT_EQ(f0().ax, 96);
        EXPECT_EQ(f0().connected, 1);
        EXPECT_GT(run_special(200), 20);
        EXPECT_EQ(f0().action(), 0);
    }
}

// The standing attacks' variants by button, strength and gap; the medium
// and heavy punches grab a near opponent with a direction held.
TEST_F(Char10Test, TheStandingAttackTakesItsVariantByGap) {
    struct Case {
        uint16_t buttons;
        int16_t gap;
        uint8_t variant;
        uint8_t rapid_ok;
    };
    const Case cases[] = {
        {kLP, 0, 0, 1},   {kMP, 40, 2, 0},  {kMP, 41, 4, 0},  {kHP, 30, 1, 0},  {kHP, 31, 3, 0},
        {kLK, 0, 0, 0},   {kMK, 30, 1, 0},  {kMK, 31, 3, 0},  {kHK, 40, 2, 0},  {kHK, 41, 4, 0},
        {kMP | kHoldLeft, 40, 5, 0}, {kHP | kUp, 30, 6, 0}, {kMP | kHoldLeft, 41, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons << " gap " << c.gap);
        obj_pools_reset();
        throw_side_bits = 0;
        pair(10, 1);
        fighters[1].set_x_px(240);
        stand_fresh();
        FighterRecord& f = f0();
        f.buttons = f.buttons_new = c.buttons;
        f.gap = c.gap;
        EXPECT_EQ(char10_stand_check(), 1);
        EXPECT_EQ(f.attack_kind, 0);
        EXPECT_EQ(f.attack_variant, c.variant);
        EXPECT_EQ(work().rapid_ok, c.rapid_ok);
        EXPECT_EQ(f.thrower, c.variant >= 5 ? 1 : 0);
    }
}

// A light standing punch repeats on a new press of light punch during an
// active frame; a light standing kick never does; a light crouching kick
// does, with down held.
TEST_F(Char10Test, LightAttacksRepeatOnANewPressOfTheirButton) {
    struct Case {
        uint16_t button;
        bool crouch;
        bool repeats;
    };
    const Case cases[] = {{kLP, false, true}, {kLK, false, false}, {kLK, true, true}, {kLP, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " crouch " << c.crouch);
        stand_fresh();
        FighterRecord& f = f0();
        f.buttons = f.buttons_new = c.button;
        EXPECT_EQ(c.crouch ? char10_crouch_check() : char10_stand_check(), 1);
        const uint16_t counter = round_work.attack_counter;
        f.action() = 5, f.step = 0;
        const uint16_t hold = c.crouch ? kDown : 0;
        f.buttons = f.buttons_prev = hold;
        as(f), char10_normal_attack();
        const uint8_t* first = f.anim.get();
        int n = 0;
        while ((f.frame_flags() & 0xFF) == 0 && n < 20) as(f), char10_normal_attack(), ++n;
        ASSERT_NE(f.frame_flags() & 0xFF, 0) << "an active frame";
        fighters[1].last_hit_id = 9;
        f.buttons = uint16_t(hold | c.button);
        as(f), char10_normal_attack();
        EXPECT_EQ(f.anim.get() == first, c.repeats) << "back at the first frame";
        EXPECT_EQ(round_work.attack_counter, counter + (c.repeats ? 1 : 0));
        EXPECT_EQ(fighters[1].last_hit_id, c.repeats ? 0 : 9);
    }
}

// The holding throw squeezes at its event frames and lets go after 300
// frames without an escape; a knock-out ends it at once.
TEST_F(Char10Test, TheHoldingThrowSqueezesAndEndsAfter300Frames) {
    for (int16_t vitality : {int16_t(30000), int16_t(1)}) {
        SCOPED_TRACE(testing::Message() << "vitality " << vitality);
        obj_pools_reset();
        throw_side_bits = 0;
        pair(10, 1);
        fighters[1].set_x_px(240);
        fighters[1].vitality = fighters[1].vitality_seen = vitality;
        stand_fresh();
        FighterRecord& f = f0();
        f.buttons = f.buttons_new = kHP | kHoldLeft;
        f.gap = 20;
        ASSERT_EQ(char10_stand_check(), 1);
        ASSERT_EQ(f.attack_variant, 6);
        f.buttons = f.buttons_new = 0;
        f.action() = 5, f.step = 0;
        as(f), char10_normal_attack();
        EXPECT_EQ(int(work().hold_timer), 300);
        int n = 0;
        while (f.action() == 5 && n < 400) {
            as(f), char10_normal_attack(), ++n;
        }
        if (vitality > 1) {
            EXPECT_EQ(n, 300);
            EXPECT_LT(fighters[1].vitality, vitality) << "squeezed";
            EXPECT_EQ(fighters[1].action(), 7) << "handed to its reaction";
        } else {
            EXPECT_LT(n, 60);
            EXPECT_LT(fighters[1].vitality, 0);
        }
        EXPECT_EQ(f.action(), 0);
    }
}

// The computer's chain attack (index 3): the light jump attack on the
// ground, and on a hit the rush of its row (37 row 0, 38 row 1), unless the
// opponent's vitality is negative.
TEST_F(Char10Test, TheComputersChainAttackFollowsAHitWithARush) {
    struct Case {
        uint8_t row;
        int16_t vitality;
        int rush;  // 0: none
    };
    const Case cases[] = {{0, 100, 37}, {1, 100, 38}, {5, 100, 37}, {1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " vitality " << c.vitality);
        pair(10, 0);
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 3, f.cpu_attack_row = c.row;
        f.gap = 60, f.strength = 1;
        char10_cpu_normal_attack();
        EXPECT_EQ(f.image, 16 * 35 + 0);
        f.hit_stop = 2;
        as(f), char10_cpu_normal_attack();
        as(f), char10_cpu_normal_attack();
        fighters[1].vitality = c.vitality;
        as(f), char10_cpu_normal_attack();
        if (c.rush != 0) {
            EXPECT_EQ(f.image, 16 * c.rush + 1) << "the rush of the request's strength";
            EXPECT_EQ(f.vx, 2048);
        } else {
            EXPECT_EQ(f.attack_button, 3);
            EXPECT_EQ(int(work().chain_window), 0);
        }
    }
}

// The computer's burst takes its level from the request's third operand and
// sets no hit direction; its rush raises dust while braking too.
TEST_F(Char10Test, TheComputersBurstAndRushFollowTheirRequest) {
    pair(10, 0);
    FighterRecord& f = as(f0());
    f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 0, f.cpu_drift = 5;
    f.connected = 0;
    int n = 0;
    while (f.step < 2 && n < 100) as(f), char10_cpu_normal_attack(), ++n;
    EXPECT_EQ(f.image, 16 * 36 + 5);
    EXPECT_EQ(f.vx, 2048 + 256 * 5);
    EXPECT_EQ(f.connected, 0);

    int dust[2] = {};
    for (int pad : {1, 0}) {
        obj_pools_reset();
        pair(10, uint8_t(pad));
        FighterRecord& r = as(f0());
        r.action() = pad ? 6 : 5, r.step = 0, r.gap = 300, r.strength = 0;
        r.cpu_special_request = 2, r.attack_button = 1;
        work().special_kind = 0, work().rush_strength_punch = 0;
        for (int i = 0; i < 40 && (r.step < 2 || r.vx >= 0); ++i) {
            as(r);
            if (pad) {
                char10_special_move();
            } else {
                char10_cpu_normal_attack();
            }
        }
        dust[pad] = count_type(77);
    }
    EXPECT_GT(dust[1], 0);
    EXPECT_GT(dust[0], dust[1]) << "the computer's braking raises more";
}

// The computer's jump attack gives 0 (the routine has no result of its
// own): the airborne action goes on into its air attack.
TEST_F(Char10Test, TheComputersJumpAttackLetsTheJumpGoOn) {
    pair(10, 0);
    FighterRecord& f = as(f0());
    for (uint8_t s : {0, 2}) {
        f.strength = s, f.vx = 256;
        EXPECT_EQ(char10_cpu_attack_start(), 0);
        EXPECT_EQ(f.attack_variant, s + 3);
        EXPECT_EQ(f.image, 16 * 35 + s + 3);
    }
    f.action() = 2, f.step = 1, f.airborne = 1, f.set_y_px(90), f.vy = 0, f.vx = 0;
    f.cpu_air_attack_armed = 1, f.ai_air_reach_low = 100, f.ai_air_reach_high = 100, f.gap = 50;
    f.height_gap = 0, f.ai_air_height_gap = 48, f.strength = 1;
    cpu_air_step();
    EXPECT_EQ(f.step, 4) << "the air attack runs";
    EXPECT_EQ(f.image, 16 * 35 + 1);
}

// The pose: a draw AND 15 picks a bit of 0xEEEF (two rounds won) or 0x1110;
// a clear bit is pose 1. Pose 0 throws up two victory objects, sub-types 1
// then 0, at its first event frame, once.
TEST_F(Char10Test, TheVictoryPoseAndItsObjects) {
    struct Case {
        uint8_t rounds_won, draw, pose;
    };
    const Case cases[] = {{2, 0, 0}, {2, 4, 1}, {1, 4, 0}, {1, 0, 1}, {0, 8, 0}, {0, 12, 0}, {0, 13, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rounds " << int(c.rounds_won) << " draw " << int(c.draw));
        obj_pools_reset();
        pair(10, 1);
        FighterRecord& f = as(f0());
        f.rounds_won = c.rounds_won;
        win_pose_flag = 0;
        random_state = state_drawing(c.draw, 15);
        char10_victory();
        EXPECT_EQ(f.finished, 1);
        EXPECT_EQ(win_pose_flag, 1);
        EXPECT_EQ(work().victory_pose, c.pose);
        for (int i = 0; i < 60; ++i) as(f), char10_victory();
        EXPECT_EQ(f.image, 16 * 39 + c.pose);
        EXPECT_EQ(count_type(58), c.pose == 0 ? 2 : 0);
        if (c.pose != 0) continue;
        EXPECT_EQ(effect_pool[kEffectCount - 1].sub_type, 1) << "sub-type 1 first";
        EXPECT_EQ(effect_pool[kEffectCount - 2].sub_type, 0);
        for (int k = 1; k <= 2; ++k) {
            const EffectObject& o = effect_pool[kEffectCount - k];
            EXPECT_EQ(o.owner.get(), &f);
            EXPECT_EQ(o.x_px(), f.x_px());
            EXPECT_EQ(o.y_px(), f.y_px());
        }
    }
    // A full pool: no object, the pose goes on.
    obj_pools_reset();
    pair(10, 1);
    while (EffectObject* o = obj_alloc()) o->in_use = 1, o->type = 19;
    random_state = state_drawing(8, 15);
    for (int i = 0; i < 60; ++i) as(f0()), char10_victory();
    EXPECT_EQ(count_type(58), 0);
}

// The objects start above the fighter (sub-type 1 27 ahead and rising
// forward, sub-type 0 40 behind, 16 further when the owner faces larger x)
// at height 117 in bank 133 + side, fall to the ground line and stay there;
// one without an owner, or past its run, is freed.
TEST_F(Char10Test, TheVictoryObjectsFlyUpAndFallToTheGround) {
    struct Case {
        uint8_t side, sub_type;
        int dx;
        int16_t vx;
    };
    const Case cases[] = {{0, 1, 27 + 16, 256}, {0, 0, -40 + 16, -256}, {1, 1, 27, 256}, {1, 0, -40, -256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " sub-type " << int(c.sub_type));
        obj_pools_reset();
        fighters[0].facing = 1, fighters[1].facing = 0;
        const FighterRecord& owner = fighters[c.side];
        EffectObject* o = obj_alloc();
        o->in_use = 1, o->type = 58, o->sub_type = c.sub_type, o->owner = &fighters[c.side];
        o->set_x_px(owner.x_px()), o->set_y_px(owner.y_px());
        char10_victory_object(o);
        EXPECT_EQ(o->state, 1);
        EXPECT_EQ(o->x_px(), owner.x_px() + c.dx);
        EXPECT_EQ(o->y_px(), 117);
        EXPECT_EQ(o->vx, c.vx);
        EXPECT_EQ(o->vy, 256);
        EXPECT_EQ(o->ay, 24);
        EXPECT_EQ(o->bank, 133 + c.side);
        EXPECT_EQ(o->palette, c.side == 1 ? 16 : 1);
        int n = 0;
        while (o->sub_state == 0 && n < 200) char10_victory_object(o), ++n;
        EXPECT_EQ(o->y_px(), 40);
        const int32_t x = o->x;
        for (int i = 0; i < 10; ++i) char10_victory_object(o);
        EXPECT_EQ(o->x, x) << "it stays";
        EXPECT_EQ(o->y_px(), 40);
        EXPECT_EQ(o->in_use, 1);
        o->state = 2;
        char10_victory_object(o);
        EXPECT_EQ(o->in_use, 0);
    }
    EffectObject* stray = obj_alloc();
    stray->in_use = 1, stray->type = 58, stray->owner = nullptr;
    char10_victory_object(stray);
    EXPECT_EQ(stray->in_use, 0) << "no owner";
}

}  // namespace
}  // namespace galvo
