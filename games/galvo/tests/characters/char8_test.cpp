// Character 8: its modules' words and attached objects; the charge
// recognisers (two completing at once, the leap on a special stage); the
// rush's hover by strength and its stop at an edge, the palette flash; the
// leap's aim by the opponent's pose and character, its bounce and fall-back;
// the computer's table attack (any row is row 0) and its follow-up leap;
// the entrance and its falling piece; the victory pose's half width.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/moves_guard.h"

namespace galvo {
namespace {

constexpr uint16_t kAway = 0x2000, kToward = 0x8000, kDown = 0x4000, kUp = 0x1000;
constexpr uint16_t kLP = 0x80, kHK = 0x08;

class Char8Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(8, 1, 8, 0);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static FighterRecord& f1() { return fighters[1]; }
    static Char8Work& work() { return char8_work(f0()); }

    static void stand_fresh() {
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.step = 0, f.substep() = 0, f.attacking = 0, f.hit_stop = 0;
        f.special_buffer_ok = f.special_taken = 0;
        f.buttons = f.buttons_prev = f.buttons_new = f.buttons_released = 0;
    }
    // One frame of the recognisers: the relative stick, the buttons held
    // (with the directions as the pad gives them) and newly pressed.
    static void frame(uint16_t stick, uint16_t buttons = 0, uint16_t pressed = 0) {
        FighterRecord& f = as(f0());
        f.pad_rel = uint16_t(stick | buttons | pressed);
        f.buttons = uint16_t(buttons | pressed);
        f.buttons_new = pressed;
        f.buttons_released = 0;
        char8_input_track();
    }
    static int started() { return f0().action() == 6 ? work().special_kind : -1; }
    static void start_special(int kind, int8_t strength) {
        stand_fresh();
        Char8Work& w = work();
        w.special_kind = int8_t(kind);
        w.rush_strength = w.lunge_strength = w.leap_strength = strength;
        f0().action() = 6;
    }
    static int count_type(uint8_t type) {
        int n = 0;
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
        return n;
    }
};

TEST_F(Char8Test, TheModulesFillTheirWordsAndTakeTwoObjects) {
    namespace w = fighter_table_word;
    const FighterTable& pad = fighter_table(0);
    EXPECT_EQ(pad.words[w::input_track], routine_word(char8_input_track));
    EXPECT_EQ(pad.words[w::special_move], routine_word(char8_special_move));
    EXPECT_EQ(pad.words[w::victory], routine_word(char8_victory));
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(cpu.words[w::special_move], routine_word(char8_cpu_special));
    EXPECT_EQ(cpu.words[w::normal_attack], routine_word(char8_cpu_normal_attack));
    EXPECT_EQ(cpu.words[19], routine_word(char8_cpu_normal_attack));
    EXPECT_EQ(cpu.words[20], routine_word(char8_cpu_normal_attack));
    EXPECT_EQ(cpu.words[w::cpu_attack_start], routine_word(char8_cpu_attack_start));
    EXPECT_EQ(cpu.words[w::extra], routine_word(char8_cpu_init)) << "a filler";
    EXPECT_EQ(cpu.words[w::victory], pad.words[w::victory]);
    EXPECT_EQ(cpu.words[w::anim_sets], pad.words[w::anim_sets]);
    EXPECT_EQ(cpu_script_data_check(cpu, 8), AiDataError::none);
    // The six throw boxes, in each module's own copy.
    const int8_t kBoxes[6][4] = {{-26, 53, 26, 16}, {-24, 53, 24, 16}, {-32, 53, 32, 16},
                                 {-24, 53, 24, 16}, {-29, 52, 29, 30}, {0, 49, 53, 48}};
    EXPECT_NE(cpu.words[w::throw_boxes], pad.words[w::throw_boxes]);
    for (int b = 0; b < 6; ++b)
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(table_data<int8_t>(0, w::throw_boxes)[4 * b + i], kBoxes[b][i]);
            EXPECT_EQ(table_data<int8_t>(1, w::throw_boxes)[4 * b + i], kBoxes[b][i]);
        }
    // Both inits: two small objects each, owned, palette 5 on side 0 and 20
    // on side 1; the palette saved.
    for (int s = 0; s < 2; ++s) {
        const FighterRecord& f = fighters[s];
        for (const ObjectHead* o : {f.attached_object.get(), f.attached_object2.get()}) {
            ASSERT_NE(o, nullptr) << "side " << s;
            EXPECT_EQ(o->in_use, 1);
            EXPECT_EQ(o->owner.get(), &f);
            EXPECT_EQ(o->palette, s == 0 ? 5 : 20);
        }
        EXPECT_NE(f.attached_object.get(), f.attached_object2.get());
        EXPECT_EQ(f.palette_saved, f.palette);
    }
}

// A full pool leaves the links out; the init goes on.
TEST_F(Char8Test, AFullSmallPoolLeavesTheObjectsOut) {
    while (SmallRecord* o = obj_alloc_small()) o->in_use = 1;
    FighterRecord& f = f0();
    f.attached_object = nullptr, f.attached_object2 = nullptr;
    start_module(f);
    EXPECT_EQ(f.attached_object.get(), nullptr);
    EXPECT_EQ(f.attached_object2.get(), nullptr);
    EXPECT_EQ(fighter_table(0).words[fighter_table_word::special_move], routine_word(char8_special_move));
}

// Away held 108 frames charges both the rush and the lunge: a punch and a
// kick on the same frame start the rush; the lunge only buffers and does
// not overwrite the buffered rush.
TEST_F(Char8Test, TwoChargesAtOnceStartTheRushAndKeepItsBuffer) {
    stand_fresh();
    frame(0);
    for (int i = 0; i < 108; ++i) frame(kAway);
    frame(kToward);
    f0().special_buffer_ok = 1;
    frame(kToward, 0, kLP | kHK);
    EXPECT_EQ(started(), 0);
    EXPECT_EQ(work().rush_strength, 0);
    EXPECT_EQ(f0().buffered_special, 0) << "the rush's buffer kept";
    EXPECT_EQ(f0().buffered_strength, 0);
    EXPECT_EQ(work().kick.button_strength, 2) << "the lunge saw its heavy kick";
}

// On a special stage the leap needs both sides played from the pads.
TEST_F(Char8Test, OnASpecialStageTheLeapNeedsTwoPadSides) {
    const uint8_t kept = run_state.special_stage;
    run_state.special_stage = 1;
    for (uint8_t other : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(testing::Message() << "side 1 pad-driven " << int(other));
        f1().pad_driven = other;
        stand_fresh();
        frame(0);
        for (int i = 0; i < 60; ++i) frame(0, kDown);
        frame(0, kUp);
        frame(0, kUp, 0x20);
        EXPECT_EQ(started(), other ? 2 : -1);
    }
    run_state.special_stage = kept;
}

// The hover lasts 32, 36 or 100 frames by strength, at the rush's speed,
// level; an edge on the facing side ends it early.
TEST_F(Char8Test, TheRushHoversByStrengthUntilAnEdge) {
    struct Case {
        int8_t strength;
        int edge_at;  // hover frame on which the edge is touched (-1 never)
        int frames;
        int16_t vx;
    };
    const Case cases[] = {{0, -1, 32, 1280}, {1, -1, 36, 1792}, {2, -1, 100, 2304}, {2, 10, 11, 2304}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "strength " << int(c.strength) << " edge " << c.edge_at);
        start_special(0, c.strength);
        FighterRecord& f = f0();
        f.set_x_px(200), f.set_y_px(40), f.facing = f.facing_wanted = 1;
        f1().set_x_px(3000);  // never passed
        int hover = 0, n = 0;
        for (; f.action() == 6 && n < 400; ++n) {
            as(f);
            f.edge_contact = 0;
            if (f.step == 4) {
                if (hover == c.edge_at) f.edge_contact = 2;
                EXPECT_EQ(f.vx, c.vx);
                ++hover;
            }
            char8_special_move();
        }
        EXPECT_LT(n, 400) << "it ended";
        EXPECT_EQ(hover, c.frames);
        EXPECT_EQ(f.airborne, 0);
        EXPECT_EQ(f.action(), 0);
    }
}

// The palette is put back every frame but while a hit holds the hover; the
// hover adds 2 a frame.
TEST_F(Char8Test, TheRushFlashesThePalette) {
    start_special(0, 0);
    FighterRecord& f = f0();
    f.palette_saved = 3;
    while (f.step != 4) as(f), char8_input_track(), char8_special_move();
    EXPECT_EQ(f.palette, 5) << "the hover's first frame";
    as(f), char8_input_track(), char8_special_move();
    EXPECT_EQ(f.palette, 5);
    f.hit_stop = 2, f.palette = 9;
    char8_input_track();
    EXPECT_EQ(f.palette, 9) << "held while the hit stops the hover";
    f.hit_stop = 0;
    char8_input_track();
    EXPECT_EQ(f.palette, 3);
}

// The leap's aim: 8 x the gap across; up by the opponent's target height
// (standing, crouching or airborne, by its character) less its own height,
// 8 x, at most 1152.
TEST_F(Char8Test, TheLeapAimsAtTheOpponentsHeight) {
    struct Case {
        uint8_t character, airborne;
        int16_t y;
        int16_t vy;
    };
    const Case cases[] = {{0, 0, 40, 81 * 8}, {9, 0, 40, 105 * 8}, {0, 1, 40, 53 * 8},
                          {11, 1, 40, 104 * 8}, {0, 0, 104, 144 * 8}, {0, 0, 150, 1152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << int(c.character) << " airborne " << int(c.airborne));
        start_special(2, 0);
        FighterRecord& o = f1();
        o.character = c.character, o.airborne = c.airborne;
        o.set_y_px(c.y);
        as(f0()), char8_special_move();
        as(f0()), char8_special_move();
        EXPECT_EQ(f0().step, 2);
        EXPECT_EQ(f0().vx, (300 - 200) * 8);
        EXPECT_EQ(f0().vy, c.vy);
        EXPECT_EQ(f0().ay, 1024);
        o.character = 8, o.airborne = 0, o.set_y_px(40);
    }
}

// At the end of a connecting leap: a bounce against the facing (the edge
// of the view picks it), or a fall-back when the opponent is about to be
// dizzied, the blow was blocked or the leap is low.
TEST_F(Char8Test, ALeapBouncesOrFallsBack) {
    struct Case {
        const char* what;
        int16_t x, y;
        int8_t connected;
        uint8_t dizzy;
        uint8_t variant;
        int16_t vx;
    };
    const Case cases[] = {
        {"near the left: facing 0, the opponent faced 0 too", 50, 80, 1, 0, 3, 2304},
        {"near the right: facing 1, against it", 330, 80, 1, 0, 3, 1664 * -1},
        {"opponent about to be dizzied", 50, 80, 1, 1, 12, 0},
        {"blocked", 50, 80, -1, 0, 12, 0},
        {"too low", 50, 60, 1, 0, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_special(2, 0);
        FighterRecord& f = f0();
        f.set_x_px(c.x), f.set_y_px(c.y);
        f.step = 5, f.connected = c.connected, f.facing = 1;
        work().hit_opponent_facing = 0;
        f1().dizzy_pending = c.dizzy;
        f.frame_flags() = int16_t(-0x8000);
        as(f), char8_special_move();
        EXPECT_EQ(f.step, 6);
        EXPECT_EQ(f.image, 16 * 43 + c.variant);
        EXPECT_EQ(work().leap_path, c.variant == 3 ? 1 : 0);
        if (c.variant == 3) {
            EXPECT_EQ(f.vx, c.vx);
            EXPECT_EQ(f.vy, 2048);
        } else {
            EXPECT_EQ(f.vy, 1280);
            EXPECT_EQ(f.ay, 72);
        }
        f1().dizzy_pending = 0;
    }
}

// The table attack has one row: any cpu_attack_row reads it. Its hit leads
// into the leap (the row's follow-up 2) in the same frame.
TEST_F(Char8Test, TheComputersTableAttackIsRowZeroAndFollowsWithTheLeap) {
    for (uint8_t row : {uint8_t(0), uint8_t(5)}) {
        SCOPED_TRACE(testing::Message() << "row " << int(row));
        FighterRecord& c = as(f1());
        std::memset(c.char_work, 0, sizeof c.char_work);
        c.action() = 5, c.step = 0, c.cpu_special_request = 1, c.attack_button = 3, c.strength = 0;
        c.cpu_attack_row = row;
        char8_cpu_normal_attack();
        EXPECT_EQ(c.image, 16 * 36 + 0) << "the row's set 36, variant 0";
        c.hit_stop = 3;
        for (int i = 0; i < 3; ++i) as(c), char8_cpu_normal_attack();
        as(c), char8_cpu_normal_attack();
        EXPECT_EQ(c.attack_button, 1) << "the leap follows";
        EXPECT_EQ(c.step, 2) << "started and aimed in the same frame";
        EXPECT_EQ(c.image, 16 * 43 + 0);
    }
}

// The entrance: pose 0 while the round intro plays, pose 1 after; its
// event frame ends it with the falling piece that frees the fighters.
TEST_F(Char8Test, TheEntranceEndsWithTheFallingPiece) {
    const uint8_t kept_entrance = round_entrance, kept_intro = round_intro_active;
    FighterRecord& c = f1();
    round_entrance = 1;
    round_intro_active = 1;
    as(c), char_state_dispatch();
    EXPECT_EQ(c.image, 16 * 33 + 0);
    as(c), char_state_dispatch();
    EXPECT_EQ(c.image, 16 * 33 + 0) << "still the first pose";
    round_intro_active = 0;
    as(c), char_state_dispatch();
    EXPECT_EQ(c.image, 16 * 33 + 1);
    const int before = count_type(60);
    int n = 0;
    while (round_entrance && n < 200) as(c), char_state_dispatch(), ++n;
    EXPECT_EQ(round_entrance, 0);
    EXPECT_EQ(count_type(60), before + 1);
    for (const EffectObject& o : effect_pool) {
        if (!o.in_use || o.type != 60) continue;
        EXPECT_EQ(o.x_px(), c.x_px() - 8);
        EXPECT_EQ(o.y_px(), c.y_px() + 96);
        EXPECT_EQ(o.owner.get(), &c);
        EXPECT_EQ(o.facing, c.facing);
    }
    round_entrance = kept_entrance, round_intro_active = kept_intro;
}

// The computer's palette goes back to the saved one, its first object's to
// 5 (palette 1) or 20.
TEST_F(Char8Test, TheComputersPaletteIsPutBack) {
    FighterRecord& c = as(f1());
    for (int16_t saved : {int16_t(1), int16_t(16)}) {
        c.palette_saved = saved, c.palette = 40;
        char8_palette_restore();
        EXPECT_EQ(c.palette, saved);
        EXPECT_EQ(c.attached_object.get()->palette, saved == 1 ? 5 : 20);
    }
}

// The crouching heavy kick slides at 3584 less 128 a frame, toward the
// facing side, from its event frame until it stops; then the rest of the
// animation and the crouch.
TEST_F(Char8Test, TheSlideRunsUntilItStops) {
    for (uint8_t facing : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(testing::Message() << "facing " << int(facing));
        stand_fresh();
        FighterRecord& f = f0();
        f.facing = f.facing_wanted = facing;
        f1().set_x_px(int16_t(facing == 1 ? 2000 : -1600));  // far ahead
        f.action() = 5, f.attack_kind = 1, f.attack_button = 1, f.strength = 2, f.attack_variant = 2;
        int sliding = 0, n = 0;
        int16_t first = 0;
        for (; f.action() == 5 && n < 200; ++n) {
            as(f), char8_normal_attack();
            if (f.step == 2) {
                if (sliding++ == 0) first = f.vx;
            }
        }
        EXPECT_EQ(first, facing == 1 ? 3584 : -3584);
        EXPECT_EQ(sliding, 3584 / 128);
        EXPECT_EQ(f.vx, 0);
        EXPECT_EQ(f.action(), 1) << "crouching";
    }
}

// Pose 0 takes a half width of 50.
TEST_F(Char8Test, VictoryPoseZeroWidensTheBody) {
    FighterRecord& f = as(f0());
    f.rounds_won = 1, f.half_width = 16, f.substep() = 0;
    random_state = kRandomStart;
    char8_victory();
    EXPECT_EQ(f.image, 16 * 32 + 0);
    EXPECT_EQ(f.half_width, 50);
    EXPECT_EQ(f.finished, 1);
}

}  // namespace
}  // namespace galvo
