// The first edition's computer-player modules of characters 0 to 2 and 4: the
// move a request gets by the attack tables and the distance, the specials by
// the special request, the frozen move during hit-stop, the throw records
// that never start a move.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/program/cpu/cpu_frame.h"
#include "games/qv2/tests/characters/cpu_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

using CpuModules = CpuModuleTest;

TEST_F(CpuModules, RequestsGetTheirMovesByTheAttackTables) {
    const struct {
        int character;
        uint8_t kind, button, strength;
        int16_t gap;
        uint8_t move;
    } rows[] = {
        {1, 0, 1, 2, 71, 10}, {1, 0, 1, 2, 70, 3},  {1, 0, 1, 0, 58, 8},  {1, 0, 1, 0, 57, 4},
        {1, 0, 0, 1, 300, 1}, {1, 1, 1, 2, 30, 11}, {2, 0, 0, 0, 41, 5},  {2, 0, 0, 0, 40, 2},
        {2, 0, 1, 2, 51, 11}, {2, 0, 1, 2, 50, 6},  {2, 1, 0, 2, 10, 22}, {2, 1, 1, 0, 99, 18},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " kind " << int(row.kind) << " button "
                                            << int(row.button) << " strength " << int(row.strength) << " gap "
                                            << row.gap);
            FighterRecord& f = asked(row.character, row.kind, row.button, row.strength, row.gap);
            run_main(f);
            EXPECT_EQ(f.attack_variant, row.move);
            EXPECT_EQ(f.step, 1);
        }
    });
}

TEST_F(CpuModules, SpecialRequestsStartTheSpecialsByStrength) {
    const struct {
        int character;
        uint8_t button, strength;
        uint8_t move;
        int16_t vx;  // facing right
    } rows[] = {{1, 0, 0, 26, 0}, {1, 0, 2, 28, 0}, {1, 1, 1, 30, 2048}, {2, 0, 1, 32, 0}, {2, 1, 2, 37, 2560}};
    run_on_disc([&] {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " special " << int(row.button));
            FighterRecord& f = asked(row.character, 0, row.button, row.strength, 30);
            f.facing = 1;
            f.cpu_special_request = 2;
            run_main(f);
            EXPECT_EQ(f.attack_variant, row.move);
            EXPECT_EQ(f.vx, row.vx);
        }
    });
}

TEST_F(CpuModules, HitStopFreezesTheMoveAndMarksItBusy) {
    run_on_disc([&] {
        FighterRecord& f = asked(1, 0, 1, 2, 71);
        run_main(f);
        ASSERT_EQ(f.attack_variant, 10);
        const uint8_t* at = f.anim.get();
        const uint16_t timer = f.frame_timer();
        f.hit_stop = 3;
        for (int i = 0; i < 3; ++i) run_main(f);
        EXPECT_EQ(f.hit_stop, 0);
        EXPECT_EQ(f.anim.get(), at);
        EXPECT_EQ(f.frame_timer(), timer);
        EXPECT_EQ(move_number_work(f).hit_flag, 1);
    });
}

// Characters 0 and 4: a punch special is held back while the fighter's
// projectile is out (and dropped), a kick special starts; the throw box is
// the same for punch and kick.
TEST_F(CpuModules, CharactersZeroAndFourHoldThePunchSpecialBackWhileTheProjectileIsOut) {
    const struct {
        int character;
        uint8_t button;
        bool projectile;
        bool special;
    } rows[] = {{0, 0, true, false}, {0, 0, false, true}, {0, 1, true, true},
                {4, 0, true, false}, {4, 0, false, true}, {4, 1, true, true}};
    run_on_disc([&] {
        EffectObject shot{};
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "character " << row.character << " button " << int(row.button)
                                            << (row.projectile ? " shot out" : ""));
            FighterRecord& f = asked(row.character, 0, row.button, 1, 30);
            f.own_projectile = row.projectile ? &shot : nullptr;
            f.cpu_special_request = 2;
            run_main(f);
            EXPECT_EQ(f.attack_kind == 4, row.special);
            EXPECT_EQ(f.cpu_special_request, 0) << "the request is taken";
            if (row.special) {
                EXPECT_EQ(char0_work(f).special_kind, row.button);
            }
            f.own_projectile = nullptr;
        }
        for (int character : {0, 4}) {
            for (uint8_t button : {0, 1}) {
                FighterRecord& f = asked(character, 0, button, 2, 200);
                f.cpu_throw_request = 1;
                run_main(f);
                const int16_t box[4] = {f.throw_box[0], f.throw_box[1], f.throw_box[2], f.throw_box[3]};
                EXPECT_EQ(box[0], -24);
                EXPECT_EQ(box[1], 53);
                EXPECT_EQ(box[2], 24);
                EXPECT_EQ(box[3], 16);
                EXPECT_NE(f.attack_kind, 3) << "too far for the throw";
            }
        }
    });
}

// A throw asked for from standing reads the records 0, 3 and 6, which are
// empty: the moves only a throw record names never start.
TEST_F(CpuModules, ThrowRequestsNeverStartTheThrowMoves) {
    run_on_disc([&] {
        for (int character : {1, 2}) {
            for (uint8_t button : {0, 1}) {
                for (uint8_t strength : {0, 1, 2}) {
                    FighterRecord& f = asked(character, 0, button, strength, 20);
                    f.cpu_throw_request = 1;
                    run_main(f);
                    // Character 1's throw-only moves 6, 7, 25, 32; character 2's 30, 34.
                    const std::vector<uint8_t> only = character == 1 ? std::vector<uint8_t>{6, 7, 25, 32}
                                                                     : std::vector<uint8_t>{30, 34};
                    for (uint8_t throw_move : only)
                        EXPECT_NE(f.attack_variant, throw_move) << character << " " << int(button) << int(strength);
                }
            }
        }
    });
}

// A computer fighter of character 1 or 2 wins as the human player's does:
// word 8 picks the pose of the character's flat table by bit (random AND 15)
// of the fight's mask (character 1: 0xE000 after one round won, else 0x1FFF,
// entries 68 and 54; character 2: 0x7000 after any round won, else 0x01FF,
// entries 60 and 59), facing the opponent; the next frame it has finished.
class CpuVictories : public CpuModuleTest {
protected:
    void SetUp() override {
        CpuModuleTest::SetUp();
        kept_.keep(win_pose_flag);
        kept_.keep(run_last_stage);
    }
};

TEST_F(CpuVictories, CharactersOneAndTwoTakeTheHumanPlayersPoses) {
    const struct {
        int character;
        uint8_t won;
        uint16_t mask;
        uint8_t set_entry, clear_entry;
    } rows[] = {
        {1, 1, 0xE000, 68, 54}, {1, 2, 0x1FFF, 68, 54}, {2, 0, 0x01FF, 60, 59}, {2, 2, 0x7000, 60, 59},
    };
    run_on_disc([&] {
        for (const auto& row : rows) {
            for (uint16_t seed = 0; seed < 32; ++seed) {
                SCOPED_TRACE(testing::Message() << "character " << row.character << " won " << int(row.won) << " seed "
                                                << seed);
                FighterRecord& f = asked(row.character, 0, 0, 0, 60);
                f.set_x_px(200);
                f.opponent->set_x_px(80);
                f.facing = 1;
                f.rounds_won = row.won;
                run_state.special_stage = 0;
                run_last_stage = 0;
                win_pose_flag = 0;
                random_state = seed;
                const uint8_t r = uint8_t(random_byte() & 15);
                random_state = seed;
                table_routine<CharRoutine>(f.side, fighter_table_word::victory)();
                EXPECT_EQ(f.anim.get(), move_anim_frame(((row.mask >> r) & 1) ? row.set_entry : row.clear_entry, 0));
                EXPECT_EQ(f.facing, 0) << "faces the opponent";
                EXPECT_EQ(win_pose_flag, 1);
                table_routine<CharRoutine>(f.side, fighter_table_word::victory)();
                EXPECT_EQ(f.finished, 1);
            }
        }
    });
}

}  // namespace
}  // namespace qv2
