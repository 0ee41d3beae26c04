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
#include "games/galvo/engine/pending_f-record.h"
#include "games/galvo/engine/pending_f-run.h"
#include "games/qv2/program/characters/hum0_pad.h"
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

const uint8_t* flat_first(uint8_t entry) { return move_anim_frame(entry, 0); }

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
            FighterRecord& f = fighter_start(2);
            frame(f, 0);
            f.rounds_won = 2;
            run_last_stage = 1;
            flow_signal = 0;
            victory(f);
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

}  // namespace
}  // namespace qv2
