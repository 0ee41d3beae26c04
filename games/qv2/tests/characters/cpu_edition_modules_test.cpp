// The first edition's computer-player modules of characters 3 and 5 to 11: the variants their starts take by strength and distance, the
// special gates that hold a projectile move back while one is out, the
// throw boxes written before the throw tests, the specials' timings, the
// jumping kick character 10 never performs, character 11's moves by its
// tables and its throw records, and character 5's missing projectile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/tests/characters/cpu_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using CpuEditionModules = CpuModuleTest;

void expect_box(const FighterRecord& f, int16_t x, int16_t y, int16_t w, int16_t h) {
    EXPECT_EQ(f.throw_box[0], x);
    EXPECT_EQ(f.throw_box[1], y);
    EXPECT_EQ(f.throw_box[2], w);
    EXPECT_EQ(f.throw_box[3], h);
}

// Runs the main routine until `done` or `frames` frames have passed; the
// frames it took.
template <class Done>
int run_until(FighterRecord& f, int frames, Done done) {
    for (int n = 1; n <= frames; ++n) {
        run_main(f);
        if (done()) return n;
    }
    return -1;
}

TEST_F(CpuEditionModules, CharacterThreesStandingPunchesTakeTheirVariantsByDistance) {
    const struct {
        uint8_t strength;
        int16_t gap;
        bool throw_request;
        uint8_t variant;
    } rows[] = {
        {0, 19, false, 0}, {0, 20, false, 1}, {0, 200, true, 1},
        {1, 37, false, 1}, {1, 38, false, 2}, {1, 50, true, 5}, {1, 51, true, 2}, {1, 30, true, 5},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "strength " << int(row.strength) << " gap " << row.gap
                                            << (row.throw_request ? " throw asked" : ""));
            FighterRecord& f = asked(3, 0, 0, row.strength, row.gap);
            f.cpu_throw_request = row.throw_request;
            run_main(f);
            EXPECT_EQ(f.attack_variant, row.variant);
            EXPECT_EQ(f.step, 1);
        }
    });
}

// Characters 3, 7 and 9: a special asked for while the fighter's projectile
// is out does not start a projectile move; character 3's kick special and
// character 9's special B (index 2) start whatever is out.
TEST_F(CpuEditionModules, SpecialGatesHoldTheProjectileMovesBackWhileOneIsOut) {
    const struct {
        int character;
        uint8_t button;
        bool shot_out;
        uint8_t special_action;  // the main routine's action of the special
        bool special;
    } rows[] = {
        {3, 0, true, 3, false}, {3, 0, false, 3, true}, {3, 1, true, 3, true},
        {7, 0, true, 4, false}, {7, 1, true, 4, false}, {7, 1, false, 4, true},
        {9, 0, true, 4, false}, {9, 1, true, 4, false}, {9, 2, true, 4, true}, {9, 0, false, 4, true},
    };
    run_on_disc([&] {
        EffectObject shot{};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " special " << int(row.button)
                                            << (row.shot_out ? " shot out" : ""));
            FighterRecord& f = asked(row.character, 0, row.button, 1, 200);
            f.own_projectile = row.shot_out ? &shot : nullptr;
            f.cpu_special_request = 2;
            run_main(f);
            EXPECT_EQ(f.attack_kind == row.special_action, row.special);
            f.own_projectile = nullptr;
        }
    });
}

// The throw tests take the module's own box (the QZ3 rules test the
// fighter's box whatever number the move asks for).
TEST_F(CpuEditionModules, ThrowTestsTakeTheModulesOwnBoxes) {
    const struct {
        int character;
        uint8_t kind, strength;
        int16_t box[4];
    } rows[] = {
        {3, 0, 2, {-24, 53, 24, 16}},
        {5, 0, 1, {-32, 53, 32, 16}},
        {6, 0, 1, {-37, 53, 37, 16}},
        {6, 1, 2, {-37, 53, 37, 16}},
        {7, 0, 1, {-32, 53, 32, 16}},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " kind " << int(row.kind));
            FighterRecord& f = asked(row.character, row.kind, 0, row.strength, 300);
            f.cpu_throw_request = 1;
            run_main(f);
            expect_box(f, row.box[0], row.box[1], row.box[2], row.box[3]);
            EXPECT_NE(f.attack_kind, 3) << "too far for a throw";
        }
        // Characters 3's and 5's air throws take their other box before the
        // engine's jump attack.
        for (int character : {3, 5}) {
            SCOPED_TRACE(character);
            FighterRecord& f = asked(character, 2, 0, 1, 300);
            f.cpu_throw_request = 1;
            table_routine<CharAirCheck>(1, fighter_table_word::cpu_attack_start)();
            expect_box(f, -30, 56, 37, 36);
        }
    });
}

TEST_F(CpuEditionModules, CharacterSevensStandingVariantsAndHold) {
    const struct {
        uint8_t strength;
        int16_t gap;
        uint8_t variant;
    } rows[] = {{0, 50, 0}, {0, 51, 1}, {1, 60, 2}, {1, 61, 3}, {2, 51, 4}, {2, 52, 5}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "strength " << int(row.strength) << " gap " << row.gap);
            FighterRecord& f = asked(7, 0, 0, row.strength, row.gap);
            run_main(f);
            EXPECT_EQ(f.attack_variant, row.variant);
        }
        // The hold (action 3, variant 0) sets its struggle up with 12 and 9.
        FighterRecord& h = asked(7, 3, 0, 1, 10);
        h.attack_variant = 0;
        run_main(h);
        EXPECT_EQ(h.hold_byte, 9);
        // A light punch never tries the throw (the check needs a strength).
        FighterRecord& f = asked(7, 0, 0, 0, 10);
        f.cpu_throw_request = 1;
        EXPECT_FALSE(cpu7_throw_check());
        EXPECT_EQ(f.throw_box[2], 0) << "no box written";
    });
}

// Character 7's hold drains the held opponent on every frame with an event
// code, the 133 the engine's form passes over included, and lets go after
// 180 frames at most, ending by the frame.
TEST_F(CpuEditionModules, CharacterSevensHoldDrainsOnEveryEventFrame) {
    // The drains' sparks and the knock-out flag, put back after the test.
    kept_.keep(effect_pool);
    kept_.keep(effect_free);
    kept_.keep(ko_flash);
    const struct {
        int16_t attribute;
        bool drains;
    } rows[] = {{0, false}, {1, true}, {133, true}, {0x40, true}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.attribute);
            FighterRecord& f = asked(7, 3, 0, 1, 10);
            FighterRecord& o = *f.opponent;
            f.attack_variant = 0;
            f.thrower = 1;
            o.thrower = -1;
            o.vitality = o.vitality_seen = 1000;
            run_main(f);  // seized
            ASSERT_EQ(f.action(), 5);
            f.frame_flags() = row.attribute;
            f.frame_timer() = 2;
            run_main(f);
            EXPECT_EQ(o.vitality < 1000, row.drains);
        }
        FighterRecord& f = asked(7, 3, 0, 1, 10);
        f.attack_variant = 0;
        f.thrower = 1;
        f.opponent->thrower = -1;
        f.opponent->vitality = f.opponent->vitality_seen = 10000;
        int n = 0;
        for (; f.action() == 5 && n < 400; ++n) run_main(f);
        EXPECT_LE(n, 181);
        EXPECT_GT(n, 170);
        EXPECT_LE(f.thrower, 0) << "the opponent is let go";
    });
}

TEST_F(CpuEditionModules, CharacterNinesAttacksTakeTheStrengthAsTheirVariant) {
    run_on_disc([&] {
        for (uint8_t button : {0, 1}) {
            for (uint8_t s = 0; s < 3; ++s) {
                FighterRecord& f = asked(9, 0, button, s, 30);
                f.cpu_throw_request = 1;
                run_main(f);
                EXPECT_EQ(f.attack_variant, s) << "standing " << int(button) << int(s);
                EXPECT_EQ(f.step, 1) << "no close throw";
                FighterRecord& c = asked(9, 1, button, s, 30);
                run_main(c);
                EXPECT_EQ(c.attack_variant, 0) << "crouching " << int(button) << int(s);
            }
        }
    });
}

// Special A: the projectile (type 4, launched by the kind of the special)
// at the pose's last frame, then 25 frames of recovery and the stand.
TEST_F(CpuEditionModules, CharacterNinesProjectileRecoversForTwentyFiveFrames) {
    run_on_disc([&] {
        for (uint8_t button : {0, 1}) {
            SCOPED_TRACE(int(button));
            FighterRecord& f = asked(9, 0, button, 1, 200);
            f.cpu_special_request = 2;
            ASSERT_GT(run_until(f, 100, [&] { return f.own_projectile.get() != nullptr; }), 0);
            const EffectObject* p = f.own_projectile.get();
            EXPECT_EQ(p->type, 4);
            EXPECT_EQ(p->sub_type, 1);
            EXPECT_EQ(cpu9_work(f).counter, 25);
            EXPECT_EQ(run_until(f, 100, [&] { return f.action() != 5; }), 25);
            obj_free_pool8(f.own_projectile.get());
            f.own_projectile = nullptr;
        }
    });
}

TEST_F(CpuEditionModules, CharacterTensAttacksByStrengthAndDistance) {
    const struct {
        uint8_t kind, button, strength;
        int16_t gap;
        uint8_t variant;
    } rows[] = {
        {0, 0, 0, 10, 0}, {0, 0, 1, 30, 1}, {0, 0, 1, 31, 2}, {0, 0, 2, 40, 3}, {0, 0, 2, 41, 4},
        {0, 1, 0, 90, 0}, {0, 1, 1, 30, 1}, {0, 1, 1, 31, 2}, {0, 1, 2, 40, 3}, {0, 1, 2, 41, 4},
        {1, 0, 0, 10, 0}, {1, 0, 1, 10, 1}, {1, 0, 2, 10, 1}, {1, 1, 1, 90, 1}, {1, 1, 2, 90, 1},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << int(row.kind) << " button " << int(row.button) << " strength "
                                            << int(row.strength) << " gap " << row.gap);
            FighterRecord& f = asked(10, row.kind, row.button, row.strength, row.gap);
            f.cpu_throw_request = 1;
            run_main(f);
            EXPECT_EQ(f.attack_variant, row.variant);
            EXPECT_EQ(f.step, 1);
        }
    });
}

// The jumping attacks (word 18) by character, button, strength and the
// jump's sideways motion: the variant and the answer to the engine's air
// state (1 started, 0 for character 8's and for character 10's kick, which
// starts nothing: the fighter stays in its jump).
// Character 7's air grab: a script's jumping attack of
// strength 3 to 7 reaches the fighter as 0 to 2, which character 7's jumping
// attack answers with a jumping punch or kick (variant strength + 1), so
// the air grab of the strengths past 2 is never asked for.
TEST_F(CpuEditionModules, CharacterSevensAirGrabIsNeverAskedFor) {
    for (uint8_t s = 0; s < 8; ++s) EXPECT_LT(request_strength(s), 3) << int(s);
    run_on_disc([&] {
        for (uint8_t script_strength = 0; script_strength < 8; ++script_strength) {
            SCOPED_TRACE(int(script_strength));
            FighterRecord& f = asked(7, 2, 1, request_strength(script_strength), 100);
            EXPECT_EQ(table_routine<CharAirCheck>(1, fighter_table_word::cpu_attack_start)(), 1);
            EXPECT_EQ(f.attack_variant, request_strength(script_strength) + 1) << "a jumping kick";
        }
    });
}

TEST_F(CpuEditionModules, JumpingAttacksTakeTheirVariants) {
    constexpr uint8_t kUnchanged = 77;
    const struct {
        int character;
        uint8_t button, strength;
        int16_t vx;
        int8_t answer;
        uint8_t variant;
    } rows[] = {
        {6, 1, 2, 0, 1, 0},   {6, 1, 2, 300, 1, 3}, {6, 0, 0, -300, 1, 3},
        {7, 1, 0, 0, 1, 1},   {7, 0, 1, 384, 1, 2}, {7, 1, 2, 0, 1, 3},
        {8, 1, 2, 0, 0, 0},   {8, 0, 0, 512, 0, 1},
        {9, 1, 0, 0, 1, 0},   {9, 0, 1, 512, 1, 2}, {9, 1, 2, 0, 1, 2}, {9, 1, 2, -512, 1, 3},
        {10, 0, 0, 0, 1, 0},  {10, 0, 0, -256, 1, 2}, {10, 0, 1, 0, 1, 1}, {10, 0, 2, 256, 1, 3},
        {10, 1, 0, 0, 0, kUnchanged}, {10, 1, 1, 256, 0, kUnchanged}, {10, 1, 2, 0, 0, kUnchanged},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " button " << int(row.button)
                                            << " strength " << int(row.strength) << " vx " << row.vx);
            FighterRecord& f = asked(row.character, 2, row.button, row.strength, 100);
            f.vx = row.vx;
            f.attack_variant = kUnchanged;
            EXPECT_EQ(table_routine<CharAirCheck>(1, fighter_table_word::cpu_attack_start)(), row.answer);
            EXPECT_EQ(f.attack_variant, row.variant);
        }
    });
}

// Special A holds for a time drawn from the table (20, 40 or 60 frames on
// its marked frames); special B rushes at 2048 toward the facing side for
// 64, 128 or 192 pixels.
TEST_F(CpuEditionModules, CharacterTensSpecials) {
    run_on_disc([&] {
        for (int n = 0; n < 8; ++n) {
            FighterRecord& f = asked(10, 0, 0, 1, 200);
            f.cpu_special_request = 2;
            run_main(f);
            EXPECT_EQ(f.attack_kind, 3);
            const uint8_t hold = cpu10_work(f).counter;
            EXPECT_TRUE(hold == 20 || hold == 40 || hold == 60) << int(hold);
        }
        for (uint8_t s = 0; s < 3; ++s) {
            for (uint8_t facing : {0, 1}) {
                FighterRecord& f = asked(10, 0, 1, s, 200);
                f.facing = facing;
                f.cpu_special_request = 2;
                run_main(f);
                EXPECT_EQ(f.vx, facing == 1 ? 2048 : -2048);
                const int16_t distance = cpu10_work(f).rush_distance;  // a packed field: read by value
                EXPECT_EQ(distance, 64 * (s + 1));
            }
        }
        // Near the opponent the rush brakes at once, against its motion.
        FighterRecord& f = asked(10, 0, 2, 0, 80);
        f.facing = 1;
        f.cpu_special_request = 2;
        run_main(f);
        run_main(f);
        EXPECT_EQ(f.step, 2);
        EXPECT_EQ(f.ax, 160);
    });
}

// The spin: variant 8, 60 frames where it stands (no drift), then the stand.
TEST_F(CpuEditionModules, CharacterSixsSpinLastsSixtyFramesInPlace) {
    run_on_disc([&] {
        for (uint8_t button : {0, 3}) {
            FighterRecord& f = asked(6, 0, button, 1, 100);
            f.cpu_special_request = 2;
            f.cpu_drift = 1;
            const int32_t x = f.x;
            run_main(f);
            EXPECT_EQ(f.attack_variant, 8);
            EXPECT_EQ(f.count(), 60);
            EXPECT_EQ(run_until(f, 200, [&] { return f.action() != 5; }), 60) << int(button);
            EXPECT_EQ(f.x, x);
        }
    });
}

// Character 5 brings no projectile: its init leaves slot 6 as it was, and
// the projectile special ends at once.
TEST_F(CpuEditionModules, CharacterFiveBringsNoProjectile) {
    run_on_disc([&] {
        const ProjectileRoutine kept = projectile_routine_table[6];
        projectile_routine_table[6] = nullptr;
        FighterRecord& f = asked(5, 0, 2, 1, 100);
        EXPECT_EQ(projectile_routine_table[6], nullptr);
        f.cpu_special_request = 2;
        run_main(f);
        EXPECT_NE(f.action(), 5) << "the request ended";
        EXPECT_EQ(f.own_projectile.get(), nullptr);
        projectile_routine_table[6] = kept;
    });
}

// Character 5's rolling attack (its crouching attacks) takes the strength as
// its variant and repeats while it is light, the punch as the kick.
TEST_F(CpuEditionModules, CharacterFivesRollingAttackRepeatsWhileLight) {
    run_on_disc([&] {
        for (uint8_t button : {0, 1}) {
            for (uint8_t s = 0; s < 3; ++s) {
                SCOPED_TRACE(testing::Message() << "button " << int(button) << " strength " << int(s));
                FighterRecord& f = asked(5, 1, button, s, 60);
                run_main(f);
                EXPECT_EQ(f.step, 1);
                EXPECT_EQ(f.attack_variant, s);
                EXPECT_EQ(char5_cpu_work(f).repeat_ok, s == 0 ? 1 : 0);
            }
        }
    });
}

// The opponent stands on a frame that may be thrown (bytes 8 to 11 set).
void throwable_put(FighterRecord& o) {
    static uint8_t frame[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    o.anim = frame;
}

// Side 1 of `character` asked for a standing `button` of `strength` at
// `gap`, on the ground at x 150 facing right, its opponent at 180 within a
// close throw's box on a frame that may be thrown.
FighterRecord& asked_close(int character, uint8_t button, uint8_t strength, int16_t gap) {
    FighterRecord& f = asked(character, 0, button, strength, gap);
    FighterRecord& o = *f.opponent.get();
    f.set_x_px(150);
    o.set_x_px(180);
    f.set_y_px(int16_t(kGroundLine));
    o.set_y_px(int16_t(kGroundLine));
    f.facing = 1;
    o.half_width = 20;
    o.body_height = 60;
    throwable_put(o);
    return f;
}

// Character 5 asked for its flying special (special 0) of `strength` at
// `gap`.
FighterRecord& flying_special(uint8_t strength, int16_t gap) {
    FighterRecord& f = asked_close(5, 0, strength, gap);
    f.cpu_special_request = 2;
    return f;
}

// Character 5's flying special: the grab with the throw asked for within 36
// pixels; otherwise the flight on set 37, its variant 2 x strength below 5 x
// strength + 31 pixels and one more from there, 896 across and 1024 up under
// gravity 96, to the landing state; a hit on the way rebounds it into the
// jump state away from the opponent (toward him from the edge behind it):
// 1024 across with 5 of drag, 1536 up, gravity 72, 35 frames before its jump
// may attack.
TEST_F(CpuEditionModules, CharacterFivesFlyingSpecialGrabsCloseOrFliesAndRebounds) {
    run_on_disc([&] {
        const struct {
            uint8_t strength;
            int16_t gap;
            uint8_t variant;
        } rows[] = {{0, 30, 0}, {0, 31, 1}, {1, 35, 2}, {1, 36, 3}, {2, 40, 4}, {2, 41, 5}};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "strength " << int(row.strength) << " gap " << row.gap);
            FighterRecord& f = flying_special(row.strength, row.gap);
            f.cpu_throw_request = 1;
            run_main(f);
            expect_box(f, -32, 53, 32, 16);
            if (row.gap < 36) {
                EXPECT_EQ(f.step, 2) << "the grab";
                EXPECT_EQ(f.attack_variant, row.strength + 5);
                EXPECT_EQ(f.thrower, 1);
                // Without the throw asked for, the flight.
                flying_special(row.strength, row.gap);
                run_main(f);
            }
            EXPECT_EQ(f.step, 1) << "the flight";
            EXPECT_EQ(f.attack_variant, row.variant);
            EXPECT_EQ(f.vx, 896);
            EXPECT_EQ(f.ay, 96);
            EXPECT_EQ(f.airborne, 1);
            const int n = run_until(f, 200, [&] { return f.action() != 5; });
            EXPECT_GT(n, 1) << "it lands";
            EXPECT_EQ(f.airborne, 0);
        }
        for (const int8_t edge : {int8_t(0), int8_t(1)}) {
            SCOPED_TRACE(testing::Message() << "edge " << int(edge));
            FighterRecord& f = flying_special(1, 60);
            run_main(f);
            run_main(f);
            f.hit_stop = 4;  // the flight's blow connected
            f.edge_contact = edge;
            ASSERT_GT(run_until(f, 10, [&] { return f.action() == 2; }), 0) << "the rebound";
            const int16_t away = edge == 1 ? 1 : -1;  // the opponent stands to the right
            EXPECT_EQ(f.vx, away * 1024);
            EXPECT_EQ(f.ax, away * 5);
            EXPECT_EQ(f.vy, 1536);
            EXPECT_EQ(f.ay, 72);
            EXPECT_EQ(f.step, 1);
            EXPECT_EQ(f.cpu_air_rearm, 35);
            EXPECT_EQ(f.attacking, 0);
        }
    });
}

// Character 6's jump-in (the near medium punch's throw within 40 pixels,
// its jumping slam; at 41 the middle throw, the hold): it leaves the ground
// and takes the landing check only once it falls, so it neither lands on its
// take-off frame nor falls past the ground.
TEST_F(CpuEditionModules, CharacterSixsJumpInLandsOnlyOnceFalling) {
    run_on_disc([&] {
        // At 41 pixels the near throw gives way to the middle one, the hold.
        FighterRecord& h = asked_close(6, 0, 1, 41);
        h.cpu_throw_request = 1;
        run_main(h);
        EXPECT_EQ(h.attack_variant, 5) << "the hold at 41";
        FighterRecord& f = asked_close(6, 0, 1, 40);
        f.cpu_throw_request = 1;
        run_main(f);
        ASSERT_EQ(f.attack_variant, 4) << "the jump-in at 40";
        int16_t top = f.y_px(), vy_before = 0;
        const int n = run_until(f, 200, [&] {
            top = std::max(top, f.y_px());
            if (f.step == 3) return true;
            vy_before = f.vy;
            return false;
        });
        ASSERT_GT(n, 0) << "it lands";
        EXPECT_GT(top, kGroundLine) << "off the ground first";
        EXPECT_LT(vy_before, 0) << "falling when it lands";
        EXPECT_EQ(f.y_px(), kGroundLine);
        EXPECT_EQ(f.hit_stop, 12) << "the slam";
    });
}

// Character 11's attacks: the move of its four tables by kind and strength
// (standing, crouching, jumping straight and across).
TEST_F(CpuEditionModules, CharacterElevensAttacksTakeTheirTablesMoves) {
    const struct {
        uint8_t kind, button, strength;
        int16_t vx;
        uint8_t move;
    } rows[] = {
        {0, 0, 0, 0, 1}, {0, 0, 1, 0, 2}, {0, 0, 2, 0, 2}, {0, 1, 0, 0, 2}, {0, 1, 2, 0, 2},
        {1, 0, 0, 0, 3}, {1, 0, 2, 0, 3}, {1, 1, 0, 0, 4}, {1, 1, 1, 0, 5}, {1, 1, 2, 0, 5},
        {2, 0, 0, 0, 6}, {2, 1, 2, 0, 6}, {2, 0, 1, 256, 7}, {2, 1, 0, -256, 7},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << int(row.kind) << " button " << int(row.button) << " strength "
                                            << int(row.strength) << " vx " << row.vx);
            FighterRecord& f = asked(11, row.kind, row.button, row.strength, 40);
            f.vx = row.vx;
            run_main(f);
            EXPECT_EQ(cpu11_work(f).move, row.move);
            EXPECT_EQ(f.step, 1);
        }
    });
}

// The throw check: nothing from a crouch or without a request; in the air
// the airborne record whatever special was asked for, on the ground the
// special's record with a special request, else the ground record.
TEST_F(CpuEditionModules, CharacterElevensThrowCheckTakesTheAirborneRecordInTheAir) {
    const struct {
        uint8_t kind;
        bool in_air, special, request;
        int16_t box[4];
    } rows[] = {
        {2, true, true, true, {-38, 53, 34, 27}},
        {0, true, true, true, {-38, 53, 34, 27}},
        {2, true, false, true, {-38, 53, 34, 27}},
        {0, false, true, true, {0, 53, 60, 16}},
        {0, false, false, true, {-31, 53, 30, 16}},
        {1, false, false, true, {0, 0, 0, 0}},
        {0, false, false, false, {0, 0, 0, 0}},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << int(row.kind) << (row.in_air ? " in the air" : "")
                                            << (row.special ? " special" : "") << (row.request ? " asked" : ""));
            FighterRecord& f = asked(11, row.kind, 0, 1, 300);
            f.airborne = row.in_air ? 1 : 0;
            f.cpu_special_request = row.special ? 2 : 0;
            f.cpu_throw_request = row.request;
            EXPECT_EQ(cpu11_throw_check(), 0) << "too far";
            expect_box(f, row.box[0], row.box[1], row.box[2], row.box[3]);
        }
    });
}

// The specials: A hops (move 11) at 1280 forward, B climbs (move 12) at 896
// forward with its own gravity.
TEST_F(CpuEditionModules, CharacterElevensSpecials) {
    run_on_disc([&] {
        for (uint8_t facing : {0, 1}) {
            FighterRecord& a = asked(11, 0, 0, 1, 300);
            a.facing = facing;
            a.cpu_special_request = 2;
            run_main(a);
            EXPECT_EQ(cpu11_work(a).move, 11);
            EXPECT_EQ(a.vx, facing == 1 ? 1280 : -1280);
            EXPECT_EQ(a.vy, 2048);
            EXPECT_EQ(a.ay, 256);
            for (uint8_t kind : {1, 2}) {
                FighterRecord& b = asked(11, 0, kind, 1, 300);
                b.facing = facing;
                b.cpu_special_request = 2;
                run_main(b);
                EXPECT_EQ(cpu11_work(b).move, 12);
                EXPECT_EQ(b.vx, facing == 1 ? 896 : -896);
                EXPECT_EQ(b.ay, 88);
            }
        }
    });
}

// Character 8's standing starts: the variants by button and strength, the
// close throw's box on the medium punch.
TEST_F(CpuEditionModules, CharacterEightsStartsAndItsCloseThrowBox) {
    const struct {
        uint8_t button, strength;
        uint8_t variant;
    } rows[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 1}, {1, 0, 0}, {1, 1, 1}, {1, 2, 2}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "button " << int(row.button) << " strength " << int(row.strength));
            FighterRecord& f = asked(8, 0, row.button, row.strength, 0);
            f.cpu_throw_request = 1;
            f.gap = 300;
            run_main(f);
            EXPECT_EQ(f.attack_variant, row.variant);
            EXPECT_EQ(f.step, 1);
            if (row.button == 0 && row.strength == 1) expect_box(f, -29, 53, 44, 16);
        }
    });
}

// Character 8's charge (special 0): after the wind-up, the rush's speed of
// the strength (1280, 1792, 2304) toward the facing side, 1024 up under
// gravity 192, on until it is its range from its start (ours: 96, 144, 192)
// or meets a wall ahead, 48 frames at most; then the fall to the ground and
// the stand.
TEST_F(CpuEditionModules, CharacterEightsChargeFliesItsRangeOrToAWall) {
    const int16_t kSpeeds[3] = {1280, 1792, 2304};
    run_on_disc([&] {
        for (uint8_t s = 0; s < 3; ++s) {
            for (uint8_t facing : {0, 1}) {
                for (const bool wall : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "strength " << int(s) << " facing " << int(facing)
                                                    << (wall ? " at a wall" : ""));
                    FighterRecord& f = asked(8, 0, 0, s, 200);
                    f.facing = facing;
                    f.set_x_px(400);
                    f.set_y_px(40);
                    f.cpu_special_request = 2;
                    ASSERT_GT(run_until(f, 200, [&] { return f.step == 2; }), 0) << "the wind-up ends";
                    EXPECT_EQ(f.vx, facing == 1 ? kSpeeds[s] : -kSpeeds[s]);
                    EXPECT_EQ(f.vy, 1024);
                    EXPECT_EQ(f.ay, 192);
                    const int16_t start = f.x_px();
                    if (wall) f.edge_contact = int8_t(facing == 1 ? 2 : 1);
                    ASSERT_GT(run_until(f, 300, [&] { return f.step != 2; }), 0);
                    const int flown = std::abs(f.x_px() - start);
                    if (wall) {
                        EXPECT_EQ(flown, 0) << "a wall ahead ends the flight";
                    } else {
                        EXPECT_GE(flown, kCpu8ChargeRange[s]);
                        EXPECT_LE(flown, kCpu8ChargeRange[s] + kSpeeds[s] / 256 + 1);
                    }
                    f.edge_contact = 0;
                    EXPECT_GT(run_until(f, 300, [&] { return f.action() != 5; }), 0) << "it lands and stands";
                    EXPECT_EQ(f.y_px(), 40);
                }
            }
        }
        // Held in place (a body in its way), the flight still ends after 48
        // frames.
        FighterRecord& f = asked(8, 0, 0, 0, 200);
        f.set_x_px(400);
        f.set_y_px(40);
        f.cpu_special_request = 2;
        ASSERT_GT(run_until(f, 200, [&] { return f.step == 2; }), 0);
        f.vx = 0;
        EXPECT_EQ(run_until(f, 300, [&] { return f.step != 2; }), 48);
    });
}

// Character 8's dive (special 1): aimed by 8 x the distance across to the
// opponent and 8 x the height of its state above the fighter (character 2:
// standing 71, airborne 65, in a move 48, our rows), the arc 1024; its
// landing turns it away from the side it was asked to face and ends the
// move; its blow jumps it away: 1280 across (1792 from a height of 112 up),
// 2048 up under gravity 128, a drag of 44 toward larger x (sub-state 2) or
// 80 toward smaller (1), away from a screen edge it touches.
TEST_F(CpuEditionModules, CharacterEightsDiveAimsLandsAndJumpsAway) {
    const auto dive = [](int16_t gap) -> FighterRecord& {
        FighterRecord& f = asked(8, 0, 1, 1, gap);
        FighterRecord& o = *f.opponent.get();
        o.character = 2;
        f.set_x_px(200);
        o.set_x_px(300);
        f.set_y_px(40);
        o.set_y_px(40);
        f.facing = 1;
        f.cpu_special_request = 2;
        return f;
    };
    run_on_disc([&] {
        const struct {
            const char* state;
            bool airborne, attacking;
            int height;
        } rows[] = {{"standing", false, false, 71}, {"airborne", true, false, 65}, {"in a move", false, true, 48}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.state);
            FighterRecord& f = dive(100);
            f.opponent->airborne = row.airborne ? 1 : 0;
            f.opponent->attacking = row.attacking ? 1 : 0;
            f.cpu_direction = 1;
            run_main(f);
            EXPECT_EQ(f.step, 1);
            EXPECT_EQ(f.vx, 800);
            EXPECT_EQ(f.vy, 8 * row.height);
            EXPECT_EQ(f.ay, 1024);
            ASSERT_GT(run_until(f, 200, [&] { return f.step != 1; }), 0) << "it comes down";
            EXPECT_EQ(f.step, 2) << "no blow: the landing";
            EXPECT_EQ(f.facing, 0) << "turned away from the side asked for";
            EXPECT_EQ(f.attacking, 0);
            EXPECT_GT(run_until(f, 200, [&] { return f.action() != 5; }), 0) << "the move ends";
        }
        const struct {
            int8_t edge;
            int16_t y;
            int16_t vx, ax;
            uint8_t substep;
        } aways[] = {{1, 60, 1280, 44, 2}, {2, 60, -1280, -80, 1}, {1, 150, 1792, 44, 2}, {2, 150, -1792, -80, 1}};
        for (const auto& a : aways) {
            SCOPED_TRACE(testing::Message() << "edge " << int(a.edge) << " height " << a.y);
            FighterRecord& f = dive(100);
            run_main(f);
            f.set_y_px(a.y);
            f.connected = 1;  // the dive's blow
            f.edge_contact = a.edge;
            run_main(f);
            EXPECT_EQ(f.step, 3);
            EXPECT_EQ(f.substep(), a.substep);
            EXPECT_EQ(f.vx, a.vx);
            EXPECT_EQ(f.ax, a.ax);
            EXPECT_EQ(f.vy, 2048);
            EXPECT_EQ(f.ay, 128);
            f.edge_contact = 0;
            EXPECT_GT(run_until(f, 300, [&] { return f.action() != 5; }), 0) << "it lands and the move ends";
        }
    });
}

// Character 8's close throw finishes with power 14 at its event frame and
// ends to stand at its last frame.
TEST_F(CpuEditionModules, CharacterEightsCloseThrowFinishesWithPowerFourteen) {
    run_on_disc([&] {
        FighterRecord& f = asked(8, 0, 0, 1, 0);
        FighterRecord& o = *f.opponent.get();
        o.vitality = o.vitality_seen = 144;
        f.step = 2;  // caught: the throw's steps
        hot_state().current_fighter = &f;
        player_anim_set(34, 3);
        ASSERT_GT(run_until(f, 100, [&] { return f.step == 3; }), 0) << "the event frame finishes the throw";
        EXPECT_EQ(o.pending_damage, throw_damage_doubled(throw_damage(14, 0).damage, &o));
        EXPECT_NE(throw_damage(14, 0).damage, throw_damage(13, 0).damage) << "the powers differ";
        EXPECT_GT(run_until(f, 200, [&] { return f.action() != 5; }), 0) << "the throw ends";
    });
}

// Character 8's sliding attack (the crouching heavy kick): 3072 toward the
// facing side, braked by 128 a frame, the landing state once it stops.
TEST_F(CpuEditionModules, CharacterEightsSlideBrakesToTheLanding) {
    run_on_disc([&] {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(int(facing));
            FighterRecord& f = asked(8, 1, 1, 2, 100);
            f.facing = facing;
            const int n = run_until(f, 100, [&] { return f.vx != 0; });
            ASSERT_GT(n, 0);
            EXPECT_EQ(f.vx, facing == 1 ? 3072 : -3072);
            EXPECT_EQ(f.ax, facing == 1 ? 128 : -128);
            EXPECT_EQ(run_until(f, 100, [&] { return f.action() != 5; }), 3072 / 128);
        }
    });
}

// Character 6's command throw in this edition's numbers: its box, the leap at 256
// with 2048 up and gravity 72; at the contact both fighters' hit-stop 12 and
// the bounce at 640 backward, 768 up, gravity 72.
TEST_F(CpuEditionModules, CharacterSixsCommandThrowLeapsAndBouncesByItsNumbers) {
    run_on_disc([&] {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(int(facing));
            FighterRecord& f = asked(6, 0, 1, 1, 20);
            f.facing = facing;
            f.cpu_special_request = 2;
            run_main(f);
            expect_box(f, -37, 53, 37, 16);
            EXPECT_NE(f.action(), 5) << "nothing caught: the move ends";
            f.action() = 5;  // as if caught: the take-off frame
            f.facing = facing;
            f.step = 1;
            f.frame_flags() = 1;
            run_main(f);
            EXPECT_EQ(f.step, 2);
            EXPECT_EQ(f.vy, 2048);
            EXPECT_EQ(f.ay, 72);
            f.step = 4;  // the contact
            run_main(f);
            EXPECT_EQ(f.hit_stop, 12);
            EXPECT_EQ(f.opponent->hit_stop, 12);
            EXPECT_EQ(f.vx, facing == 1 ? -640 : 640);
            EXPECT_EQ(f.vy, 768);
            EXPECT_EQ(f.ay, 72);
        }
    });
}

// Character 3's leap (special B): the start, then the speeds of its strength
// toward the facing side with the airborne-attack mark, the flight to the
// landing state, the mark cleared.
// Special A: the projectile (type 3, of the request's strength) leaves on
// the frame whose attribute's high byte is 1, and 15 frames of recovery
// follow the pose's last frame.
TEST_F(CpuEditionModules, CharacterThreesProjectileLeavesOnItsMarkedFrameAndRecoversFifteen) {
    run_on_disc([&] {
        for (uint8_t s = 0; s < 3; ++s) {
            SCOPED_TRACE(testing::Message() << "strength " << int(s));
            FighterRecord& f = asked(3, 0, 0, s, 200);
            f.cpu_special_request = 2;
            uint16_t attr_at_release = 0;
            for (int n = 0; n < 60 && f.own_projectile.get() == nullptr; ++n) {
                attr_at_release = uint16_t(f.frame_flags());
                run_main(f);
            }
            ASSERT_NE(f.own_projectile.get(), nullptr);
            EXPECT_EQ(attr_at_release >> 8, 1) << "released on the marked frame";
            EXPECT_EQ(f.step, 1);
            const EffectObject* p = f.own_projectile.get();
            EXPECT_EQ(p->type, 3);
            EXPECT_EQ(p->sub_type, s) << "of the request's strength";
            ASSERT_GT(run_until(f, 60, [&] { return f.step == 2; }), 0);
            EXPECT_EQ(f.count(), 15);
            EXPECT_EQ(run_until(f, 60, [&] { return f.action() != 5; }), 15);
            obj_free_pool8(f.own_projectile.get());
            f.own_projectile = nullptr;
        }
    });
}

// Word 8 of characters 9 to 11 is the round winner's sequence: character 9
// takes its second pose where 0x2210 (no round won) or 0xF77B shifted left
// by random AND 31 keeps a bit, character 10 always pose 0, character 11 its
// second pose where bit (random AND 15) of 0xE000 (one round won) or 0x1FFF
// (else) is set.
TEST_F(CpuEditionModules, TheVictoriesOfNineToElevenTakeTheirPoses) {
    const auto victory = [](FighterRecord& f) {
        hot_state().current_fighter = &f;
        table_routine<CharRoutine>(f.side, fighter_table_word::victory)();
    };
    run_on_disc([&] {
        for (uint8_t won : {0, 1, 2}) {
            for (uint16_t seed = 0; seed < 48; ++seed) {
                SCOPED_TRACE(testing::Message() << "rounds won " << int(won) << " seed " << seed);
                FighterRecord& ten = asked(10, 0, 0, 0, 200);
                ten.rounds_won = won;
                ten.substep() = 0;
                random_state = seed;
                victory(ten);
                EXPECT_EQ(char10_work(ten).victory_pose, 0);

                FighterRecord& eleven = asked(11, 0, 0, 0, 200);
                eleven.rounds_won = won;
                eleven.substep() = 0;
                random_state = seed;
                const uint8_t r = uint8_t(random_byte() & 15);
                random_state = seed;
                victory(eleven);
                const uint8_t* got = eleven.anim.get();
                const uint16_t mask = won == 1 ? 0xE000 : 0x1FFF;
                player_anim_set(32, uint8_t((mask >> r) & 1));
                EXPECT_EQ(got, eleven.anim.get()) << "pose " << ((mask >> r) & 1);

                // Character 9: after its one frame's wait, the second pose
                // for r = random AND 31 up to 11 (no round won) or 15.
                FighterRecord& nine = asked(9, 0, 0, 0, 200);
                nine.rounds_won = won;
                nine.substep() = 0;
                victory(nine);
                EXPECT_EQ(nine.substep(), 0) << "the wait";
                random_state = seed;
                const uint8_t r9 = uint8_t(random_byte() & 31);
                random_state = seed;
                victory(nine);
                EXPECT_EQ(nine.substep(), 1);
                const uint8_t* pose9 = nine.anim.get();
                player_anim_set(32, r9 <= (won == 0 ? 11 : 15) ? 1 : 0);
                EXPECT_EQ(pose9, nine.anim.get()) << "r " << int(r9);
            }
        }
    });
}

TEST_F(CpuEditionModules, CharacterThreesLeapInThreeSteps) {
    run_on_disc([&] {
        for (uint8_t s = 0; s < 3; ++s) {
            for (uint8_t facing : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "strength " << int(s) << " facing " << int(facing));
                FighterRecord& f = asked(3, 0, 1, s, 200);
                f.facing = facing;
                f.set_y_px(40);
                f.cpu_special_request = 2;
                run_main(f);
                EXPECT_EQ(f.step, 1);
                EXPECT_EQ(f.vx, 0) << "the start moves nothing";
                run_main(f);
                EXPECT_EQ(f.step, 2);
                EXPECT_EQ(f.vx, facing == 1 ? char3_leap_vx[s] : -char3_leap_vx[s]);
                EXPECT_EQ(f.vy, char3_leap_vy[s]);
                EXPECT_EQ(f.air_attacking, 1);
                EXPECT_GT(run_until(f, 400, [&] { return f.action() != 5; }), 0) << "landed";
                EXPECT_EQ(f.air_attacking, 0);
            }
        }
    });
}

// Character 11's hop (word 3): 768 backward and 2560 up under gravity 160, a
// landing on the ground line, a second hop of 1280 up, and the landing from
// a jump that clears the move's bytes; both hops away from the facing side.
TEST_F(CpuEditionModules, CharacterElevensHopGoesBackTwiceAndLands) {
    run_on_disc([&] {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(int(facing));
            FighterRecord& f = asked(11, 0, 0, 0, 100);
            f.facing = facing;
            f.set_x_px(200);
            f.set_y_px(40);
            f.substep() = 0;
            cpu11_work(f).active = 1;
            cpu11_anim(1);
            const auto hop = table_routine<CharAirCheck>(1, fighter_table_word::air_check);
            EXPECT_EQ(hop(), 0);
            EXPECT_EQ(f.vx, facing == 1 ? -768 : 768);
            EXPECT_EQ(f.vy, 2560);
            EXPECT_EQ(f.ay, 160);
            int16_t top = 0;
            int frames = 0, second_top_from = -1;
            for (; f.action() == 5 && frames < 400; ++frames) {
                hot_state().current_fighter = &f;
                hop();
                top = std::max(top, f.y_px());
                if (f.substep() == 5 && second_top_from < 0) {
                    second_top_from = frames;
                    EXPECT_EQ(f.vy, 1280) << "the second hop";
                    EXPECT_EQ(f.y_px(), 40) << "from the ground line";
                }
            }
            ASSERT_LT(frames, 400) << "the hop ends";
            EXPECT_GT(second_top_from, 0);
            EXPECT_GT(top, 40);
            EXPECT_EQ(f.y_px(), 40);
            EXPECT_EQ(cpu11_work(f).active, 0);
            EXPECT_LT(f.facing == 1 ? f.x_px() - 200 : 200 - f.x_px(), 0) << "it went back";
        }
    });
}

// Character 11's climb flight (move 13): its speeds by the target point's
// distance bring it to a point beside the opponent in 128, 64 or 32 frames;
// then the dive (move 15 after a kick) or the throw from the special (move
// 9, which asks for its throw), each to its landing. A round that ends lets
// it fall.
TEST_F(CpuEditionModules, CharacterElevensClimbFliesToAPointBesideTheOpponent) {
    run_on_disc([&] {
        for (int n = 0; n < 12; ++n) {
            for (uint8_t button : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "draw " << n << " kind " << int(button));
                FighterRecord& f = asked(11, 0, button, 1, 100);
                FighterRecord& o = *f.opponent.get();
                f.set_x_px(int16_t(60 + 20 * n));
                o.set_x_px(260);
                f.set_y_px(40);
                o.set_y_px(40);
                f.step = 1;
                cpu11_work(f).active = 1;
                cpu11_start_move(13);
                run_main(f);
                // The first frame flew one of the flight's frames.
                const int frames = cpu11_work(f).counter + 1;
                ASSERT_TRUE(frames == 128 || frames == 64 || frames == 32) << frames;
                const int vx = f.vx;
                EXPECT_EQ(run_until(f, 200, [&] { return f.substep() == 2; }), frames - 1);
                const int beside = std::abs(o.x_px() - f.x_px());
                EXPECT_GE(beside, 24);
                EXPECT_LE(beside, 104);
                EXPECT_NEAR(f.x_px(), 60 + 20 * n + vx * frames / 256, 1);
                EXPECT_GT(run_until(f, 100, [&] { return cpu11_work(f).move != 13; }), 0);
                EXPECT_EQ(cpu11_work(f).move, button == 1 ? 15 : 9);
                if (button != 1) {
                    // Move 9 asks for its throw, a medium punch's, and with no
                    // catch it ends on its landing.
                    run_main(f);
                    EXPECT_EQ(f.cpu_throw_request, 1);
                    EXPECT_EQ(f.strength, 1);
                    EXPECT_EQ(f.attack_button, 0);
                }
                EXPECT_GT(run_until(f, 400, [&] { return f.action() != 5; }), 0) << "landed";
                EXPECT_EQ(f.airborne, 0);
            }
        }
        FighterRecord& f = asked(11, 0, 1, 1, 100);
        f.step = 1;
        cpu11_work(f).active = 1;
        cpu11_start_move(13);
        run_main(f);
        round_work.round_winner = 1;
        run_main(f);
        EXPECT_EQ(f.vx, 0);
        EXPECT_EQ(f.ay, 176) << "it falls";
    });
}

}  // namespace
}  // namespace qv2
