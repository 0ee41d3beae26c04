// QV2's character-module table: the skeleton human-player modules of
// characters 8 to 11 fill their side table with routines that start nothing,
// and the other entries reach the engine's modules.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/qv2/program/characters/skeleton_modules.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using CharacterModules = EngineStateTest;
namespace word = fighter_table_word;

// A fighter of `character` made current on `side`, its side table's words
// marked so that what an init leaves shows.
FighterRecord& current(int side, int character, bool human) {
    FighterRecord& f = fighters[side];
    f.side = static_cast<uint8_t>(side);
    f.character = static_cast<uint8_t>(character);
    f.pad_driven = human ? 1 : 0;
    hot_state().current_fighter = &f;
    FighterTable& t = fighter_table(static_cast<uint8_t>(side));
    for (int w = 0; w < 36; ++w) t.words[w] = 0x00A00000u + static_cast<uint32_t>(w);
    return f;
}

TEST_F(CharacterModules, HumanSkeletonsOfCharactersEightToElevenStartNothing) {
    run_on_disc([&] {
        for (int c = 8; c <= 11; ++c) {
            const int side = c % 2;
            FighterRecord& f = current(side, c, true);
            f.palette = static_cast<int16_t>(40 + c);
            f.palette_saved = -1;
            character_module_init();
            const FighterTable& t = fighter_table(static_cast<uint8_t>(side));
            SCOPED_TRACE(c);
            EXPECT_EQ(t.words[word::init], routine_word(character_module_table.inits[c]));
            for (int w : {1, 2, 4}) EXPECT_EQ(t.words[w], routine_word(no_move_check)) << w;
            EXPECT_EQ(t.words[3], routine_word(no_move_air_check));
            for (int w : {5, 6, 7, 8, 12, 13, 14, 17}) EXPECT_EQ(t.words[w], routine_word(no_move)) << w;
            // The character's tables stay where they are; words past 17 are
            // not the skeleton's.
            for (int w : {9, 10, 11, 15, 16, 18, 22, 28, 32}) EXPECT_EQ(t.words[w], 0x00A00000u + w) << w;
            // Every check the common states make of the table answers no.
            EXPECT_EQ(table_routine<CharCheck>(static_cast<uint8_t>(side), word::stand_check)(), 0);
            EXPECT_EQ(table_routine<CharCheck>(static_cast<uint8_t>(side), word::crouch_check)(), 0);
            EXPECT_EQ(table_routine<CharAirCheck>(static_cast<uint8_t>(side), word::air_check)(), 0);
            EXPECT_EQ(table_routine<CharCheck>(static_cast<uint8_t>(side), word::move_end_check)(), 0);
            EXPECT_EQ(f.palette_saved, c == 8 ? 48 : -1) << "character 8 keeps its palette";
        }
    });
}

// The computer-player entries of characters 5 to 11 are the engine's
// modules (character 9's with the first edition's projectile start after
// it): each puts the engine module's own init, special move, normal attack
// and attack start into its side's table, and no skeleton routine. Every
// human-player entry and those of characters 0 to 4 are the first edition's.
TEST_F(CharacterModules, TheOtherEntriesAreTheEnginesModules) {
    run_on_disc([&] {
        const struct {
            int character;
            CharRoutine init, special, normal;
            CharAirCheck attack_start;
        } cases[] = {
            {5, galvo::char5_cpu_init, galvo::char5_cpu_special, galvo::char5_cpu_normal_attack,
             galvo::char5_cpu_attack_start},
            {6, galvo::char6_cpu_init, galvo::char6_cpu_special, galvo::char6_cpu_normal_attack,
             galvo::char6_cpu_attack_start},
            {7, galvo::char7_cpu_init, galvo::char7_cpu_special, galvo::char7_cpu_normal_attack,
             galvo::char7_cpu_attack_start},
            {8, galvo::char8_cpu_init, galvo::char8_cpu_special, galvo::char8_cpu_normal_attack,
             galvo::char8_cpu_attack_start},
            {9, galvo::char9_cpu_init, galvo::char9_cpu_special, galvo::char9_cpu_normal_attack,
             galvo::char9_cpu_attack_start},
            {10, galvo::char10_cpu_init, galvo::char10_cpu_special, galvo::char10_cpu_normal_attack,
             galvo::char10_cpu_attack_start},
            {11, galvo::char11_cpu_init, galvo::char11_cpu_special, galvo::char11_cpu_normal_attack,
             galvo::char11_cpu_attack_start},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "character " << c.character);
            current(0, c.character, false);
            character_module_init();
            const FighterTable& t = fighter_table(0);
            EXPECT_EQ(t.words[word::init], routine_word(c.init));
            EXPECT_EQ(t.words[word::special_move], routine_word(c.special));
            EXPECT_EQ(t.words[word::normal_attack], routine_word(c.normal));
            EXPECT_EQ(t.words[word::cpu_attack_start], routine_word(c.attack_start));
            for (int w = 0; w < 33; ++w) {
                EXPECT_NE(t.words[w], routine_word(no_move_check)) << w;
                EXPECT_NE(t.words[w], routine_word(no_move)) << w;
            }
        }
    });
}

}  // namespace
}  // namespace qv2
