// The typed descriptor forms and their install: each member in its word,
// fillers where a module has no routine, the pad form's length by character.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {

namespace {

using DescriptorsTest = CharactersGuard;
namespace w = fighter_table_word;

// Routines of a module of our own: each counts its calls.
int runs[8];
// The checks return distinct values (1, 2 and a negative -1), so a word that led to the wrong
// routine would show in its result as well as in the counts.
void init_a() { ++runs[0]; }
uint8_t stand_a() { return ++runs[1], 1; }
uint8_t crouch_a() { return ++runs[2], 2; }
int8_t air_a() { return ++runs[3], -1; }
uint8_t end_check_a() { return ++runs[4], 0; }
void track_a() { ++runs[5]; }
void special_a() { ++runs[6]; }
void victory_a() { ++runs[7]; }
// Compared only by its word and never called, so it keeps no count.
int8_t jump_attack_a() { return 3; }

// Tables of our own: only their addresses matter here.
const uint8_t tables[16][4] = {};
// The form in which a table word holds a data pointer: the raw 32-bit value of a console reference
// to row `i`.
uint32_t address(int i) { return console::Ref32<const uint8_t>(tables[i]).raw(); }

// A full pad descriptor but for one gap: the null eighth member, the normal attack. Its six tables
// go in order to the throw boxes, hold points, anim sets, body boxes, reaction boxes and the extra
// word.
PadDescriptor pad_module() {
    return PadDescriptor{init_a,   stand_a,   crouch_a,  air_a,     end_check_a, track_a,   special_a, nullptr,
                         victory_a, tables[0], tables[1], tables[2], tables[3],   tables[4], tables[5]};
}

// Marks a word as not written by the install. It has to differ from every routine word and table
// address used here, or an untouched word could pass for a filled one.
constexpr uint32_t kEarlier = 0xE0000000;

TEST_F(DescriptorsTest, APadDescriptorFillsItsWordsByName) {
    for (uint8_t character : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "character " << int(character));
        for (uint32_t& word : fighter_table(1).words) word = kEarlier;
        // The install is given no side: the current fighter selects the table, here fighter 1 and
        // table 1.
        hot_state().current_fighter = &fighters[1];
        descriptor_install(pad_module(), character);
        const FighterTable& t = fighter_table(1);
        const uint32_t init = routine_word(init_a);
        EXPECT_EQ(t.words[w::init], init);
        EXPECT_EQ(t.words[w::stand_check], routine_word(stand_a));
        EXPECT_EQ(t.words[w::crouch_check], routine_word(crouch_a));
        EXPECT_EQ(t.words[w::air_check], routine_word(air_a));
        EXPECT_EQ(t.words[w::move_end_check], routine_word(end_check_a));
        EXPECT_EQ(t.words[w::input_track], routine_word(track_a));
        EXPECT_EQ(t.words[w::special_move], routine_word(special_a));
        EXPECT_EQ(t.words[w::normal_attack], init);  // none given: the filler
        EXPECT_EQ(t.words[w::victory], routine_word(victory_a));
        EXPECT_EQ(t.words[w::throw_boxes], address(0));
        EXPECT_EQ(t.words[w::hold_points], address(1));
        EXPECT_EQ(t.words[w::anim_sets], address(2));
        // The pad descriptor has no members for these three words, yet they get the init routine
        // too.
        for (int i = 12; i <= 14; ++i) EXPECT_EQ(t.words[i], init) << "word " << i;
        EXPECT_EQ(t.words[w::body_boxes], address(3));
        EXPECT_EQ(t.words[w::reaction_boxes], address(4));
        // Character 0's descriptor has word 17, character 2's stops at 16.
        EXPECT_EQ(t.words[w::extra], character == 0 ? address(5) : kEarlier);
        // The install leaves the words past its own as they were; it does not clear them.
        for (int i = 18; i < 36; ++i) EXPECT_EQ(t.words[i], kEarlier) << "word " << i;
    }
}

// The words call the routines they name.
TEST_F(DescriptorsTest, TheInstalledWordsCallTheirRoutines) {
    // The counts are shared by the whole file, so they start from zero here.
    std::fill(std::begin(runs), std::end(runs), 0);
    hot_state().current_fighter = &fighters[0];
    descriptor_install(pad_module(), 0);
    // The template argument is the signature the word is called through, so it must match the
    // routine installed there.
    EXPECT_EQ(table_routine<CharCheck>(0, w::stand_check)(), 1);
    EXPECT_EQ(table_routine<CharCheck>(0, w::crouch_check)(), 2);
    EXPECT_EQ(table_routine<CharAirCheck>(0, w::air_check)(), -1);
    table_routine<CharRoutine>(0, w::victory)();
    table_routine<CharRoutine>(0, w::normal_attack)();  // the filler: the init
    EXPECT_EQ(runs[1], 1);
    EXPECT_EQ(runs[2], 1);
    EXPECT_EQ(runs[3], 1);
    EXPECT_EQ(runs[7], 1);
    // This one call came through the filler, so the install itself does not run the init routine.
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(table_data<uint8_t>(0, w::anim_sets), tables[2]);
}

TEST_F(DescriptorsTest, AComputerDescriptorFillsAllItsWords) {
    // Five routines are null, while `special_a` serves both attacks, so here the normal attack
    // word gets a routine of its own instead of the filler.
    PadDescriptor common{init_a, nullptr, nullptr, nullptr, nullptr, nullptr, special_a, special_a, victory_a,
                         tables[0], tables[1], tables[2], tables[3], tables[3], tables[5]};
    // After `jump_attack_a` come two null routines, then twelve tables; the last two repeat rows 6
    // and 7.
    const CpuDescriptor d{common,     jump_attack_a, nullptr,    nullptr,    tables[6],  tables[7],  tables[8],
                          tables[9],  tables[10],    tables[11], tables[12], tables[13], tables[14], tables[15],
                          tables[6],  tables[7]};
    for (uint32_t& word : fighter_table(0).words) word = kEarlier;
    hot_state().current_fighter = &fighters[0];
    descriptor_install(d);
    const FighterTable& t = fighter_table(0);
    const uint32_t init = routine_word(init_a);
    // Word 0 is the init itself, 1 to 5 are the null members of `common`, 12 to 14 have no member,
    // and 19 and 20 are the two null computer routines.
    for (int word : {0, 1, 2, 3, 4, 5, 12, 13, 14, 19, 20}) EXPECT_EQ(t.words[word], init) << "word " << word;
    EXPECT_EQ(t.words[w::special_move], routine_word(special_a));
    EXPECT_EQ(t.words[w::normal_attack], routine_word(special_a));
    EXPECT_EQ(t.words[w::cpu_attack_start], routine_word(jump_attack_a));
    EXPECT_EQ(t.words[w::extra], address(5));
    // Row numbers in the order `d` lists its tables: the last, i = 11, expects row 7 in word 21 +
    // 11 = 32.
    const int data[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 6, 7};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(t.words[w::cpu_chance_script + i], address(data[i])) << "word " << 21 + i;
    for (int i = w::used; i < 36; ++i) EXPECT_EQ(t.words[i], kEarlier) << "word " << i;
}

}  // namespace

}  // namespace galvo
