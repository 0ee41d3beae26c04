// QV2's character-module table: the skeleton human-player modules of
// characters 8 to 11 fill their side table with routines that start nothing,
// and the computer-player entries reach the engine's modules or the first
// edition's routines over them.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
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
            // Words past 17 are not the skeleton's.
            for (int w : {18, 22, 28, 32}) EXPECT_EQ(t.words[w], 0x00A00000u + w) << w;
            // Every check the common states make of the table answers no.
            EXPECT_EQ(table_routine<CharCheck>(static_cast<uint8_t>(side), word::stand_check)(), 0);
            EXPECT_EQ(table_routine<CharCheck>(static_cast<uint8_t>(side), word::crouch_check)(), 0);
            EXPECT_EQ(table_routine<CharAirCheck>(static_cast<uint8_t>(side), word::air_check)(), 0);
            EXPECT_EQ(table_routine<CharCheck>(static_cast<uint8_t>(side), word::move_end_check)(), 0);
            EXPECT_EQ(f.palette_saved, c == 8 ? 48 : -1) << "character 8 keeps its palette";
        }
    });
}

// A skeleton installs its character's own tables: throw boxes (word 9), hold
// points (10), animation sets (11, the same table its computer-player module
// names) and body boxes (15 and 16: two tables for character 11, one twice
// for the others), whatever the side table held before.
TEST_F(CharacterModules, HumanSkeletonsInstallTheirCharactersOwnTables) {
    run_on_disc([&] {
        const galvo::CharacterData* own[4] = {&char8_data(), &char9_data(), &char10_data(), &char11_data()};
        for (int c = 8; c <= 11; ++c) {
            SCOPED_TRACE(c);
            const galvo::CharacterData& d = *own[c - 8];
            const auto address = [](const void* p) {
                return console::Ref32<const uint8_t>(static_cast<const uint8_t*>(p)).raw();
            };
            current(0, c, true);
            character_module_init();
            const FighterTable& t = fighter_table(0);
            EXPECT_EQ(t.words[word::throw_boxes], address(d.throw_boxes));
            EXPECT_EQ(t.words[word::hold_points], address(d.hold_points));
            EXPECT_EQ(t.words[word::anim_sets], address(d.anim_sets));
            EXPECT_EQ(t.words[word::body_boxes], address(d.body_boxes));
            EXPECT_EQ(t.words[word::reaction_boxes], address(d.reaction_boxes));
            for (int w : {9, 10, 11, 15, 16}) EXPECT_NE(t.words[w], 0u) << "word " << w << " names a table";
            EXPECT_EQ(t.words[word::body_boxes] != t.words[word::reaction_boxes], c == 11)
                << "character 11's two body-box tables";
            const uint32_t anim_sets = t.words[word::anim_sets];
            current(1, c, false);
            character_module_init();
            EXPECT_EQ(fighter_table(1).words[word::anim_sets], anim_sets) << "the computer-player module's sets";
        }
    });
}

// The first edition's computer-player modules of characters 3 and 5 to 11
// put their own routines over the engine's module: the words they name are
// theirs, the others the engine module's, and no word is a skeleton's.
TEST_F(CharacterModules, TheComputerEntriesAreTheFirstEditionsOverTheEnginesModules) {
    run_on_disc([&] {
        const struct {
            int character;
            uint32_t init, special, normal, attack_start;
        } cases[] = {
            {8, routine_word(cpu8_init), routine_word(galvo::char8_cpu_special), routine_word(cpu8_main),
             routine_word(cpu8_jump_attack)},
            {3, routine_word(cpu3_init), routine_word(cpu3_special), routine_word(cpu3_main),
             routine_word(cpu3_jump_attack)},
            {5, routine_word(cpu5_init), routine_word(cpu5_special), routine_word(cpu5_main),
             routine_word(cpu5_jump_attack)},
            {6, routine_word(cpu6_init), routine_word(cpu6_special), routine_word(cpu6_main),
             routine_word(cpu6_jump_attack)},
            {7, routine_word(cpu7_init), routine_word(cpu7_special), routine_word(cpu7_main),
             routine_word(cpu7_jump_attack)},
            {9, routine_word(cpu9_init), routine_word(cpu9_special), routine_word(cpu9_main),
             routine_word(cpu9_jump_attack)},
            {10, routine_word(cpu10_init), routine_word(cpu10_special), routine_word(cpu10_main),
             routine_word(cpu10_jump_attack)},
            {11, routine_word(cpu11_init), routine_word(cpu11_special), routine_word(cpu11_main),
             routine_word(cpu11_jump_attack)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "character " << c.character);
            current(0, c.character, false);
            character_module_init();
            const FighterTable& t = fighter_table(0);
            EXPECT_EQ(t.words[word::init], c.init);
            EXPECT_EQ(t.words[word::special_move], c.special);
            EXPECT_EQ(t.words[word::normal_attack], c.normal);
            EXPECT_EQ(t.words[word::cpu_attack_start], c.attack_start);
            for (int w = 0; w < 33; ++w) {
                EXPECT_NE(t.words[w], routine_word(no_move_check)) << w;
                EXPECT_NE(t.words[w], routine_word(no_move)) << w;
            }
        }
    });
}

}  // namespace
}  // namespace qv2
