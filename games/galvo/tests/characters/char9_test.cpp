// Character 9: its modules' words; the command trackers (patterns, buttons
// and releases, lateness by strength, the own projectile, their order, the
// buffered start); the projectiles, the rising attack and the leap with
// their motion; the throw; the computer's projectiles, chain attack and
// jump attack; the victory pose.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/moves_guard.h"

namespace galvo {
namespace {

constexpr uint16_t kDown = 0x4000, kDownFwd = 0xC000, kFwd = 0x8000, kUpFwd = 0x9000, kDownBack = 0x6000;
constexpr uint16_t kLP = 0x80, kMP = 0x10, kHP = 0x04, kLK = 0x40, kMK = 0x20, kHK = 0x08;
constexpr uint16_t kHoldLeft = 0x8000;

class Char9Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(9, 1);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static Char9Work& work() { return char9_work(f0()); }

    // A fighter standing as before a move, its trackers cleared.
    static void stand_fresh() {
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.step = 0, f.substep() = 0, f.attacking = 0;
        f.special_buffer_ok = f.special_taken = 0;
        f.buffered_special = 7, f.buffered_strength = 7;
        f.own_projectile = nullptr;
    }
    // One frame of the trackers: the stick (pad_rel), the buttons newly
    // pressed and released.
    static void frame(uint16_t stick, uint16_t pressed = 0, uint16_t released = 0) {
        FighterRecord& f = as(f0());
        f.pad_rel = stick;
        f.buttons_new = pressed;
        f.buttons_released = released;
        char9_input_track();
    }
    static int started() { return f0().action() == 6 ? work().special_command : -1; }
    // Runs the special move until the fighter leaves action 6 (at most
    // `bound` frames); the frames it took.
    static int run_special(int bound) {
        int n = 0;
        while (f0().action() == 6 && n < bound) as(f0()), char9_special_move(), ++n;
        return n;
    }
    static void start_special(int command, uint8_t strength) {
        stand_fresh();
        work().special_command = int8_t(command);
        f0().strength = strength;
        f0().action() = 6;
    }
};

TEST_F(Char9Test, TheModulesFillTheirWordsAndTheComputerDataChecks) {
    namespace w = fighter_table_word;
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[w::stand_check], routine_word(char9_stand_check));
    EXPECT_EQ(pad.words[w::input_track], routine_word(char9_input_track));
    EXPECT_EQ(pad.words[w::move_end_check], routine_word(char9_move_end_check));
    EXPECT_EQ(pad.words[w::special_move], routine_word(char9_special_move));
    EXPECT_EQ(pad.words[w::victory], routine_word(char9_victory));
    EXPECT_EQ(pad.words[w::body_boxes], pad.words[w::reaction_boxes]);
    EXPECT_NE(pad.words[w::extra], 0u) << "the projectile's animations";
    EXPECT_EQ(projectile_type_owner(4), 9);
    EXPECT_NE(projectile_routine_table[4], nullptr);
    FighterRecord& c = fighters[1];
    c.character = 9, c.pad_driven = 0;
    start_module(c);
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[w::input_track], routine_word(char9_cpu_init)) << "a filler";
    EXPECT_EQ(cpu.words[w::special_move], routine_word(char9_cpu_special));
    EXPECT_EQ(cpu.words[w::normal_attack], routine_word(char9_cpu_normal_attack));
    EXPECT_EQ(cpu.words[w::victory], pad.words[w::victory]);
    EXPECT_EQ(cpu.words[w::cpu_attack_start], routine_word(char9_cpu_attack_start));
    EXPECT_EQ(cpu.words[19], routine_word(char9_cpu_normal_attack));
    EXPECT_EQ(cpu.words[20], routine_word(char9_cpu_normal_attack));
    EXPECT_EQ(cpu.words[w::anim_sets], pad.words[w::anim_sets]) << "one animation table";
    EXPECT_EQ(cpu.words[w::extra], pad.words[w::extra]);
    // Own copies of the throw boxes, hold points and body boxes, alike.
    for (int word : {w::throw_boxes, w::hold_points, w::body_boxes}) EXPECT_NE(cpu.words[word], pad.words[word]);
    const auto* pad_box = table_data<int8_t>(0, w::throw_boxes);
    const auto* cpu_box = table_data<int8_t>(1, w::throw_boxes);
    const int8_t kBox[4] = {-24, 53, 24, 16};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pad_box[i], kBox[i]);
        EXPECT_EQ(cpu_box[i], kBox[i]);
    }
    EXPECT_EQ(cpu_script_data_check(cpu, 9), AiDataError::none);
}

// Each command by its directions and the button with the last one, pressed
// or released; other directions between two of the pattern wait.
TEST_F(Char9Test, CommandsCompleteByTheirDirectionsAndButtons) {
    struct Case {
        uint16_t sticks[4];
        uint16_t pressed, released;
        int command;  // -1: none starts
        uint8_t strength;
    };
    const Case cases[] = {
        {{kDown, kDownFwd, kFwd}, kLP, 0, 0, 0},
        {{kDown, kDownFwd, kFwd}, kHP, 0, 0, 2},
        {{kFwd, kDown, kDownFwd}, kMP, 0, 1, 1},
        {{kDown, kDownFwd, kFwd}, kLK, 0, 2, 0},
        {{kDown, kFwd, kUpFwd}, kHK, 0, 3, 2},
        {{kDown, kDownFwd, kFwd}, 0, kMP, 0, 1},
        {{kDown, kFwd, kUpFwd}, 0, kLK, 3, 0},
        {{kDown, kDownBack, kDownFwd, kFwd}, kLP, 0, 0, 0},
        {{kDownBack, kDownFwd, kFwd}, kLP, 0, -1, 0},
        {{kDown, kFwd, kUpFwd}, kLP, 0, -1, 0},
        {{kDown, kDownFwd, kFwd}, kLP | kLK, 0, 2, 0},  // the kick tracker runs before the punch one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressed " << c.pressed << " released " << c.released << " command "
                                        << c.command);
        stand_fresh();
        const uint16_t counter = round_work.attack_counter;
        int n = 0;
        while (n < 4 && c.sticks[n] != 0) ++n;
        for (int i = 0; i < n - 1; ++i) frame(c.sticks[i]);
        frame(c.sticks[n - 1], c.pressed, c.released);
        EXPECT_EQ(started(), c.command);
        if (c.command < 0) continue;
        EXPECT_EQ(f0().strength, c.strength);
        EXPECT_EQ(f0().step, 0);
        EXPECT_EQ(f0().attacking, 1);
        EXPECT_EQ(f0().buffered_special, c.command);
        EXPECT_EQ(f0().buffered_strength, c.strength);
        EXPECT_EQ(work().tracker[c.command].armed, 0) << "cleared by the start";
        EXPECT_EQ(round_work.attack_counter, counter + 1);
    }
}

// The button in the button stage by the frames its window has left after
// this frame's count: light needs 1, medium 3, heavy 5; a late one resets.
TEST_F(Char9Test, ALateButtonResetsTheTrackerByItsStrength) {
    struct Case {
        uint16_t button;
        int8_t window;  // before this frame's count
        bool starts;
    };
    const Case cases[] = {{kLP, 2, true}, {kLP, 1, false}, {kMP, 3, false}, {kMP, 4, true},
                          {kHP, 5, false}, {kHP, 6, true}, {kHK, 5, false}, {kMK, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " window " << int(c.window));
        stand_fresh();
        const int command = (c.button & 0x94) ? 0 : 2;
        Char9Tracker& t = work().tracker[command];
        t.track_stage = 2, t.position = 3, t.window_timer = c.window;
        frame(0, c.button);
        EXPECT_EQ(started(), c.starts ? command : -1);
        if (!c.starts) {
            EXPECT_EQ(t.track_stage, 0) << "reset";
            EXPECT_EQ(t.position, 0);
        }
    }
}

// With the own projectile out, commands 0 and 2 wait: a button in the
// button stage is ignored and a later one within the window starts the
// projectile once it has gone; a button with the last direction leaves the
// tracker on the button element, where it only runs out. Commands 1 and 3
// start as ever.
TEST_F(Char9Test, TheOwnProjectileHoldsTheProjectileCommandsOnly) {
    EffectObject* out = obj_alloc_pool8();
    stand_fresh();
    f0().own_projectile = out;
    Char9Tracker& t = work().tracker[0];
    t.track_stage = 2, t.position = 3, t.window_timer = 10;
    frame(0, kLP);
    EXPECT_EQ(started(), -1);
    EXPECT_EQ(t.track_stage, 2) << "not reset";
    EXPECT_EQ(t.window_timer, 9);
    f0().own_projectile = nullptr;
    frame(0, kLP);
    EXPECT_EQ(started(), 0);

    stand_fresh();
    f0().own_projectile = out;
    frame(kDown);
    frame(kDownFwd);
    frame(kFwd, kMP);
    EXPECT_EQ(started(), -1);
    EXPECT_EQ(t.track_stage, 1);
    EXPECT_EQ(t.position, 3) << "on the button element";
    f0().own_projectile = nullptr;
    int frames = 0;
    while (t.track_stage != 0 && frames < 20) frame(0, kMP), ++frames;
    EXPECT_EQ(started(), -1) << "it cannot complete again";
    EXPECT_EQ(t.track_stage, 0);
    EXPECT_LE(frames, 18) << "it resets when its window runs out";

    for (int command : {1, 3}) {
        stand_fresh();
        f0().own_projectile = out;
        if (command == 1) {
            frame(kFwd), frame(kDown), frame(kDownFwd, kHP);
        } else {
            frame(kDown), frame(kFwd), frame(kUpFwd, kHK);
        }
        EXPECT_EQ(started(), command);
    }
}

// The trackers run 1, 3, 2, 0 and stop at the first armed: a frame that
// completes commands 1 and 0 starts command 1, and tracker 0 is not stepped.
TEST_F(Char9Test, OfTwoCommandsInOneFrameTheRisingAttackStarts) {
    stand_fresh();
    frame(kDown);
    frame(kDownFwd);
    frame(kFwd);  // command 0 waits for its punch; command 1 begins
    frame(kDown);
    const Char9Tracker before = work().tracker[0];
    ASSERT_EQ(before.track_stage, 2);
    frame(kDownFwd, kLP);
    EXPECT_EQ(started(), 1);
    EXPECT_EQ(work().tracker[0].window_timer, before.window_timer) << "not stepped";
    EXPECT_EQ(work().tracker[0].track_stage, 2);
}

// A command completed while the gate refuses in a hit reaction is buffered
// and starts when the reaction hands over; a buffered projectile waits for
// the own projectile, a buffered leap does not; without the buffering mark
// of this frame nothing starts.
TEST_F(Char9Test, ACommandRefusedInAHitReactionStartsAtItsEnd) {
    struct Case {
        uint16_t sticks[3];
        uint16_t button;
        bool projectile_out;
        uint8_t buffer_ok;
        int starts;  // the command, -1 none
    };
    const Case cases[] = {
        {{kDown, kFwd, kUpFwd}, kHK, false, 1, 3},
        {{kDown, kFwd, kUpFwd}, kHK, true, 1, 3},
        {{kDown, kDownFwd, kFwd}, kMP, false, 1, 0},
        {{kDown, kDownFwd, kFwd}, kMP, true, 1, -1},
        {{kDown, kFwd, kUpFwd}, kHK, false, 0, -1},
    };
    EffectObject* out = obj_alloc_pool8();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " projectile " << c.projectile_out);
        stand_fresh();
        f0().action() = 7;
        for (uint16_t s : {c.sticks[0], c.sticks[1]}) frame(s);
        frame(c.sticks[2], c.button);
        ASSERT_EQ(f0().action(), 7) << "refused in the reaction";
        const int command = c.button == kHK ? 3 : 0;
        EXPECT_EQ(f0().buffered_special, command);
        EXPECT_EQ(f0().special_taken, 1);
        f0().action() = 0;
        f0().special_buffer_ok = c.buffer_ok;
        f0().own_projectile = c.projectile_out ? out : nullptr;
        EXPECT_EQ(char9_move_end_check(), c.starts >= 0 ? 1 : 0);
        EXPECT_EQ(started(), c.starts);
        if (c.starts >= 0) {
            EXPECT_EQ(f0().strength, c.button == kHK ? 2 : 1);
        }
    }
}

// The throw pose ends in a type-4 projectile: the command number as its
// variant, the strength as its sub-type, the fighter's pixel position; 104
// ahead and 78 up (38 for the low one), 3, 5 or 7 pixels a frame. The pose
// then holds 38 or 43 frames and the fighter stands.
TEST_F(Char9Test, ThePoseLaunchesTheProjectileAndRecovers) {
    for (int command : {0, 2})
        for (uint8_t strength : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "command " << command << " strength " << int(strength));
            obj_pools_reset();
            pair(9, 1);
            fighters[1].set_x_px(700);  // out of the projectile's way
            start_special(command, strength);
            f0().x = (200 << 16) | 0x8000;
            int frames = 0;
            while (f0().own_projectile.get() == nullptr && frames < 40) as(f0()), char9_special_move(), ++frames;
            EffectObject* p = f0().own_projectile.get();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->type, 4);
            EXPECT_EQ(p->sub_type, strength);
            EXPECT_EQ(effect_fields(p).variant, command);
            EXPECT_EQ(p->x, 200 << 16) << "the pixel position";
            const int recovery = command == 0 ? 38 : 43;
            EXPECT_EQ(f0().timer, recovery);
            run(p);
            EXPECT_EQ(p->x_px(), 200 + 104);
            EXPECT_EQ(p->y_px(), 40 + (command == 0 ? 78 : 38));
            EXPECT_EQ(p->image, 920 + 2 * (strength + (command == 0 ? 0 : 3))) << "its animation";
            const int32_t x0 = p->x;
            run(p);
            EXPECT_EQ(p->x - x0, (3 + 2 * strength) * 65536);
            EXPECT_EQ(run_special(100), recovery);
            EXPECT_EQ(f0().action(), 0) << "standing again";
        }
}

TEST_F(Char9Test, AFullPoolStillEndsThePose) {
    while (EffectObject* o = obj_alloc_pool8()) o->in_use = 1;
    start_special(2, 1);
    int frames = 0;
    while (f0().step < 2 && frames < 40) as(f0()), char9_special_move(), ++frames;
    EXPECT_EQ(f0().own_projectile.get(), nullptr);
    EXPECT_EQ(f0().timer, 43);
    EXPECT_EQ(run_special(100), 43);
    EXPECT_EQ(f0().action(), 0);
}

// The rising attack climbs off the ground and travels forward while its
// horizontal speed lasts: 4, 6 or 8 pixels a frame less a half each frame,
// 9, 13 or 17 frames covering 18, 39 or 68 pixels; it lands and stands.
TEST_F(Char9Test, TheRisingAttackTravelsByItsStrength) {
    const int kFrames[3] = {9, 13, 17}, kTravel[3] = {18, 39, 68};
    for (uint8_t s : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "strength " << int(s));
        pair(9, 1);
        start_special(1, s);
        int moving = 0, n = 0;
        int32_t x_rise = 0;
        while (f0().action() == 6 && n < 200) {
            const int32_t x = f0().x;
            const uint8_t sub = f0().substep();
            as(f0()), char9_special_move(), ++n;
            if (sub == 1 && f0().substep() == 1) {
                if (moving == 0) x_rise = x;
                ++moving;
                EXPECT_EQ(f0().airborne, 1);
            }
            if (sub == 1 && f0().substep() == 2) {
                EXPECT_EQ(f0().x - x_rise, kTravel[s] << 16);
            }
        }
        EXPECT_EQ(moving, kFrames[s]);
        EXPECT_EQ(f0().action(), 0) << "landed and standing";
        EXPECT_EQ(f0().airborne, 0);
        EXPECT_EQ(f0().y_px(), 40);
    }
}

// The leap: take-off speed and gravity by strength (8.8: the pad-driven
// strength 0 climbs at 11 pixels a frame less 1.625 each frame), then the
// fall from the top at 1 pixel a frame forward; it lands and stands.
TEST_F(Char9Test, TheLeapClimbsByItsRowAndFallsFromTheTop) {
    const int16_t kRows[3][4] = {{2304, 0, 2816, 416}, {2176, 0, 3072, 416}, {2048, 0, 3328, 416}};
    for (uint8_t s : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "strength " << int(s));
        pair(9, 1);
        start_special(3, s);
        as(f0()), char9_special_move();
        EXPECT_EQ(f0().vx, kRows[s][0]);
        EXPECT_EQ(f0().vy, kRows[s][2]);
        EXPECT_EQ(f0().ay, kRows[s][3]);
        int n = 0;
        while (f0().step < 2 && n < 20) as(f0()), char9_special_move(), ++n;
        EXPECT_EQ(f0().airborne, 1);
        // Each climbing frame takes the gravity off and moves by what is left.
        int16_t vy = kRows[s][2];
        while (f0().step == 2 && n < 200) {
            const int32_t y = f0().y, x = f0().x;
            as(f0()), char9_special_move(), ++n;
            vy = int16_t(vy - kRows[s][3]);
            EXPECT_EQ(f0().y - y, vy * 256);
            EXPECT_EQ(f0().x - x, kRows[s][0] * 256);
        }
        EXPECT_EQ(f0().step, 3) << "past the top";
        EXPECT_EQ(f0().vx, 256);
        EXPECT_EQ(f0().ay, 96);
        EXPECT_EQ(f0().image, 16 * 40 + 3) << "the fall";
        while (f0().action() == 6 && n < 400) as(f0()), char9_special_move(), ++n;
        EXPECT_EQ(f0().action(), 0);
        EXPECT_EQ(f0().y_px(), 40);
    }
}

// A medium or heavy punch with up, right or left held grabs a near
// opponent: variant strength + 2, facing by left, thrown at the frame with
// the event code, then the thrower turns round and stands. A light punch
// never throws; a punch with no direction is plain.
TEST_F(Char9Test, TheThrowGrabsThrowsAndTurnsRound) {
    struct Case {
        uint16_t buttons;
        bool grabs;
        uint8_t variant;
    };
    const Case cases[] = {{kMP | kHoldLeft, true, 3}, {kHP | 0x2000, true, 4}, {kLP | kHoldLeft, false, 0},
                          {kMP, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons);
        obj_pools_reset();
        throw_side_bits = 0;
        pair(9, 1);
        fighters[1].set_x_px(240);
        FighterRecord& f = as(f0());
        f.buttons = f.buttons_new = c.buttons;
        f.gap = 10;
        EXPECT_EQ(char9_stand_check(), 1);
        EXPECT_EQ(f.attack_variant, c.variant);
        EXPECT_EQ(f.thrower, c.grabs ? 1 : 0);
        if (!c.grabs) continue;
        EXPECT_EQ(f.facing, (c.buttons & kHoldLeft) ? 1 : 0);
        const uint8_t facing = f.facing;
        f.buttons = f.buttons_new = 0;
        f.action() = 5, f.step = 0;
        int n = 0;
        while (f.step < 2 && n < 40) as(f), char9_normal_attack(), ++n;
        EXPECT_EQ(fighters[1].action(), 10) << "thrown down";
        // Thrown over: the opponent lands on the side the thrower turns to.
        fighters[1].set_x_px(facing == 1 ? 160 : 240);
        while (f.action() == 5 && n < 80) as(f), char9_normal_attack(), ++n;
        EXPECT_EQ(f.action(), 0);
        EXPECT_EQ(f.facing, facing ^ 1) << "turned round";
        EXPECT_EQ(f.facing_wanted, f.facing);
    }
}

// The computer's projectiles by index: variant 0 or 1, the full position,
// the engine's current projectile, the recovery counted in `count`.
TEST_F(Char9Test, TheComputersProjectilesTakeTheFullPosition) {
    for (uint8_t index : {0, 1}) {
        obj_pools_reset();
        pair(9, 0);
        FighterRecord& f = as(f0());
        f.x = (200 << 16) | 0x4000;
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = index, f.strength = 1;
        int n = 0;
        while (f.own_projectile.get() == nullptr && n < 40) as(f), char9_cpu_normal_attack(), ++n;
        EffectObject* p = f.own_projectile.get();
        ASSERT_NE(p, nullptr) << "index " << int(index);
        EXPECT_EQ(effect_fields(p).variant, index);
        EXPECT_EQ(p->x, (200 << 16) | 0x4000);
        EXPECT_EQ(hot_state().cur_projectile.get(), p);
        EXPECT_EQ(f.count(), index == 0 ? 38 : 43);
    }
}

// The computer's rising attack travels only in its first motion frame
// (4, 6 or 8 pixels), its horizontal slowdown being 8 a frame.
TEST_F(Char9Test, TheComputersRisingAttackTravelsInOneFrame) {
    for (uint8_t s : {0, 1, 2}) {
        pair(9, 0);
        FighterRecord& f = as(f0());
        f.action() = 5, f.step = 0, f.substep() = 0, f.cpu_special_request = 2, f.attack_button = 2, f.strength = s;
        const int32_t x0 = f.x;
        int n = 0;
        while (f.substep() < 2 && n < 40) as(f), char9_cpu_normal_attack(), ++n;
        EXPECT_EQ(f.x - x0, (4 + 2 * s) << 16) << "strength " << int(s);
        EXPECT_EQ(f.airborne, 1);
    }
}

// The computer's leap climbs at 10, 12 or 13 pixels a frame with gravity 1.
TEST_F(Char9Test, TheComputersLeapTakesItsOwnRow) {
    const int16_t kRows[3][4] = {{1152, 0, 2560, 256}, {1536, 0, 3072, 256}, {1792, 0, 3328, 256}};
    for (uint8_t s : {0, 1, 2}) {
        pair(9, 0);
        FighterRecord& f = as(f0());
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 3, f.strength = s;
        char9_cpu_normal_attack();
        EXPECT_EQ(f.vx, kRows[s][0]);
        EXPECT_EQ(f.vy, kRows[s][2]);
        EXPECT_EQ(f.ay, kRows[s][3]);
    }
}

// The chain attack (index 4) is the light standing punch; a hit, once its
// hit stop has run, is followed in the same frame by the low projectile,
// unless the opponent's vitality is negative. Rows past the table's two
// are row 0.
TEST_F(Char9Test, TheChainAttackFollowsAHitWithTheLowProjectile) {
    struct Case {
        uint8_t row;
        int16_t opponent_vitality;
        bool follows;
    };
    const Case cases[] = {{0, 100, true}, {1, 100, true}, {7, 100, true}, {0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " vitality " << c.opponent_vitality);
        obj_pools_reset();
        pair(9, 0);
        FighterRecord& f = as(f0());
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 4, f.cpu_attack_row = c.row;
        f.gap = 30, f.strength = 0;
        char9_cpu_normal_attack();
        EXPECT_EQ(f.image, 16 * 33 + 0) << "the light standing punch";
        f.hit_stop = 3;
        for (int i = 0; i < 3; ++i) as(f), char9_cpu_normal_attack();
        EXPECT_EQ(int(char9_cpu_work(f).chain_window), 1);
        fighters[1].vitality = c.opponent_vitality;
        as(f), char9_cpu_normal_attack();
        if (c.follows) {
            EXPECT_EQ(f.attack_button, 1);
            EXPECT_EQ(f.step, 1);
            EXPECT_EQ(f.image, 16 * 37 + 1) << "the low projectile's pose, this frame";
        } else {
            EXPECT_EQ(f.attack_button, 4);
            EXPECT_EQ(int(char9_cpu_work(f).chain_window), 0);
        }
    }
}

// The computer's standing punch grabs on a throw request (strength not 0):
// throw steps 2 and 3, facing the other way from its direction.
TEST_F(Char9Test, TheComputersThrowRequestGrabs) {
    pair(9, 0);
    fighters[1].set_x_px(240);
    FighterRecord& f = as(f0());
    f.action() = 5, f.step = 0, f.attack_kind = 0, f.attack_button = 0, f.strength = 1;
    f.cpu_throw_request = 1, f.cpu_direction = 1;
    char9_cpu_normal_attack();
    EXPECT_EQ(f.thrower, 1);
    EXPECT_EQ(f.step, 2);
    EXPECT_EQ(f.facing, 0);
    EXPECT_EQ(f.attack_variant, 3);
    int n = 0;
    while (f.step == 2 && n < 40) as(f), char9_cpu_normal_attack(), ++n;
    EXPECT_EQ(fighters[1].action(), 10);
}

// The computer's jump attack: variant strength, plus 3 while moving
// sideways, set 36; the result is 1.
TEST_F(Char9Test, TheComputersJumpAttackStartsSet36) {
    pair(9, 0);
    FighterRecord& f = as(f0());
    for (int16_t vx : {0, 256}) {
        f.strength = 2, f.vx = vx;
        EXPECT_EQ(char9_cpu_attack_start(), 1);
        EXPECT_EQ(f.attack_variant, vx != 0 ? 5 : 2);
        EXPECT_EQ(f.image, 16 * 36 + f.attack_variant);
    }
}

// The pose: a draw AND 31 picks a bit of 0x2210 (no round won) or 0xF77B;
// draws of 16 and more pick pose 0. Slow motion holds it back; the first
// call only waits.
TEST_F(Char9Test, TheVictoryPoseComesFromTheRoundsWonAndTheDraw) {
    struct Case {
        uint8_t rounds_won, draw, pose;
    };
    const Case cases[] = {{0, 4, 1}, {0, 0, 0}, {0, 13, 1}, {1, 0, 1}, {1, 2, 0}, {2, 15, 1}, {2, 16, 0}, {1, 27, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rounds " << int(c.rounds_won) << " draw " << int(c.draw));
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.substep() = 0, f.finished = 0, f.facing = 1, f.facing_wanted = 0, f.rounds_won = c.rounds_won;
        win_pose_flag = 0;
        slowmo_frames = 2;
        char9_victory();
        slowmo_frames = 0;
        char9_victory();
        EXPECT_EQ(f.finished, 0) << "the first call only waits";
        random_state = state_drawing(c.draw, 31);
        char9_victory();
        EXPECT_EQ(f.finished, 1);
        EXPECT_EQ(win_pose_flag, 1);
        EXPECT_EQ(f.substep(), 1);
        EXPECT_EQ(f.facing, 0);
        EXPECT_EQ(f.image, 16 * 32 + c.pose);
    }
}

}  // namespace
}  // namespace galvo
