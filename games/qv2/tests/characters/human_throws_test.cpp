// The throws, victories and special ends of the first edition's human-player
// modules: character 4's throws and projectile on the module it shares with
// character 0, word 8 of characters 1, 2 and 3 (the round winner's sequence,
// with character 2's and 3's parts in the ending), character 3's standing
// throws with the hold that charges special A, and character 7's specials
// after their release.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/qv2/program/characters/char5_pad.h"
#include "games/qv2/program/characters/hum0_pad.h"
#include "games/qv2/program/characters/hum3_pad.h"
#include "games/qv2/program/characters/hum6_pad.h"
#include "games/qv2/program/characters/hum7_pad.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/tests/characters/human_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using namespace human_fixture;

// Keeps beside the human-player fixture what the throws and victories write:
// the projectile and effect pools, the victory's flag and the ending's
// signal and stage mark.
class HumanThrows : public HumanModules {
protected:
    void SetUp() override {
        HumanModules::SetUp();
        kept_.keep(projectile_pool);
        kept_.keep(projectile_free);
        kept_.keep(effect_pool);
        kept_.keep(effect_free);
        kept_.keep(win_pose_flag);
        kept_.keep(flow_signal);
        kept_.keep(run_last_stage);
    }
};

// Runs side 0's frames with nothing held until `done` or `most` frames.
template <class Done>
int frames_until(FighterRecord& f, int most, Done done) {
    int n = 0;
    for (; n < most && !done(); ++n) frame(f, 0);
    return n;
}

// Characters 0 and 4 share one module; its throws take character 4's form
// for character 4: the kick throw hops backward (4.5 pixels a frame back,
// 2 up, -0.125 a frame), throws in the air and turns at its end; the punch
// throws and character 0's kick throw stay where they seized.
TEST_F(HumanThrows, CharacterFoursKickThrowHopsBackward) {
    const struct {
        int character;
        uint8_t variant;  // 0 punch throw, 1 kick throw
        bool hops;
    } rows[] = {{4, 1, true}, {4, 0, false}, {0, 1, false}, {0, 0, false}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (uint8_t facing : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "character " << row.character << " variant " << int(row.variant)
                                                << " facing " << int(facing));
                FighterRecord& f = fighter_start(row.character);
                frame(f, 0);
                caught_in(f, 3, row.variant);
                f.facing = facing;
                const int x0 = f.x_px();
                EXPECT_EQ(run_move(f, 1), 1);
                if (row.hops) {
                    const int32_t vx = hum0_work(f).base.move_vx, vy = hum0_work(f).base.move_vy;  // packed
                    const int32_t ay = hum0_work(f).base.move_ay;
                    EXPECT_EQ(vx, facing == 1 ? -0x48000 : 0x48000);
                    EXPECT_EQ(vy, 0x20000);
                    EXPECT_EQ(ay, -0x2000);
                }
                EXPECT_LT(run_move(f, 300), 300);
                EXPECT_NE(f.action(), 5);
                EXPECT_LE(f.thrower, 0) << "the opponent is thrown";
                EXPECT_EQ(f.facing, facing ^ 1) << "turned at the end";
                if (row.hops) {
                    EXPECT_EQ(f.x_px() < x0, facing == 1) << "hopped back from " << x0 << " to " << f.x_px();
                    EXPECT_NE(f.x_px(), x0);
                    EXPECT_EQ(f.y_px(), 40) << "landed";
                } else {
                    EXPECT_EQ(f.x_px(), x0);
                }
            }
        }
    });
}

// Special 0 of characters 0 and 4 throws the character's own projectile
// type (0 and 5), whose routine the module's init put in its slot, so the
// projectile runs and the next one can follow.
TEST_F(HumanThrows, CharactersZeroAndFourThrowTheirOwnProjectileTypes) {
    const struct {
        int character;
        uint8_t type;
    } rows[] = {{0, 0}, {4, 5}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.character);
            for (ProjectileRoutine& r : projectile_routine_table) r = nullptr;
            FighterRecord& f = fighter_start(row.character);
            frame(f, 0);
            frame(f, kRawDown);
            frame(f, uint16_t(kRawDown | 0x2000));
            frame(f, uint16_t(0x2000 | kLP));
            ASSERT_EQ(f.action(), 6);
            ASSERT_EQ(char0_work(f).special_kind, 0);
            frames_until(f, 120, [&] { return f.own_projectile.get() != nullptr; });
            const EffectObject* shot = f.own_projectile.get();
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->type, row.type);
            EXPECT_NE(projectile_routine_table[row.type], nullptr) << "its slot runs it";
            for (int type = 0; type < kProjectileTypes; ++type) {
                if (type != row.type) {
                    EXPECT_EQ(projectile_routine_table[type], nullptr) << type;
                }
            }
        }
    });
}

// Runs side 0's word 8, the round winner's sequence, once.
void victory(FighterRecord& f) {
    hot_state().current_fighter = &f;
    table_routine<CharRoutine>(f.side, fighter_table_word::victory)();
}

// Side 0 of `character` having won the run's last match: its victory begun,
// before the ending's phase 2.
FighterRecord& ending_winner(int character) {
    FighterRecord& f = fighter_start(character);
    frame(f, 0);
    f.rounds_won = 2;
    run_last_stage = 1;
    flow_signal = 0;
    victory(f);
    return f;
}

const uint8_t* flat_first(uint8_t entry) { return move_anim_frame(entry, 0); }

// The motion detectors of characters 0, 4 and 7 do nothing once the fighter
// has finished (its round won): a whole motion with its punch starts no
// special and leaves the detectors idle.
TEST_F(HumanThrows, MotionsStartNothingOnceTheFighterHasFinished) {
    run_on_disc([&] {
        for (int character : {0, 4, 7}) {
            for (bool finished : {false, true}) {
                SCOPED_TRACE(testing::Message() << "character " << character << " finished " << finished);
                FighterRecord& f = fighter_start(character);
                frame(f, 0);
                f.finished = finished ? 1 : 0;
                // Down, down-toward, toward with a light punch; character 7
                // reads the stick of the frame before, so toward is held on.
                for (uint16_t raw : {kRawDown, uint16_t(kRawDown | 0x2000), uint16_t(0x2000), uint16_t(0x2000 | kLP),
                                     uint16_t(0x2000)}) {
                    frame(f, raw);
                    if (f.action() == 6) break;
                }
                EXPECT_EQ(f.action() == 6, !finished);
                if (finished && character == 7) {
                    EXPECT_EQ(hum7_work(f).detectors[0].position, 0);
                } else if (finished) {
                    EXPECT_EQ(hum0_work(f).base.command_track[0].track_step, 0);
                }
            }
        }
    });
}

// Side 0 of a move-number character in its charge special `move` at
// `speed` toward its facing, from the move's first step.
void charge_in(FighterRecord& f, const MoveNumberCharacter& c, uint8_t move, int16_t speed) {
    hot_state().current_fighter = &f;
    f.action() = 5;
    f.attack_kind = 0;
    f.step = 0;
    mn_start_move(c, move);
    f.vx = speed;
}

// Character 2's charge special (move 35, 6 pixels a frame): under way at
// once, 10 frames of travel then 40 more, the last ending it in the landing
// state; the screen edge ahead ends it at once; a hit hops it back (512
// back, 2560 up, 128 a frame) to its landing. Character 1's (move 29)
// recoils from a hit instead (1024 back, slowed by 32).
TEST_F(HumanThrows, CharacterTwosChargeSpecialHopsBackWhenHit) {
    run_on_disc([&] {
        {
            SCOPED_TRACE("the whole travel");
            FighterRecord& f = fighter_start(2);
            frame(f, 0);
            const int x0 = f.x_px();
            charge_in(f, kChar2, 35, 1536);
            EXPECT_EQ(run_move(f, 200), 1 + 10 + 40);
            EXPECT_EQ(f.x_px(), x0 + 6 * (10 + 39));
            EXPECT_EQ(f.vx, 0);
            EXPECT_EQ(f.airborne, 0);
        }
        {
            SCOPED_TRACE("the edge ahead");
            FighterRecord& f = fighter_start(2);
            frame(f, 0);
            charge_in(f, kChar2, 35, 1536);
            EXPECT_EQ(run_move(f, 12), 12);
            f.edge_contact = 2;
            EXPECT_EQ(run_move(f, 5), 1);
            EXPECT_NE(f.action(), 5);
        }
        {
            SCOPED_TRACE("a hit");
            FighterRecord& f = fighter_start(2);
            frame(f, 0);
            charge_in(f, kChar2, 35, 1536);
            EXPECT_EQ(run_move(f, 3), 3);
            const int x_hit = f.x_px();
            move_number_work(f).hit_flag = 1;
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.step, 4);
            EXPECT_EQ(f.vx, -512);
            EXPECT_EQ(f.vy, 2560);
            EXPECT_EQ(f.ay, 128);
            EXPECT_LT(run_move(f, 200), 200) << "landed";
            EXPECT_LT(f.x_px(), x_hit);
            EXPECT_EQ(f.y_px(), 40);
            EXPECT_EQ(f.vx, 0);
        }
        {
            SCOPED_TRACE("character 1 hit");
            FighterRecord& f = fighter_start(1);
            frame(f, 0);
            charge_in(f, kChar1, 29, 1536);
            move_number_work(f).hit_flag = 1;
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.step, 3);
            EXPECT_EQ(f.vx, -1024);
            EXPECT_EQ(f.ax, 32) << "slowed 32 a frame";
        }
    });
}

// The charge specials' travel ends in their recoil when the fighters' bodies
// push on each other (the engine's push flag, raised by the frame's push of
// the bodies), as on a hit: character 1's (move 29) at its step 2 recoils
// (step 3, 1024 back, slowed by 32 in the same frame's move), character 2's
// (move 35) at its step 3 hops back (step 4, 512 back). Without the push they
// travel on.
TEST_F(HumanThrows, TheChargeSpecialsRecoilWhenTheBodiesPush) {
    const struct {
        int character;
        const MoveNumberCharacter* c;
        uint8_t move;
        int8_t travel_step, recoil_step;
        int16_t recoil_vx;
    } rows[] = {{1, &kChar1, 29, 2, 3, -1024 + 32}, {2, &kChar2, 35, 3, 4, -512}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (const bool pushed : {false, true}) {
                SCOPED_TRACE(testing::Message() << "character " << row.character << (pushed ? ", pushed" : ""));
                FighterRecord& f = fighter_start(row.character);
                frame(f, 0);
                charge_in(f, *row.c, row.move, 1536);
                galvo::bodies_touching = 0;
                for (int n = 0; n < 60 && f.step != row.travel_step; ++n) run_move(f, 1);
                ASSERT_EQ(f.step, row.travel_step) << "under way";
                run_move(f, 1);
                ASSERT_EQ(f.step, row.travel_step) << "travelling";
                galvo::bodies_touching = pushed ? 1 : 0;
                run_move(f, 1);
                EXPECT_EQ(f.step, pushed ? row.recoil_step : row.travel_step);
                if (pushed) EXPECT_EQ(f.vx, row.recoil_vx);
                galvo::bodies_touching = 0;
            }
        }
    });
}

// A move-number character in its rapid move `move`, past its start (step 1)
// with the refresh counter at `refresh`, started facing 1.
FighterRecord& rapid_in(int character, const MoveNumberCharacter& c, uint8_t move, uint8_t refresh) {
    FighterRecord& f = fighter_start(character);
    frame(f, 0);
    hot_state().current_fighter = &f;
    f.action() = 5;
    f.attack_kind = 0;
    mn_start_move(c, move);
    f.step = 1;
    move_number_work(f).refresh = refresh;
    move_number_work(f).stored_facing = 1;
    return f;
}

// Character 2's rapid move (31 to 33) keeps the facing it started with (the
// stick's horizontal bits mirrored with it), ends at once when its refresh
// counter runs out, and after the round's end has one more frame of its
// last step; character 1's (26 to 28) runs out into its ending entry 55 and
// ends with the round. Either falls at once when the fighter is in the air.
TEST_F(HumanThrows, CharacterTwosRapidMoveKeepsItsFacingAndItsEnds) {
    run_on_disc([&] {
        {
            SCOPED_TRACE("turned round");
            FighterRecord& f = rapid_in(2, kChar2, 31, 15);
            f.facing = 0;
            f.pad_rel = f.pad_rel_prev = 0x8000;
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.facing, 1);
            EXPECT_EQ(f.pad_rel, 0x2000);
            EXPECT_EQ(f.pad_rel_prev, 0x2000);
        }
        {
            SCOPED_TRACE("run out");
            FighterRecord& two = rapid_in(2, kChar2, 31, 1);
            EXPECT_EQ(run_move(two, 1), 1);
            EXPECT_NE(two.action(), 5) << "character 2 ends at once";
            FighterRecord& one = rapid_in(1, kChar1, 26, 1);
            EXPECT_EQ(run_move(one, 1), 1);
            ASSERT_EQ(one.action(), 5);
            EXPECT_EQ(one.step, 2);
            EXPECT_EQ(one.anim.get(), flat_first(55)) << "character 1's ending entry";
        }
        {
            SCOPED_TRACE("the round's end");
            FighterRecord& two = rapid_in(2, kChar2, 31, 15);
            round_work.round_winner = 1;
            EXPECT_EQ(run_move(two, 1), 1);
            ASSERT_EQ(two.action(), 5);
            EXPECT_EQ(two.step, 2);
            EXPECT_EQ(run_move(two, 5), 1);
            FighterRecord& one = rapid_in(1, kChar1, 26, 15);
            round_work.round_winner = 1;
            EXPECT_EQ(run_move(one, 5), 1) << "character 1 ends with the round";
            round_work.round_winner = 0;
        }
        for (const auto& [character, move] : {std::pair{1, 26}, std::pair{2, 31}}) {
            SCOPED_TRACE(testing::Message() << "character " << character << " in the air");
            FighterRecord& f = rapid_in(character, character == 1 ? kChar1 : kChar2, uint8_t(move), 15);
            f.airborne = 1;
            EXPECT_EQ(run_move(f, 5), 1) << "falls at once";
            EXPECT_NE(f.action(), 5);
        }
    });
}

// Word 8 of characters 1 and 2: facing the opponent, a pose of the flat
// table by bit (random AND 15) of the mask of the fight (character 1:
// 0xFFAA on the special stage, 0xE000 after one round won, else 0x1FFF,
// entries 68 and 54; character 2: 0xFF00, 0x7000 after any round won, else
// 0x01FF, entries 60 and 59), then the frames' sounds with the fighter
// finished.
TEST_F(HumanThrows, TheVictoriesOfCharactersOneAndTwoPickTheirPosesByTheirMasks) {
    const struct {
        int character;
        bool special_stage;
        uint8_t won;
        uint16_t mask;
        uint8_t set_entry, clear_entry;
    } rows[] = {
        {1, true, 1, 0xFFAA, 68, 54}, {1, false, 1, 0xE000, 68, 54}, {1, false, 2, 0x1FFF, 68, 54},
        {1, false, 0, 0x1FFF, 68, 54}, {2, true, 1, 0xFF00, 60, 59}, {2, false, 0, 0x01FF, 60, 59},
        {2, false, 1, 0x7000, 60, 59}, {2, false, 2, 0x7000, 60, 59},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (uint16_t seed = 0; seed < 40; ++seed) {
                SCOPED_TRACE(testing::Message() << "character " << row.character << " special "
                                                << row.special_stage << " won " << int(row.won) << " seed " << seed);
                FighterRecord& f = fighter_start(row.character);
                frame(f, 0);
                const bool left_of = seed % 2 == 0;
                f.opponent->set_x_px(left_of ? 60 : 220);
                f.facing = left_of ? 1 : 0;
                f.rounds_won = row.won;
                run_state.special_stage = row.special_stage ? 1 : 0;
                run_last_stage = 0;
                win_pose_flag = 0;
                random_state = seed;
                const uint8_t r = uint8_t(random_byte() & 15);
                random_state = seed;
                victory(f);
                EXPECT_EQ(f.anim.get(), flat_first(((row.mask >> r) & 1) ? row.set_entry : row.clear_entry));
                EXPECT_EQ(f.facing, left_of ? 0 : 1) << "faces the opponent";
                EXPECT_EQ(win_pose_flag, 1);
                EXPECT_EQ(f.substep(), 1);
                victory(f);
                EXPECT_EQ(f.finished, 1);
            }
        }
    });
}

// Character 2's run won at its last stage goes on in the ending: once the
// ending's phase 2 comes, the walk-up object (type 37, sub-type 10, layer 6,
// the fighter's), and on a frame whose attribute word is 256 or more with
// the object at most 80 pixels ahead, entry 38 when it faces the other way,
// else entry 47 turned round to it. Character 1 and an earlier stage have
// no ending part.
TEST_F(HumanThrows, CharacterTwosVictoryMeetsTheEndingsObject) {
    run_on_disc([&] {
        for (const auto& [character, last] : {std::pair{1, true}, std::pair{2, false}}) {
            SCOPED_TRACE(testing::Message() << "character " << character << " last stage " << last);
            FighterRecord& f = fighter_start(character);
            frame(f, 0);
            f.rounds_won = 2;
            run_last_stage = last ? 1 : 0;
            flow_signal = 2;
            victory(f);
            EXPECT_EQ(f.substep(), 1);
        }
        const struct {
            int ahead;
            bool same_facing;
            uint8_t entry;  // 0: not met
        } rows[] = {{81, false, 0}, {80, false, 38}, {40, true, 47}};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "ahead " << row.ahead << " same facing " << row.same_facing);
            FighterRecord& f = ending_winner(2);
            ASSERT_EQ(f.substep(), 2);
            for (int i = 0; i < 5; ++i) victory(f);
            EXPECT_EQ(f.substep(), 2) << "waits for the ending's phase";
            EXPECT_EQ(f.finished, 1);
            flow_signal = 2;
            victory(f);
            ASSERT_EQ(f.substep(), 3);
            auto* o = console::Ref32<EffectObject>::from_raw(move_number_work(f).victory_object).get();
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->type, 37);
            EXPECT_EQ(o->sub_type, 10);
            EXPECT_EQ(o->layer, 6);
            EXPECT_EQ(o->owner.get(), &f);
            o->set_x_px(int16_t(f.x_px() + row.ahead));
            o->facing = row.same_facing ? f.facing : uint8_t(f.facing ^ 1);
            const uint8_t facing = f.facing;
            for (int i = 0; i < 40 && f.substep() == 3; ++i) victory(f);
            if (row.entry == 0) {
                EXPECT_EQ(f.substep(), 3);
                continue;
            }
            ASSERT_EQ(f.substep(), 4);
            EXPECT_EQ(f.anim.get(), flat_first(row.entry));
            EXPECT_EQ(f.facing, row.same_facing ? facing ^ 1 : facing);
        }
    });
}

// Character 3's standing throws: at the start a pad-driven thrower faces 0
// when the raw pad holds 0x2000, else 1, for throw A (the medium punch's,
// variant 6) and throw B (the heavy punch's, 7) alike; throw B stops both
// fighters for 12 frames at its blow and, after its last frame, waits 15
// frames before the stand.
TEST_F(HumanThrows, CharacterThreesThrowsFaceByTheirBitAndTheSlamWaits) {
    const struct {
        uint8_t variant;
        uint16_t raw;
        uint8_t facing;
    } rows[] = {{6, 0x2000, 0}, {6, 0x8000, 1}, {6, 0, 1}, {7, 0x2000, 0}, {7, 0x8000, 1}, {7, 0, 1}};
    run_on_disc([&] {
        int frames[2] = {};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "variant " << int(row.variant) << " raw " << row.raw);
            FighterRecord& f = fighter_start(3);
            frame(f, 0);
            caught_in(f, 3, row.variant);
            f.buttons = row.raw;
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.facing, row.facing);
            const int n = 1 + run_move(f, 400);
            EXPECT_NE(f.action(), 5);
            EXPECT_LE(f.thrower, 0) << "the opponent is thrown";
            EXPECT_EQ(hum3_work(f).move_frames, 0) << "the end clears the move's frames";
            frames[row.variant - 6] = n;
        }
        EXPECT_EQ(frames[1] - frames[0], 12 + 15);
    });
}

// A direction held (left or right) through a standing throw from the frame
// after its start counts 60 frames down, and at their end special A is
// charged (the horizontal charge in state 2); letting go starts the 60
// again. Our throw animations are shorter than 60 frames, so the count is
// taken up near its end.
TEST_F(HumanThrows, CharacterThreesThrowHoldChargesSpecialA) {
    run_on_disc([&] {
        FighterRecord& f = fighter_start(3);
        frame(f, 0);
        Hum3Work& w = hum3_work(f);
        caught_in(f, 3, 6);
        w.across.state = 1;
        f.buttons = 0x2000;
        run_move(f, 1);
        EXPECT_EQ(w.throw_hold, 60) << "loaded at the start";
        run_move(f, 1);
        EXPECT_EQ(w.throw_hold, 59);
        f.buttons = 0;
        run_move(f, 1);
        EXPECT_EQ(w.throw_hold, 60) << "let go: again";
        f.buttons = 0x8000;
        w.throw_hold = 2;
        run_move(f, 1);
        EXPECT_EQ(w.throw_hold, 1);
        EXPECT_EQ(w.across.state, 1);
        run_move(f, 1);
        EXPECT_EQ(w.throw_hold, 0);
        EXPECT_EQ(w.across.state, 2) << "special A charged";
        ASSERT_EQ(f.action(), 5) << "still in the throw";
    });
}

// Character 5's throws run the engine's throw steps of the character: the
// close medium and heavy punches (a direction held within 35 pixels) catch
// and face right with the raw pad's right held, else left; the grip throws at
// its event (reaction 6 toward the facing), waits and stands. A medium or
// heavy jumping punch above 87 pixels with a direction held catches in the
// air and throws there at the grip's event (reaction 4) or, landing first,
// at the landing (reaction 6).
TEST_F(HumanThrows, CharacterFivesThrowsThrowAtTheirGripsEvent) {
    const auto ready = [](FighterRecord& f) {
        FighterRecord& o = *f.opponent;
        o.anim = move_anim_set_frame(32, 0, 1);
        o.body_height = 60;
        o.half_width = 10;
    };
    const struct {
        uint16_t raw;
        uint8_t variant;
        uint8_t facing;
    } ground[] = {{0x8000 | kMP, 6, 1}, {0x2000 | 0x04, 7, 0}};
    run_on_disc([&] {
        for (const auto& row : ground) {
            SCOPED_TRACE(testing::Message() << "raw " << row.raw);
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            ready(f);
            frame(f, row.raw, 30);
            ASSERT_EQ(f.action(), 5) << "caught";
            EXPECT_EQ(f.attack_kind, 3);
            EXPECT_EQ(f.attack_variant, row.variant);
            EXPECT_EQ(f.thrower, 1);
            f.buttons_new = 0;  // held, not pressed again
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.facing, row.facing);
            const int n = run_move(f, 100);
            EXPECT_LT(n, 100);
            EXPECT_NE(f.action(), 5) << "the move ended";
            EXPECT_EQ(f.opponent->reaction, 6) << "thrown";
            EXPECT_EQ(f.opponent->hit_dir, row.facing);
        }
        const struct {
            int16_t y, vy;
            uint8_t reaction;
        } air[] = {{120, 512, 4}, {90, -6400, 6}};
        for (const auto& row : air) {
            SCOPED_TRACE(testing::Message() << "y " << row.y << " vy " << row.vy);
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            ready(f);
            f.opponent->set_y_px(row.y + 20);
            f.opponent->airborne = 1;
            f.set_y_px(row.y);
            f.vy = row.vy;
            f.ay = 64;
            f.airborne = 1;
            f.buttons_prev = 0;
            f.buttons = f.buttons_new = 0x2000 | kMP;
            players_pad_relative();
            hot_state().current_fighter = &f;
            EXPECT_EQ(hum5_attack_jump(), -1) << "caught: the throw takes the fighter";
            EXPECT_EQ(f.action(), 5);
            f.buttons_new = 0;
            EXPECT_LT(run_move(f, 200), 200);
            EXPECT_EQ(f.opponent->reaction, row.reaction) << "thrown";
        }
    });
}

// Character 5's rapid kick: a newly pressed kick whose threshold (light 0,
// medium 5, heavy 10) is below the refresh counter refreshes it to 15 and
// switches the kick to its strength at the frame the animation reached;
// otherwise the counter counts down and the kick goes on. In the air it
// falls.
TEST_F(HumanThrows, CharacterFivesRapidKickSwitchesStrengthAtTheFrameReached) {
    const struct {
        uint8_t refresh;
        uint16_t kick;
        uint8_t strength;  // after the press
    } rows[] = {{15, kMK, 1}, {6, kMK, 1}, {5, kMK, 0}, {11, kHK, 2}, {10, kHK, 0}, {1, kLK, 0}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "refresh " << int(row.refresh) << " kick " << row.kick);
            FighterRecord& f = fighter_start(5);
            frame(f, 0);
            Char5Work& w = char5_work(f);
            f.action() = 6;
            f.step = 0;
            w.special_phase = 1;
            w.rapid_strength = 0;
            w.refresh = 15;
            hot_state().current_fighter = &f;
            player_anim_set(44, 0);
            for (int i = 0; i < 4; ++i) frame(f, 0);
            const uint8_t* reached = f.anim.get();
            ASSERT_EQ(reached, move_anim_set_frame(44, 0, 1)) << "on the kick's second frame";
            w.refresh = row.refresh;
            frame(f, row.kick);
            ASSERT_EQ(f.action(), 6);
            EXPECT_EQ(w.rapid_strength, row.strength);
            if (row.strength != 0) {
                EXPECT_EQ(w.refresh, 15);
                EXPECT_EQ(f.anim.get(), move_anim_set_frame(44, row.strength, 1));
            } else {
                EXPECT_EQ(w.refresh, row.kick == kLK ? 15 : row.refresh - 1);
                EXPECT_EQ(f.anim.get(), reached);
            }
        }
        FighterRecord& f = fighter_start(5);
        frame(f, 0);
        f.action() = 6;
        f.step = 0;
        char5_work(f).special_phase = 1;
        char5_work(f).refresh = 15;
        f.airborne = 1;
        hot_state().current_fighter = &f;
        table_routine<CharRoutine>(f.side, fighter_table_word::special_move)();
        EXPECT_NE(f.action(), 6) << "in the air the rapid kick falls";
    });
}

// Side 0's word 6 (the special body) run alone until `done`, at most
// `most` frames: the frames it ran.
template <class Done>
int run_special(FighterRecord& f, int most, Done done) {
    const auto body = table_routine<CharRoutine>(f.side, fighter_table_word::special_move);
    int n = 0;
    for (; n < most && !done(); ++n) {
        hot_state().current_fighter = &f;
        body();
    }
    return n;
}

// Character 3's specials after their release and landing: special A plays
// its animation out and recovers 20 frames; special B rises from its first
// frame with an event code (not before), lands with its animation going on
// and stands at the animation's last frame.
TEST_F(HumanThrows, CharacterThreesSpecialsPlayOutAfterTheReleaseAndTheLanding) {
    run_on_disc([&] {
        FighterRecord& f = fighter_start(3);
        frame(f, 0);
        hum3_work(f).across.strength = 1;
        hot_state().current_fighter = &f;
        ASSERT_TRUE(hum3_try_special_a());
        run_special(f, 100, [&] { return f.frame_flags() < 0 && f.own_projectile.get() != nullptr; });
        ASSERT_NE(f.own_projectile.get(), nullptr);
        EXPECT_EQ(f.own_projectile.get()->type, 3);
        EXPECT_EQ(run_special(f, 1, [] { return false; }), 1);
        EXPECT_EQ(run_special(f, 100, [&] { return f.action() != 6; }), 20) << "the recovery after the last frame";

        FighterRecord& g = fighter_start(3);
        frame(g, 0);
        hum3_work(g).upward.strength = 0;
        hot_state().current_fighter = &g;
        ASSERT_TRUE(hum3_try_special_b());
        run_special(g, 1, [] { return false; });
        const int32_t x0 = g.x, y0 = g.y;
        run_special(g, 20, [&] { return g.step == 2; });
        ASSERT_EQ(g.step, 2);
        EXPECT_EQ(g.x, x0);
        EXPECT_EQ(g.y, y0) << "no rise before the event frame";
        run_special(g, 200, [&] { return g.airborne == 0; });
        ASSERT_EQ(g.airborne, 0);
        EXPECT_EQ(g.y_px(), 40);
        EXPECT_EQ(g.action(), 6) << "the animation plays on after the landing";
        EXPECT_LT(run_special(g, 50, [&] { return g.action() != 6; }), 50);
        EXPECT_NE(g.action(), 6);
    });
}

// Open point, the charge's "first standing light punch variant 6 with its
// move just started": character 3's charged special A (the horizontal
// charge in state 2) stays charged with away let go while throw A (the
// standing punch's variant 6) is in its first frame, which turns the
// fighter round; otherwise letting away go opens the release window.
TEST_F(HumanThrows, CharacterThreesChargeHoldsThroughThrowAsStart) {
    const struct {
        bool throwing;
        uint8_t variant, move_frames;
        bool stays;
    } rows[] = {{false, 6, 0, false}, {true, 6, 0, true}, {true, 6, 1, true}, {true, 6, 2, false}, {true, 7, 0, false}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "throwing " << row.throwing << " variant " << int(row.variant)
                                            << " frames " << int(row.move_frames));
            FighterRecord& f = fighter_start(3);
            frame(f, 0);
            Hum3Work& w = hum3_work(f);
            if (row.throwing) caught_in(f, 3, row.variant);
            w.move_frames = row.move_frames;
            w.across.state = 2;
            f.pad_rel = 0;
            hot_state().current_fighter = &f;
            table_routine<CharRoutine>(f.side, fighter_table_word::input_track)();
            EXPECT_EQ(w.across.state, row.stays ? 2 : 3);
        }
    });
}

int ending_objects() {
    int n = 0;
    for (const EffectObject& o : effect_pool) n += o.in_use && o.type == 37;
    return n;
}

// Character 3's word 8: the engine's victory with the first edition's
// ending test (the run's last match won, whoever the opponent) and poses
// (bit (random AND 15) of 0x5555 on the special stage, 0x1110 after two
// rounds won, else 0xEEEF: set 40, variant 0 on a set bit).
TEST_F(HumanThrows, CharacterThreesVictoryPosesOrGoesToTheEnding) {
    const struct {
        uint8_t won;
        bool last, special;
        uint8_t substep;
        uint16_t mask;
    } rows[] = {{1, false, false, 1, 0xEEEF}, {2, false, false, 1, 0x1110}, {1, true, true, 1, 0x5555},
                {1, true, false, 1, 0xEEEF},  {2, true, false, 2, 0}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (uint16_t seed = 0; seed < 24; ++seed) {
                SCOPED_TRACE(testing::Message() << "won " << int(row.won) << " last " << row.last << " special "
                                                << row.special << " seed " << seed);
                FighterRecord& f = fighter_start(3);
                frame(f, 0);
                f.rounds_won = row.won;
                f.opponent->character = 5;
                run_last_stage = row.last ? 1 : 0;
                run_state.special_stage = row.special ? 1 : 0;
                win_pose_flag = 0;
                random_state = seed;
                const uint8_t r = uint8_t(random_byte() & 15);
                random_state = seed;
                victory(f);
                EXPECT_EQ(f.substep(), row.substep);
                EXPECT_EQ(f.finished, 1);
                EXPECT_EQ(win_pose_flag, 1);
                if (row.substep == 1) {
                    const uint8_t* got = f.anim.get();
                    player_anim_set(40, ((row.mask >> r) & 1) ? 0 : 1);
                    EXPECT_EQ(got, f.anim.get());
                }
            }
        }
    });
}

// Open point, special B's "contact step" (within 32 pixels of the opponent:
// the ending's objects 13, 11 and 12, 6 pixels and animation (44, 0)) is
// the meeting step of character 3's ending act, which its victory runs in
// the ending's phase 2: it walks up to the opponent and meets it there.
// Special B's leap past the opponent makes none of those objects.
TEST_F(HumanThrows, CharacterThreesEndingActMeetsTheOpponentAndSpecialBMakesNoEndingObjects) {
    run_on_disc([&] {
        FighterRecord& f = fighter_start(3);
        frame(f, 0);
        FighterRecord& o = *f.opponent.get();
        const int before = ending_objects();
        hum3_work(f).upward.strength = 2;
        hot_state().current_fighter = &f;
        ASSERT_TRUE(hum3_try_special_b());
        EXPECT_LT(frames_until(f, 200, [&] { return f.action() != 6; }), 200) << "landed";
        EXPECT_EQ(ending_objects(), before) << "the leap has no contact step";

        FighterRecord& g = ending_winner(3);
        ASSERT_EQ(g.substep(), 2);
        g.set_x_px(100);
        o.set_x_px(200);
        for (int i = 0; i < 5; ++i) victory(g);
        EXPECT_EQ(g.x_px(), 100) << "waits for the ending's phase";
        flow_signal = 2;
        int n = 0;
        for (; n < 100 && ending_objects() == before; ++n) victory(g);
        ASSERT_EQ(ending_objects(), before + 3);
        EXPECT_LE(o.x_px() - g.x_px(), 32);
        EXPECT_GT(o.x_px() - g.x_px(), 28) << "met on the frame it came within 32";
        EXPECT_EQ(g.y_px(), 40 - 6);
        int subtypes = 0;
        for (const EffectObject& e : effect_pool) {
            if (!e.in_use || e.type != 37) continue;
            subtypes |= 1 << e.sub_type;
            EXPECT_EQ(e.owner.get(), e.sub_type == 13 ? &o : &g);
        }
        EXPECT_EQ(subtypes, (1 << 11) | (1 << 12) | (1 << 13));
        const uint8_t* met = g.anim.get();
        player_anim_set(44, 0);
        EXPECT_EQ(met, g.anim.get());
    });
}

// Character 6's grabs that catch without a hold are the engine's throws of
// their variants: the turn-around throw (standing heavy punch 6: facing 0
// with right held, else 1), the kick throws (standing kicks 6 and 7: facing
// 0 with left held, else 1), low throw A (crouching medium punch 3: facing 1
// with left held, else 0) and B (crouching heavy punch 4, facing kept), the
// jumping slam (standing medium punch 4: up at its first event, down on the
// opponent); each throws the opponent and ends.
TEST_F(HumanThrows, CharacterSixsGrabsThrowByTheirVariants) {
    const struct {
        bool low;
        uint8_t button, variant;
        uint16_t raw;
        uint8_t facing;
        bool leaps;
    } rows[] = {{false, 0, 6, 0x2000, 0, false}, {false, 0, 6, 0, 1, false}, {false, 1, 6, 0x8000, 0, false},
                {false, 1, 7, 0, 1, false},      {true, 0, 3, 0x8000, 1, false}, {true, 0, 3, 0, 0, false},
                {true, 0, 4, 0x8000, 1, false},  {false, 0, 4, 0x2000, 1, true}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << (row.low ? "crouching" : "standing") << " button "
                                            << int(row.button) << " variant " << int(row.variant) << " raw "
                                            << row.raw);
            FighterRecord& f = fighter_start(6);
            frame(f, 0);
            caught_in(f, 3, row.variant);
            f.attack_button = row.button;
            hum6_work(f).grab_low = row.low ? 1 : 0;
            f.buttons = row.raw;
            EXPECT_EQ(run_move(f, 1), 1);
            if (!row.leaps) {
                EXPECT_EQ(f.facing, row.facing);
            }
            int highest = f.y_px();
            int n = 0;
            for (; n < 300 && f.action() == 5; ++n) {
                run_move(f, 1);
                if (f.y_px() > highest) highest = f.y_px();
            }
            EXPECT_LT(n, 300) << "ended";
            EXPECT_LE(f.thrower, 0) << "the opponent is thrown";
            EXPECT_EQ(highest > 40, row.leaps) << "highest " << highest;
        }
    });
}

// Character 7's throw (the heavy punch's, variant 1): facing 0 when the raw
// pad holds 0x2000, else 1, the opponent facing it; thrown at its first
// event, turned round at its end.
TEST_F(HumanThrows, CharacterSevensThrowThrowsTowardTheHeldSide) {
    const struct {
        uint16_t raw;
        uint8_t facing;
    } rows[] = {{0x2000, 0}, {0x8000, 1}, {0, 1}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.raw);
            FighterRecord& f = fighter_start(7);
            frame(f, 0);
            caught_in(f, 3, 1);
            f.buttons = row.raw;
            EXPECT_EQ(run_move(f, 1), 1);
            EXPECT_EQ(f.facing, row.facing);
            EXPECT_EQ(f.opponent->facing, row.facing ^ 1);
            EXPECT_LT(run_move(f, 100), 100);
            EXPECT_NE(f.action(), 5);
            EXPECT_LE(f.thrower, 0) << "the opponent is thrown";
            EXPECT_EQ(f.facing, row.facing ^ 1) << "turned round at the end";
        }
    });
}

// Character 7's specials after their release: special 0 (projectile type
// 1) holds its pose 40 frames after the release, special 1 (type 2) for as
// long as its projectile is out; both then end at the stand (the special
// body, word 6, run alone).
TEST_F(HumanThrows, CharacterSevensSpecialsHoldTheirPoseAfterTheRelease) {
    run_on_disc([&] {
        for (uint8_t special : {0, 1}) {
            SCOPED_TRACE(int(special));
            FighterRecord& f = fighter_start(7);
            frame(f, 0);
            Hum7Work& w = hum7_work(f);
            w.pending = special;
            w.window = 1;
            f.strength = 1;
            f.action() = 6;
            f.step = 0;
            f.substep() = 0;
            const auto body = table_routine<CharRoutine>(f.side, fighter_table_word::special_move);
            const auto run = [&](int most, auto done) {
                int n = 0;
                for (; n < most && !done(); ++n) {
                    hot_state().current_fighter = &f;
                    body();
                }
                return n;
            };
            run(60, [&] { return f.own_projectile.get() != nullptr; });
            const EffectObject* shot = f.own_projectile.get();
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->type, 1 + special);
            const auto ended = [&] { return f.action() != 6; };
            const int n = run(100, ended);
            if (special == 0) {
                EXPECT_EQ(n, 40);
            } else {
                EXPECT_EQ(n, 100) << "holds while the projectile is out";
                f.own_projectile = nullptr;
                EXPECT_EQ(run(1, ended), 1);
            }
            EXPECT_NE(f.action(), 6);
        }
    });
}

}  // namespace
}  // namespace qv2
