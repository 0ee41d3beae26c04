// Character 6 through its routines: its modules' words, the holds' frames
// by kind, the close throws and holds the checks choose by gap and
// direction, the spins' drift, the buffered spin that a kick pair does not
// overwrite, the computer's command throw toward larger x, its table
// attack's follow-up, and the victory's ending part with its guards.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/char6/char6_moves.h"
#include "games/galvo/engine/cpu/characters/char6_cpu_data.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/tests/characters/moves_guard.h"
#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

class Char6Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(6, 1);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static Char6Work& work() { return char6_work(f0()); }

    // Fighter 0 standing with a clear work area and pad, the opponent `dx`
    // in front of it.
    static FighterRecord& fresh(int16_t dx, uint8_t pad = 1) {
        obj_pools_reset();
        throw_side_bits = 0;
        pair(6, pad);
        fighters[1].set_x_px(200 + dx);
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.buttons = f.buttons_prev = f.buttons_new = f.buttons_released = 0;
        return f;
    }
    // The attack bodies until the fighter leaves action 5; the frames run.
    static int run_attack(int bound, void (*body)()) {
        int n = 0;
        while (f0().action() == 5 && n < bound) as(f0()), body(), ++n;
        return n;
    }
};

TEST_F(Char6Test, TheModulesFillTheirWordsAndTheComputerDataChecks) {
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[fighter_table_word::input_track], routine_word(char6_input_track));
    EXPECT_EQ(pad.words[fighter_table_word::move_end_check], routine_word(char6_move_end_check));
    EXPECT_EQ(pad.words[fighter_table_word::victory], routine_word(char6_victory));
    pair(6, 0);
    const FighterTable& cpu = fighter_table(0);
    EXPECT_EQ(cpu.words[fighter_table_word::stand_check], routine_word(char6_cpu_init));
    EXPECT_EQ(cpu.words[fighter_table_word::special_move], routine_word(char6_cpu_special));
    EXPECT_EQ(cpu.words[fighter_table_word::normal_attack], routine_word(char6_cpu_normal_attack));
    EXPECT_EQ(cpu.words[fighter_table_word::cpu_attack_start], routine_word(char6_cpu_attack_start));
    EXPECT_EQ(cpu.words[fighter_table_word::cpu_attack_start + 1], routine_word(char6_cpu_stand_attack));
    EXPECT_EQ(cpu.words[fighter_table_word::extra], routine_word(char6_cpu_init)) << "word 17, a filler";
    EXPECT_EQ(cpu_script_data_check(cpu, 6), AiDataError::none);
}

// The checks' close throws and holds: by the gap, a direction held for the
// standing punches and kicks, none needed crouching; a failed throw box
// tries the hold's next (pad) and is a plain attack otherwise.
TEST_F(Char6Test, TheChecksChooseThrowsAndHoldsByGapAndDirection) {
    struct Case {
        const char* what;
        bool crouch;
        uint16_t buttons;
        int16_t dx, gap;
        int variant, hold_kind;  // hold_kind -1: no hold
        bool thrown;
    };
    const Case cases[] = {
        {"standing medium punch near, toward held: the slam", false, kMP | kFwd, 60, 30, 4, -1, true},
        {"standing medium punch 50 away: the hold of kind 0", false, kMP | kFwd, 60, 50, 5, 0, true},
        {"standing medium punch with down only: no throw", false, kMP | kDown, 60, 30, 2, -1, false},
        {"standing heavy punch near: the turn-around throw", false, kHP | kBack, 60, 30, 6, -1, true},
        {"standing heavy punch 50 away: the hold of kind 1", false, kHP | kUp, 60, 50, 7, 1, true},
        {"standing medium kick within 48: the kick throw", false, kMK | kFwd, 60, 48, 6, -1, true},
        {"standing heavy kick 49 away: plain, far", false, kHK | kFwd, 60, 49, 5, -1, false},
        {"standing heavy kick out of reach: plain", false, kHK | kFwd, 200, 57, 4, -1, false},
        {"crouching medium punch near, no direction: low throw A", true, kMP, 60, 30, 3, -1, true},
        {"crouching heavy punch 50 away: the hold of kind 3", true, kHP, 60, 50, 6, 3, true},
        {"crouching medium punch far: plain", true, kMP, 200, 60, 1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FighterRecord& f = fresh(c.dx);
        f.buttons = f.buttons_new = c.buttons;
        f.gap = c.gap;
        ASSERT_EQ(c.crouch ? char6_crouch_check() : char6_stand_check(), 1);
        EXPECT_EQ(f.attack_variant, c.variant);
        EXPECT_EQ(f.attack_kind, c.crouch ? 1 : 0);
        EXPECT_EQ(f.thrower, c.thrown ? 1 : 0);
        if (c.hold_kind >= 0) {
            EXPECT_EQ(int(work().hold_kind), c.hold_kind);
        }
    }
}

// With nobody mashing, a hold ends after its frames: 180, or 150 for kind
// 1; the opponent is let go and the holder stands or crouches.
TEST_F(Char6Test, AHoldLastsAtMost180FramesOr150ForKindOne) {
    struct Case {
        bool crouch;
        uint16_t buttons;
        int kind, frames;
    };
    const Case cases[] = {{false, kMP | kFwd, 0, 180}, {false, kHP | kFwd, 1, 150}, {true, kMP, 2, 180},
                          {true, kHP, 3, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        FighterRecord& f = fresh(60);
        fighters[1].vitality = fighters[1].vitality_seen = 30000;
        f.buttons = f.buttons_new = c.buttons;
        f.gap = 50;
        ASSERT_EQ(c.crouch ? char6_crouch_check() : char6_stand_check(), 1);
        ASSERT_EQ(int(work().hold_kind), c.kind);
        f.buttons = f.buttons_new = 0;
        f.action() = 5, f.step = 0;
        as(f), char6_normal_attack();
        EXPECT_EQ(int(work().hold_timer), c.frames);
        const int n = run_attack(400, char6_normal_attack);
        EXPECT_LE(n, c.frames);
        EXPECT_GT(n, 1);
        EXPECT_LT(fighters[1].vitality, 30000) << "squeezed";
        EXPECT_EQ(f.thrower, 0) << "let go";
        EXPECT_LE(f.action(), 1);
    }
}

// A spin drifts 1.25 (long) or 0.5625 (short) pixels a frame by the held
// side, none with both held; it runs 60 or 47 frames after its start.
TEST_F(Char6Test, TheSpinsDriftByTheHeldSide) {
    struct Case {
        uint8_t kind;
        uint16_t held;
        int32_t per_frame;
        int frames;
    };
    const Case cases[] = {{1, kFwd, 0x14000, 60}, {1, kBack, -0x14000, 60}, {2, kFwd, 0x9000, 47},
                          {1, kFwd | kBack, 0, 60}, {2, 0, 0, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " held " << c.held);
        FighterRecord& f = fresh(300);
        work().special_kind = c.kind;
        f.action() = 6, f.step = 0;
        as(f), char6_special_move();
        f.buttons = c.held;
        const int32_t x = f.x;
        int32_t before_end = f.x;
        int n = 0;
        while (f.action() == 6 && n < 100) before_end = f.x, as(f), char6_special_move(), ++n;
        EXPECT_EQ(n, c.frames);
        // Every frame but the last, which hands over to standing.
        EXPECT_EQ(before_end - x, c.per_frame * (c.frames - 1));
    }
}

// Two punches and two kicks in one frame while the gate refuses, with the
// buffer open: the long spin stays buffered.
TEST_F(Char6Test, AKickPairDoesNotOverwriteABufferedPunchPair) {
    FighterRecord& f = fresh(300);
    f.action() = 7;  // a hit reaction: the gate refuses and opens the buffer
    f.buttons = f.buttons_new = kLP | kMP | kLK | kMK;
    char6_input_track();
    EXPECT_EQ(f.buffered_special, 1);
    EXPECT_EQ(f.special_taken, 1);
    EXPECT_EQ(f.action(), 7);
    f.action() = 0;
    EXPECT_EQ(char6_move_end_check(), 1);
    EXPECT_EQ(int(work().special_kind), 1);
    EXPECT_EQ(f.action(), 6);
}

// The computer's command throw keeps the direction the round started with
// (toward larger x), whichever way the fighter faces; it lands and hands
// the opponent its knock-down.
TEST_F(Char6Test, TheComputersCommandThrowGoesTowardLargerX) {
    for (uint8_t facing : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(testing::Message() << "facing " << int(facing));
        FighterRecord& f = fresh(facing == 1 ? 60 : -60, 0);
        f.facing = f.facing_wanted = facing;
        fighters[1].facing = uint8_t(facing ^ 1);
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 1, f.strength = 2;
        char6_cpu_normal_attack();
        ASSERT_EQ(f.step, 1) << "caught";
        ASSERT_EQ(f.thrower, 1);
        int n = 0;
        while (f.step < 2 && n < 50) as(f), char6_cpu_normal_attack(), ++n;
        EXPECT_EQ(f.vx, 256);
        const int32_t x = f.x;
        while (f.step < 4 && n < 200) as(f), char6_cpu_normal_attack(), ++n;
        EXPECT_GT(f.x, x);
        while (f.action() == 5 && n < 400) as(f), char6_cpu_normal_attack(), ++n;
        EXPECT_NE(f.action(), 5) << "ended";
        EXPECT_EQ(int(work().throw_strength), 2);
        EXPECT_LT(fighters[1].vitality, 144) << "thrown";
    }
}

// The table attack of row 0 follows a connecting hit with the long spin
// only from near (gap at most 40); row 1 from anywhere; none on a knocked
// out opponent.
TEST_F(Char6Test, TheTableAttackFollowsAHitByItsRow) {
    struct Case {
        uint8_t row;
        int16_t gap, vitality;
        bool follows;
    };
    const Case cases[] = {{0, 40, 100, true}, {0, 41, 100, false}, {1, 90, 100, true}, {1, 30, -1, false},
                          {7, 30, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " gap " << c.gap);
        FighterRecord& f = fresh(300, 0);
        f.action() = 5, f.step = 0, f.cpu_special_request = 2, f.attack_button = 2, f.cpu_attack_row = c.row;
        f.gap = c.gap;
        char6_cpu_normal_attack();
        f.hit_stop = 2;
        as(f), char6_cpu_normal_attack();
        as(f), char6_cpu_normal_attack();
        EXPECT_EQ(int(work().cpu_hit_landed), 1) << "the hit stop ran out";
        fighters[1].vitality = c.vitality;
        as(f), char6_cpu_normal_attack();
        if (c.follows) {
            EXPECT_EQ(f.attack_button, 0);
            EXPECT_EQ(f.image, 16 * 32 + kChar6LongSpinVariant) << "the long spin at once";
        } else {
            EXPECT_EQ(f.attack_button, 2);
            EXPECT_EQ(int(work().cpu_hit_landed), 0);
        }
    }
}

// The ending part of the victory after the run's last match: 45 frames
// after the ending's signal an ending object stands 128 pixels to the
// side with more room; the walk waits for the word its named record gets,
// or, with no record named, goes on with the signal; a full pool takes the
// step again the next frame.
TEST_F(Char6Test, TheVictorysEndingWaitsForItsObjectAndItsWord) {
    enum Owner { kNone, kUnset, kSet };
    struct Case {
        const char* what;
        int16_t x;
        Owner owner;
        bool full_pool;
    };
    const Case cases[] = {
        {"no record named: the signal ends the wait", 100, kNone, false},
        {"a record whose word is not set yet", 300, kUnset, false},
        {"a record whose word is set", 100, kSet, false},
        {"a full pool, then room", 100, kNone, true},
    };
    const uint8_t kept_last = run_last_stage;
    const int8_t kept_signal = flow_signal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FighterRecord& f = fresh(300);
        f.set_x_px(c.x);
        f.rounds_won = 2;
        run_last_stage = 1;
        flow_signal = 0;
        f.action() = 8, f.substep() = 0;
        int n = 0;
        while (f.substep() < 2 && n < 200) as(f), char6_victory(), ++n;
        ASSERT_EQ(f.substep(), 2) << "the ending began";
        for (int k = 0; k < 60; ++k) as(f), char6_victory();
        EXPECT_EQ(int(work().ending_step), 0) << "waits for the signal";
        flow_signal = 2;
        for (int k = 0; k < 45; ++k) as(f), char6_victory();
        std::vector<EffectObject*> taken;
        if (c.full_pool) {
            while (EffectObject* o = obj_alloc()) o->in_use = 1, taken.push_back(o);
            as(f), char6_victory();
            EXPECT_EQ(int(work().ending_step), 0) << "no object, no walk";
            for (EffectObject* o : taken) obj_free(o);
        }
        as(f), char6_victory();
        ASSERT_EQ(int(work().ending_step), 1);
        EffectObject* o = f.linked_object.get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->type, 37);
        EXPECT_EQ(o->sub_type, 15);
        const bool right_side = c.x - camera.x_px() >= 144;
        EXPECT_EQ(o->facing, right_side ? 1 : 0);
        EXPECT_EQ(o->x_px(), c.x + (right_side ? -128 : 128));
        EXPECT_EQ(o->y_px(), 240);
        EffectObject* record = nullptr;
        if (c.owner != kNone) {
            record = obj_alloc();
            ASSERT_NE(record, nullptr);
            record->in_use = 1;
            std::memset(effect_fields(record).work, 0, 8);
            o->owner = reinterpret_cast<FighterRecord*>(record);
            if (c.owner == kSet) effect_fields(record).work[6] = 1;
        }
        as(f), char6_victory();
        if (c.owner == kUnset) {
            EXPECT_EQ(int(work().ending_step), 1) << "waits for the word";
            effect_fields(record).work[4] = 1;
            as(f), char6_victory();
        }
        EXPECT_EQ(int(work().ending_step), 2);
        EXPECT_EQ(f.facing, o->facing ^ 1);
        EXPECT_EQ(f.image, 16 * kChar6EndingSet);
    }
    run_last_stage = kept_last;
    flow_signal = kept_signal;
}

// Through the round step: a hold's squeeze that knocks the opponent out
// sets the knock-out flag while its slow motion plays; the flag clears with
// it, and the round end goes on to the winner's victory.
class Char6BoutTest : public BoutTest {};

TEST_F(Char6BoutTest, AHoldsKnockOutGoesOnToTheVictory) {
    round_begin(1, 1, 0x1234, 6, 0);
    fighters[0].set_x_px(200);
    fighters[1].set_x_px(275);
    for (int n = 0; n < 12; ++n) one_pass();
    fighters[1].vitality = fighters[1].vitality_seen = 1;
    const Script s = {{kDown, 4}, {kDown | kMP, 1}, {kDown, 1}};
    script_play(s, [] { return true; });
    ASSERT_EQ(fighters[0].thrower, 1) << "held";
    bool flagged = false;
    int n = 0;
    while (!fighters[0].finished && n < 1200) {
        one_pass(), ++n;
        flagged = flagged || ko_flash != 0;
    }
    EXPECT_TRUE(flagged) << "the knock-out effect played";
    EXPECT_EQ(ko_flash, 0);
    EXPECT_EQ(fighters[0].finished, 1) << "the victory ran";
    EXPECT_LT(fighters[1].vitality, 0);
}

}  // namespace
}  // namespace galvo
