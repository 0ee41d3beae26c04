// The module table and its selection, the descriptors' copy into the side
// tables, the fillers and the projectile routine table.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char2/char2.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char4/char4.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {

namespace {

using CharacterModuleTest = CharactersGuard;
namespace w = fighter_table_word;

constexpr uint32_t kUntouched = 0x5EED0000;
constexpr int kTableWords = 36;

void fill(FighterTable& t, uint32_t value) {
    for (uint32_t& word : t.words) word = value;
}

// A module's own routines as its side table must hold them: its init in
// word 0, its special move and normal attack, and the pad-driven module's
// input tracking (word 5) or the computer-driven module's attack start (word
// 18).
struct Module {
    uint8_t character;
    bool pad;
    uint32_t init, special, normal, own;  // `own`: word 5 (pad) or 18 (computer)
    int own_word() const { return pad ? w::input_track : w::cpu_attack_start; }
    // The words its descriptor covers: 0 to 32 for the computer's; 0 to 17
    // for the pad's, 0 to 16 for the characters without word 17.
    int words() const {
        if (!pad) return 33;
        switch (character) {
        case 2: case 6: case 8: case 10: case 11: return 17;
        default: return 18;
        }
    }
};

#define GALVO_CHARACTER_MODULES(N)                                                                              \
    Module{N, true, routine_word(char##N##_pad_init), routine_word(char##N##_special_move),                     \
           routine_word(char##N##_normal_attack), routine_word(char##N##_input_track)},                         \
        Module {                                                                                                \
        N, false, routine_word(char##N##_cpu_init), routine_word(char##N##_cpu_special),                        \
            routine_word(char##N##_cpu_normal_attack), routine_word(char##N##_cpu_attack_start)                 \
    }
const std::vector<Module>& modules() {
    static const std::vector<Module> all = {
        GALVO_CHARACTER_MODULES(0), GALVO_CHARACTER_MODULES(1),  GALVO_CHARACTER_MODULES(2),
        GALVO_CHARACTER_MODULES(3), GALVO_CHARACTER_MODULES(4),  GALVO_CHARACTER_MODULES(5),
        GALVO_CHARACTER_MODULES(6), GALVO_CHARACTER_MODULES(7),  GALVO_CHARACTER_MODULES(8),
        GALVO_CHARACTER_MODULES(9), GALVO_CHARACTER_MODULES(10), GALVO_CHARACTER_MODULES(11),
    };
    return all;
}
#undef GALVO_CHARACTER_MODULES

const Module& module_of(uint8_t character, bool pad) {
    return modules()[2 * character + (pad ? 0 : 1)];
}

// The module's own routine words in a side's table.
void expect_own_words(const FighterTable& t, const Module& m) {
    EXPECT_EQ(t.words[w::init], m.init) << "word 0";
    EXPECT_EQ(t.words[w::special_move], m.special) << "word 6";
    EXPECT_EQ(t.words[w::normal_attack], m.normal) << "word 7";
    EXPECT_EQ(t.words[m.own_word()], m.own) << "word " << m.own_word();
}

struct Words {
    uint32_t w[kTableWords];
};

TEST_F(CharacterModuleTest, TheProgramsTableHoldsThePadModulesThenTheComputerModules) {
    const CharRoutine pad[kCharacters] = {char0_pad_init, char1_pad_init, char2_pad_init,  char3_pad_init,
                                          char4_pad_init, char5_pad_init, char6_pad_init,  char7_pad_init,
                                          char8_pad_init, char9_pad_init, char10_pad_init, char11_pad_init};
    const CharRoutine cpu[kCharacters] = {char0_cpu_init, char1_cpu_init, char2_cpu_init,  char3_cpu_init,
                                          char4_cpu_init, char5_cpu_init, char6_cpu_init,  char7_cpu_init,
                                          char8_cpu_init, char9_cpu_init, char10_cpu_init, char11_cpu_init};
    for (int c = 0; c < kCharacters; ++c) {
        EXPECT_EQ(character_module_table.inits[c], pad[c]) << "entry " << c;
        EXPECT_EQ(character_module_table.inits[12 + c], cpu[c]) << "entry " << 12 + c;
    }
}

// The start runs the module of the fighter's character and control (any
// pad_driven value but 0 is the pad): that module's own routines go into
// the fighter's side table, its descriptor's words and no further; the other
// side's table is not touched.
TEST_F(CharacterModuleTest, TheStartPutsTheModuleOfTheCharacterAndItsControlIntoItsSide) {
    for (const Module& m : modules()) {
        for (uint8_t side = 0; side < 2; ++side) {
            for (uint8_t pad_driven : m.pad ? std::vector<uint8_t>{1, 2} : std::vector<uint8_t>{0}) {
                SCOPED_TRACE(testing::Message() << "character " << int(m.character) << " side " << int(side)
                                                << " pad " << int(pad_driven));
                fill(fighter_table(0), kUntouched);
                fill(fighter_table(1), kUntouched);
                FighterRecord& f = fighters[side];
                f.character = m.character;
                f.pad_driven = pad_driven;
                start_module(f);
                const FighterTable& t = fighter_table(side);
                expect_own_words(t, m);
                for (int i = 0; i < m.words(); ++i) EXPECT_NE(t.words[i], kUntouched) << "word " << i;
                for (int i = m.words(); i < kTableWords; ++i) EXPECT_EQ(t.words[i], kUntouched) << "word " << i;
                for (uint32_t word : fighter_table(side ^ 1).words) EXPECT_EQ(word, kUntouched);
            }
        }
    }
}

TEST_F(CharacterModuleTest, ACharacterOutsideTheTableStartsNoModule) {
    for (uint8_t character : {12, 13, 255}) {
        for (uint8_t pad_driven = 0; pad_driven < 2; ++pad_driven) {
            SCOPED_TRACE(testing::Message() << "character " << int(character) << " pad " << int(pad_driven));
            fill(fighter_table(0), kUntouched);
            fill(fighter_table(1), kUntouched);
            fighters[0].character = character;
            fighters[0].pad_driven = pad_driven;
            start_module(fighters[0]);
            for (int side = 0; side < 2; ++side)
                for (uint32_t word : fighter_table(side).words) EXPECT_EQ(word, kUntouched) << "side " << side;
            for (uint8_t t = 0; t < kProjectileTypes; ++t) EXPECT_EQ(projectile_routine(t), nullptr) << "type " << int(t);
        }
    }
}

// What a module's start alone leaves in a table of untouched words.
Words installed_alone(FighterRecord& f, uint8_t pad_driven, void (*start)(FighterRecord&)) {
    fill(fighter_table(f.side), kUntouched);
    f.pad_driven = pad_driven;
    start(f);
    Words out{};
    std::memcpy(out.w, fighter_table(f.side).words, sizeof out.w);
    return out;
}

// A pad-driven start after a computer-driven round on the same side: the pad
// descriptor's 17 or 18 words replace the first words, the computer's values
// stay in the rest (its attack start in word 18 among them), words 33 to 35
// are never written, the other side's table is not touched.
TEST_F(CharacterModuleTest, APadStartAfterAComputerRoundKeepsTheComputersLaterWords) {
    for (uint8_t character = 0; character < kCharacters; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << int(character));
        const Module& pad = module_of(character, true);
        const Module& cpu = module_of(character, false);
        FighterRecord& f = fighters[character & 1];
        f.character = character;
        const Words pad_alone = installed_alone(f, 1, start_module);
        const Words cpu_alone = installed_alone(f, 0, start_module);
        fill(fighter_table(f.side), kUntouched);
        fill(fighter_table(f.side ^ 1), kUntouched);
        f.pad_driven = 0;
        start_module(f);
        expect_own_words(fighter_table(f.side), cpu);
        f.pad_driven = 1;
        start_module(f);
        const FighterTable& t = fighter_table(f.side);
        expect_own_words(t, pad);
        EXPECT_EQ(t.words[w::cpu_attack_start], cpu.own) << "the computer's attack start stays";
        for (int i = 0; i < pad.words(); ++i) EXPECT_EQ(t.words[i], pad_alone.w[i]) << "word " << i;
        for (int i = pad.words(); i < cpu.words(); ++i) {
            EXPECT_EQ(t.words[i], cpu_alone.w[i]) << "word " << i;
            EXPECT_NE(t.words[i], kUntouched) << "word " << i;
        }
        for (int i = cpu.words(); i < kTableWords; ++i) EXPECT_EQ(t.words[i], kUntouched) << "word " << i;
        for (uint32_t word : fighter_table(f.side ^ 1).words) EXPECT_EQ(word, kUntouched);
    }
}

TEST_F(CharacterModuleTest, AComputerStartAfterAPadRoundRefillsEveryUsedWord) {
    for (uint8_t character = 0; character < kCharacters; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << int(character));
        const Module& cpu = module_of(character, false);
        FighterRecord& f = fighters[1 - (character & 1)];
        f.character = character;
        const Words cpu_alone = installed_alone(f, 0, start_module);
        fill(fighter_table(f.side), kUntouched);
        f.pad_driven = 1;
        start_module(f);
        f.pad_driven = 0;
        start_module(f);
        const FighterTable& t = fighter_table(f.side);
        expect_own_words(t, cpu);
        for (int i = 0; i < cpu.words(); ++i) EXPECT_EQ(t.words[i], cpu_alone.w[i]) << "word " << i;
        for (int i = cpu.words(); i < kTableWords; ++i) EXPECT_EQ(t.words[i], kUntouched) << "word " << i;
    }
}

// A module's unused routine words hold its own init: character 1's
// computer-driven module fills words 0 to 5, 12 to 14 and 17 with it (words
// 1, 2, 4 and 5 would only start it again), its pad-driven module words 0,
// 12 to 14 and 17; the engine's calls run nothing for them.
TEST_F(CharacterModuleTest, TheModulesUnusedWordsAreTheirOwnInit) {
    FighterRecord& f = fighters[0];
    f.character = 1;
    f.pad_driven = 0;
    start_module(f);
    const uint32_t init = routine_word(char1_cpu_init);
    for (int word : {w::init, w::stand_check, w::crouch_check, w::air_check, w::move_end_check, w::input_track, 12, 13,
                     14, w::extra})
        EXPECT_EQ(fighter_table(0).words[word], init) << "word " << word;
    EXPECT_EQ(fighter_table(0).words[w::special_move], routine_word(char1_cpu_special));
    EXPECT_EQ(fighter_table(0).words[w::normal_attack], routine_word(char1_cpu_normal_attack));
    EXPECT_EQ(fighter_table(0).words[w::victory], routine_word(char1_victory));
    EXPECT_EQ(fighter_table(0).words[w::cpu_attack_start], routine_word(char1_cpu_attack_start));
    for (int word : {9, 10, 11, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
        EXPECT_NE(fighter_table(0).words[word], 0u) << "word " << word;
    f.pad_driven = 1;
    start_module(f);
    const uint32_t pad_init = routine_word(char1_pad_init);
    for (int word : {w::init, 12, 13, 14, w::extra}) EXPECT_EQ(fighter_table(0).words[word], pad_init) << word;
    EXPECT_EQ(fighter_table(0).words[w::input_track], routine_word(char1_input_track));
    EXPECT_EQ(fighter_table(0).words[w::reaction_boxes], fighter_table(0).words[w::body_boxes]);
}

TEST_F(CharacterModuleTest, TheTableWordsAreTheirNumbers) {
    const std::pair<int, int> names[] = {
        {w::init, 0},           {w::stand_check, 1},        {w::crouch_check, 2},     {w::air_check, 3},
        {w::move_end_check, 4}, {w::input_track, 5},        {w::special_move, 6},     {w::normal_attack, 7},
        {w::victory, 8},        {w::throw_boxes, 9},        {w::hold_points, 10},     {w::anim_sets, 11},
        {w::body_boxes, 15},    {w::reaction_boxes, 16},    {w::extra, 17},           {w::cpu_attack_start, 18},
        {w::cpu_chance_script, 21}, {w::cpu_choices_a, 22}, {w::cpu_chance_grid, 23}, {w::cpu_chance_attack, 24},
        {w::cpu_chance_react, 25},  {w::cpu_chance_follow, 26}, {w::cpu_chance_counter, 27}, {w::cpu_scripts, 28},
        {w::cpu_script_choices, 29}, {w::cpu_distances, 30}, {w::cpu_choices_b, 31}, {w::cpu_delays, 32},
    };
    for (const auto& [name, number] : names) EXPECT_EQ(name, number);
}

// Each init enters the routines of the types its character owns, and only
// those; pad-driven and computer-driven inits alike.
TEST_F(CharacterModuleTest, EachCharacterEntersTheProjectileTypesItOwns) {
    const ProjectileRoutine routines[kProjectileTypes] = {projectile0_routine, projectile1_routine, projectile2_routine,
                                                    projectile3_routine, projectile4_routine, projectile5_routine,
                                                    projectile6_routine};
    struct Case {
        uint8_t character;
        uint8_t types_mask;  // bit t: type t
    };
    const Case cases[] = {{0, 0x01}, {1, 0}, {2, 0}, {3, 0x08}, {4, 0x20}, {5, 0x40},
                          {6, 0},    {7, 0x06}, {8, 0}, {9, 0x10}, {10, 0}, {11, 0}};
    for (uint8_t pad = 0; pad < 2; ++pad) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "character " << int(c.character) << " pad " << int(pad));
            std::memset(projectile_routine_table, 0, sizeof projectile_routine_table);
            FighterRecord& f = fighters[c.character & 1];
            f.character = c.character;
            f.pad_driven = pad;
            start_module(f);
            for (uint8_t t = 0; t < kProjectileTypes; ++t) {
                const bool owned = (c.types_mask >> t) & 1;
                EXPECT_EQ(projectile_routine(t), owned ? routines[t] : nullptr) << "type " << int(t);
                EXPECT_EQ(projectile_type_owner(t) == c.character, owned) << "type " << int(t);
            }
        }
    }
    EXPECT_EQ(projectile_routine(kProjectileTypes), nullptr);
}

// Entries are never cleared: later starts of other characters leave them.
TEST_F(CharacterModuleTest, ProjectileEntriesOutliveLaterStartsOfOtherCharacters) {
    fighters[1].character = 7;
    fighters[1].pad_driven = 0;
    start_module(fighters[1]);
    fighters[1].character = 2;
    fighters[1].pad_driven = 1;
    start_module(fighters[1]);
    fighters[0].character = 0;
    start_module(fighters[0]);
    EXPECT_EQ(projectile_routine(1), projectile1_routine);
    EXPECT_EQ(projectile_routine(2), projectile2_routine);
    EXPECT_EQ(projectile_routine(0), projectile0_routine);
    EXPECT_EQ(projectile_routine(3), nullptr);
}

// A projectile of type 2 runs through the routine character 7's init entered,
// whichever side character 7 plays on.
TEST_F(CharacterModuleTest, CharacterSevensProjectilesRunForEitherSide) {
    for (uint8_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(testing::Message() << "side " << int(side));
        std::memset(projectile_routine_table, 0, sizeof projectile_routine_table);
        obj_pools_reset();
        FighterRecord& f = fighters[side];
        f.character = 7;
        f.pad_driven = side;
        start_module(f);
        f.set_x_px(200);
        f.set_y_px(40);
        f.facing = 1;
        EffectObject* p = spawn(2, f, 0);
        run(p);
        EXPECT_EQ(p->state, kProjectileFlight);
        EXPECT_EQ(p->x_px(), 200 - 72);
        EXPECT_EQ(p->y_px(), 40 + 30);
    }
}

}  // namespace

}  // namespace galvo
