// Character 5's jumping attacks with the diving kick and its rebound off a
// blow, the stretch moves (the light attacks that a new press of their
// button stretches again) with their sound step, and the charge special's
// spin.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "games/galvo/tests/sound/sound_fixture.h"
#include "games/qv2/program/characters/char5_pad.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/tests/characters/human_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using namespace human_fixture;

constexpr uint16_t kHP = 0x04;
constexpr uint8_t kJumpPunches = 36, kJumpKicks = 37;

// Side 0 of character 5 in the air at `y`, `vx` across, with `raw` newly
// pressed: the answer of its jumping attack routine.
int8_t jump_attack(FighterRecord& f, int16_t y, int16_t vx, uint16_t raw) {
    f.set_y_px(y);
    f.vx = vx;
    f.vy = 512;  // rising, 0.25 a frame slower each frame
    f.ay = 64;
    hot_state().current_fighter = &f;
    f.airborne = 1;
    f.buttons_prev = 0;
    f.buttons = f.buttons_new = raw;
    players_pad_relative();
    const int8_t answer = hum5_attack_jump();
    f.buttons = f.buttons_new = 0;  // let go after the press
    players_pad_relative();
    return answer;
}

void main_frame(FighterRecord& f) {
    hot_state().current_fighter = &f;
    table_routine<CharRoutine>(f.side, fighter_table_word::normal_attack)();
}

// The jumping attacks take the variants by button and strength, the
// diagonal jump's when the fighter moves across (light punch 0 / 3, medium
// and heavy punch 1, 2 / 4, 5, light kick 0 / 5, medium kick 3 / 6, heavy
// kick 4 / 7); the medium kick with down held is the diving kick (1 / 8),
// which takes the fighter into the module's move. Only punches try the air
// throw: a medium kick with down held next to an opponent in the air dives.
TEST_F(HumanModules, CharacterFivesJumpingAttacksTakeTheirVariantsAndTheMediumKickDives) {
    const struct {
        uint16_t raw;
        int16_t vx;
        int8_t answer;
        uint8_t variant;
    } rows[] = {
        {kLP, 0, 1, 0},          {kLP, 256, 1, 3},        {kMP, 0, 1, 1},   {kMP, -256, 1, 4},
        {kHP, 0, 1, 2},              {kHP, 256, 1, 5},            {kLK, 0, 1, 0},   {kLK, 256, 1, 5},
        {kMK, 0, 1, 3},              {kMK, 256, 1, 6},            {kHK, 0, 1, 4},   {kHK, -256, 1, 7},
        {kMK | kRawDown, 0, -1, 1},  {kMK | kRawDown, 256, -1, 8}, {kHK | kRawDown, 0, 1, 4},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "raw " << row.raw << " vx " << row.vx);
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            EXPECT_EQ(jump_attack(f, 60, row.vx, row.raw), row.answer);
            EXPECT_EQ(f.attack_kind, 2);
            EXPECT_EQ(f.attack_variant, row.variant);
            const bool kick = (row.raw & 0x68) != 0;
            EXPECT_EQ(f.anim.get(), move_anim_set_frame(kick ? kJumpKicks : kJumpPunches, row.variant, 0));
            EXPECT_EQ(f.action() == 5, row.answer == -1);
        }
        // An opponent in reach of the air throw: the punch catches, the
        // diving kick dives.
        for (const uint16_t raw : {uint16_t(kMP | kRawDown), uint16_t(kMK | kRawDown)}) {
            SCOPED_TRACE(raw);
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            FighterRecord& o = *f.opponent;
            o.anim = move_anim_set_frame(32, 0, 1);
            o.body_height = 60;
            o.half_width = 10;
            o.set_y_px(140);
            o.airborne = 1;
            EXPECT_EQ(jump_attack(f, 120, 0, raw), -1);
            EXPECT_EQ(f.attack_kind, raw & kMP ? 3 : 2) << "3 the air throw, 2 the diving kick";
        }
    });
}

// The diving kick flies on its jump's course, held on its frame of mark 1,
// and lands in the landing state. Once a blow's hit stop (12 frames, frozen)
// is over it rebounds into the jump state: 1024 across with drag 5 in the
// direction it moved (or, not moving across, faced), 1536 up, gravity 72,
// its frame to change at once. A hit stop of an earlier blow does not carry
// into a new dive.
TEST_F(HumanModules, CharacterFivesDivingKickReboundsOffABlow) {
    run_on_disc([&] {
        {
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            char5_work(f).hitstop_remainder = 3;  // left by an earlier blow
            ASSERT_EQ(jump_attack(f, 120, 256, kMK | kRawDown), -1);
            f.step = 0;
            const int32_t x = f.x;
            for (int n = 0; n < 8; ++n) main_frame(f);
            ASSERT_EQ(f.action(), 5) << "still diving";
            EXPECT_EQ(f.x, x + 8 * 256 * 256) << "on the jump's course";
            EXPECT_EQ(f.frame_flags(), 1);
            EXPECT_EQ(f.anim.get(), move_anim_set_frame(kJumpKicks, 8, 1)) << "held on its mark";
            int n = 0;
            while (f.action() == 5 && n++ < 200) main_frame(f);
            EXPECT_EQ(f.action(), 2);
            EXPECT_EQ(f.step, 2) << "the landing state";
            EXPECT_EQ(f.airborne, 0);
        }
        const struct {
            int16_t vx;
            uint8_t facing;
            int sign;
        } rows[] = {{256, 1, 1}, {-256, 1, -1}, {0, 1, 1}, {0, 0, -1}, {256, 0, 1}};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "vx " << row.vx << " facing " << int(row.facing));
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            f.facing = row.facing;
            ASSERT_EQ(jump_attack(f, 120, row.vx, kMK | kRawDown), -1);
            main_frame(f);
            f.hit_stop = 12;  // the blow's, as the hit gives both fighters
            const int32_t x = f.x, y = f.y;
            for (int n = 0; n < 12; ++n) main_frame(f);
            EXPECT_EQ(f.x, x);
            EXPECT_EQ(f.y, y);
            ASSERT_EQ(f.action(), 5) << "frozen through the hit stop";
            main_frame(f);
            EXPECT_EQ(f.action(), 2);
            EXPECT_EQ(f.step, 1);
            EXPECT_EQ(f.substep(), 0);
            EXPECT_EQ(f.attacking, 0);
            EXPECT_EQ(f.vx, 1024 * row.sign);
            EXPECT_EQ(f.ax, 5 * row.sign);
            EXPECT_EQ(f.vy, 1536);
            EXPECT_EQ(f.ay, 72);
            EXPECT_EQ(f.frame_timer(), 1);
            EXPECT_EQ(char5_work(f).hitstop_remainder, 0);
        }
    });
}

// Side 0 of character 5 in the attack that `raw` starts (down held for a
// crouching one) `gap` pixels from the opponent, run to its first frame
// with an event code.
FighterRecord& attack_at_event(uint16_t raw, int16_t gap) {
    FighterRecord& f = fighter_start(5);
    const uint16_t down = raw & kRawDown;
    frame(f, down, gap);
    frame(f, down, gap);
    frame(f, raw, gap);
    int n = 0;
    while (f.action() == 5 && (f.frame_flags() & 0xFF) == 0 && f.frame_flags() >= 0 && n++ < 100) main_frame(f);
    return f;
}

// The light attacks stretch again on a new press of their own button on a
// frame with an event code: the standing light punch near below 21 pixels,
// else far; the standing light kick near below 36; the crouching light
// punch and kick in variant 0. Another button, or a medium attack, goes on
// without stretching.
TEST_F(HumanModules, CharacterFivesLightAttacksStretchOnTheirOwnButton) {
    const struct {
        uint16_t raw;
        int16_t gap;
        uint16_t press;
        bool stretches;
        uint8_t variant;
    } rows[] = {
        {kLP, 30, kLP, true, 1}, {kLP, 10, kLP, true, 0},  {kLP, 30, kLK, false, 0},
        {kLK, 30, kLK, true, 0},         {kLK, 40, kLK, true, 1},          {kRawDown | kLK, 60, kLK, true, 0},
        {kRawDown | kLP, 30, kLP, true, 0}, {kRawDown | kLP, 30, kLK, false, 0},
        {kMP, 50, kMP, false, 0},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "raw " << row.raw << " gap " << row.gap << " press " << row.press);
            FighterRecord& f = attack_at_event(row.raw, row.gap);
            ASSERT_EQ(f.action(), 5);
            ASSERT_NE(f.frame_flags() & 0xFF, 0) << "an event frame";
            expect_repeat_on_press(f, uint16_t(row.raw & kRawDown), row.press, row.stretches, row.variant);
        }
    });
}

// Through the pad: the input routine takes the stretch away while the
// specials are open (the gate and the button window, which the standing
// check opens on every frame without a press and the main routine closes
// in five), so a light punch pressed from standing counts toward the rapid
// moves and does not stretch; one pressed as the window is closed (straight
// after a move) stretches on a new press at its event frame.
TEST_F(HumanModules, CharacterFivesStretchNeedsTheButtonWindowClosed) {
    run_on_disc([&] {
        for (const bool window_closed : {false, true}) {
            SCOPED_TRACE(window_closed);
            FighterRecord& f = fighter_start(5);
            for (int n = 0; n < 3; ++n) frame(f, 0);
            if (window_closed) char5_work(f).window = 0;
            frame(f, kLP);
            ASSERT_EQ(f.action(), 5);
            frame(f, 0);  // let go
            int n = 0;
            while (f.action() == 5 && (f.frame_flags() & 0xFF) == 0 && n++ < 20) frame(f, 0);
            ASSERT_EQ(f.action(), 5);
            ASSERT_NE(f.frame_flags() & 0xFF, 0) << "an event frame";
            const uint32_t attacks = round_work.attack_counter;
            frame(f, kLP);
            EXPECT_EQ(round_work.attack_counter != attacks, window_closed);
        }
    });
}

// The charge special is the engine's spinning kick from the ground: its
// start pose (41, 0), the take-off 896 toward the facing and 1024 up with
// gravity 96, every spin frame on the ground set of its strength (42, 45,
// 46), the landing pose (43, 0) and the stand. A blow's hit stop on the way
// freezes it.
TEST_F(HumanModules, CharacterFivesChargeSpecialSpinsFromTheGround) {
    constexpr uint8_t kGroundSets[3] = {42, 45, 46};
    run_on_disc([&] {
        for (uint8_t s = 0; s < 3; ++s) {
            for (const uint8_t facing : {uint8_t(1), uint8_t(0)}) {
                SCOPED_TRACE(testing::Message() << "strength " << int(s) << " facing " << int(facing));
                FighterRecord& f = fighter_start(5);
                f.facing = f.facing_wanted = facing;
                f.opponent->set_x_px(facing == 1 ? 250 : 50);
                frame(f, 0, 100);
                hot_state().current_fighter = &f;
                hum5_charge_special(s);
                ASSERT_EQ(f.action(), 6);
                const auto special = table_routine<CharRoutine>(f.side, fighter_table_word::special_move);
                const auto is_frame_of = [&f](uint8_t set) {
                    for (uint8_t v = 0; v < 8; ++v)
                        if (f.anim.get() == move_anim_set_frame(set, v, 0)) return true;
                    return false;
                };
                bool took_off = false, took_off_hit = false, ground_spin = false, landed = false;
                int n = 0;
                for (; f.action() == 6 && n < 600; ++n) {
                    const uint8_t step = f.step;
                    hot_state().current_fighter = &f;
                    special();
                    if (step == 3 && !took_off_hit) {
                        // A blow on the way: frozen through its hit stop.
                        took_off_hit = true;
                        f.hit_stop = 6;
                        const int32_t x = f.x, y = f.y;
                        for (int k = 0; k < 6; ++k) {
                            hot_state().current_fighter = &f;
                            special();
                        }
                        EXPECT_EQ(f.x, x);
                        EXPECT_EQ(f.y, y);
                        EXPECT_EQ(f.step, 3);
                    }
                    if (step == 1 && f.step == 2) {
                        took_off = true;
                        EXPECT_EQ(f.vx, facing == 1 ? 896 : -896);
                        EXPECT_EQ(f.vy, 1024);
                        EXPECT_EQ(f.ay, 96);
                        EXPECT_EQ(f.airborne, 1);
                    }
                    if (f.step >= 3 && f.step <= 5) {
                        EXPECT_TRUE(is_frame_of(kGroundSets[s])) << "step " << int(f.step);
                        ground_spin = true;
                    }
                    landed = landed || f.anim.get() == move_anim_set_frame(43, 0, 0);
                }
                EXPECT_LT(n, 600);
                EXPECT_TRUE(took_off);
                EXPECT_EQ(f.hit_stop, 0);
                EXPECT_TRUE(ground_spin);
                EXPECT_TRUE(landed);
                EXPECT_EQ(f.airborne, 0);
                EXPECT_EQ(f.y_px(), kGroundLine);
            }
        }
    });
}

// Keeps beside the human-player fixture the sound queue's banks: the
// common banks of the standard set stand loaded.
class Char5StretchSounds : public HumanModules {
protected:
    void SetUp() override {
        HumanModules::SetUp();
        load_common_sound_banks();
    }
};

// A stretch move's frame plays its attribute byte (the low 7 bits) as a
// sound while it is not the last frame; sound 79 only on the special stage
// or while a throw is under way. A move that does not stretch plays none.
TEST_F(Char5StretchSounds, StretchMovesPlayTheirFramesSoundsButHoldBack79) {
    const struct {
        uint16_t raw;
        int16_t attribute;
        bool special_stage;
        int8_t thrower;
        int played;  // -1 none
    } rows[] = {
        {kLP, 60, false, 0, 60},    {kLP, 0xBC, false, 0, 60},  {kLP, 0x80, false, 0, -1},
        {kLP, 79, false, 0, -1},    {kLP, 79, true, 0, 79},     {kLP, 79, false, 1, 79},
        {kRawDown | kLK, 60, false, 0, 60}, {kLP, int16_t(0x8000 | 60), false, 0, -1},
        {kMP, 60, false, 0, -1},
    };
    const int16_t gap = 50;
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "raw " << row.raw << " attribute " << row.attribute << " special "
                                            << row.special_stage << " thrower " << int(row.thrower));
            FighterRecord& f = attack_at_event(row.raw, gap);
            ASSERT_EQ(f.action(), 5);
            f.buttons_new = 0;
            run_state.special_stage = row.special_stage ? 1 : 0;
            f.thrower = row.thrower;
            f.frame_flags() = row.attribute;
            f.frame_timer() = 2;
            sound_queue_clear();
            main_frame(f);
            const auto q = queued_sounds();
            if (row.played < 0) {
                EXPECT_TRUE(q.empty());
            } else {
                ASSERT_EQ(q.size(), 1u);
                EXPECT_EQ(q[0].code, sound_map(row.played));
            }
            f.thrower = 0;
        }
    });
}

}  // namespace
}  // namespace qv2
