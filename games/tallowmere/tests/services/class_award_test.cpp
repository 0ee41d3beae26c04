// Class score awards: the award number of the kind for the striking player's
// class (the owner bits of +68), 96 further on with the cheat on; the
// player's score grows by that award's points.
#include <gtest/gtest.h>

#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/bcd_long.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

using ClassAward = RecordsTest;

// Drives two routines that turn a hit into a reward for the player who struck: one adds points,
// the other posts a message. Both take the object in A0 and a row number in D0, read the owner
// from the object's hit_result word, and use that player's class as the column. The tests walk the
// rows, classes and owners with cheat 26 off and on, then try numbers outside the tables. Records
// are reused between passes, so each pass has to put back what it changed.
TEST_F(ClassAward, TheAwardOfTheKindForTheClass) {
    // Rows are kinds and columns are classes. Kind 6 with class 1 gives award 23, or 23 + 96 = 119
    // with the cheat on.
    constexpr uint16_t kNumbers[8][5] = {
        {6, 12, 9, 9, 12},    {9, 14, 12, 12, 12},  {12, 12, 12, 12, 12}, {14, 12, 14, 14, 14},
        {16, 14, 16, 16, 16}, {18, 16, 18, 18, 18}, {20, 23, 23, 23, 20}, {40, 40, 40, 40, 40},
    };
    const uint32_t o = a5_address(0xBD00);
    for (bool cheat : {false, true}) {
        // The cheat is unlocked in both passes, so only its value changes.
        set_cheat(26, 1, cheat ? 1 : 0);
        for (int kind = 0; kind < 8; ++kind)
            for (int player_class = 0; player_class < 5; ++player_class)
                for (int owner = 0; owner < 3; ++owner) {
                    const uint32_t r = record_address(owner);
                    // The high four bits are set on purpose: the routine has to mask them off, or
                    // class 2 would index as 0xF2.
                    m68k_write_b(r + pr::kClass, static_cast<uint8_t>(0xF0 | player_class));
                    m68k_write_l(r + pr::kScore, 0);
                    m68k_write_l(r + pr::kNextExtendIn, 0x99999999u);
                    // The owner sits from bit 8 up, so owner 2 gives 0x230; the 0x30 in the low
                    // byte must not affect the choice.
                    obj_set_w(o, obj::hit_result, static_cast<uint16_t>(owner << 8 | 0x30));
                    M68kRegs.A0 = o;
                    // A marker value, to show that the routine gives A1 back unchanged.
                    M68kRegs.A1 = 0x11111111;
                    M68kRegs.D0 = kind;
                    class_score_award();
                    const int number = kNumbers[kind][player_class] + (cheat ? 96 : 0);
                    EXPECT_EQ(m68k_read_l(r + pr::kScore), kAwardPoints[static_cast<size_t>(number)])
                        << "kind " << kind << " class " << player_class << " owner " << owner << " cheat " << cheat;
                    for (int other = 0; other < 3; ++other)
                        if (other != owner) {
                            EXPECT_EQ(m68k_read_l(record_address(other) + pr::kScore), 0u);
                        }
                    EXPECT_EQ(M68kRegs.A0, o);
                    EXPECT_EQ(M68kRegs.A1, 0x11111111u);
                    // The next owner's pass expects zero in the other two records, so this score
                    // can't be left standing.
                    m68k_write_l(r + pr::kScore, 0);
                }
    }
}

TEST_F(ClassAward, AKindPastTheTableAwardsNothing) {
    const uint32_t o = a5_address(0xBD00);
    m68k_write_b(record_address(0) + pr::kClass, 4);
    obj_set_w(o, obj::hit_result, 0);
    M68kRegs.A0 = o;
    // Kinds run from 0 to 7, so 8 is the first one past the end; the class and owner are valid,
    // leaving the kind as the only reason to award nothing.
    M68kRegs.D0 = 8;
    class_score_award();
    EXPECT_EQ(m68k_read_l(record_address(0) + pr::kScore), 0u);
    EXPECT_EQ(M68kRegs.A0, o);
}


// Class texts: message number (n x 8 + class) + 0x20 of our table, ORed with
// the owner bits, 96 further on with the cheat on, into the player's message
// slot; bit n of A5+0x913D marks player n + 1. The score is left alone.
TEST_F(ClassAward, TheClassTextGoesToTheStrikersMessageSlot) {
    const uint32_t o = a5_address(0xBD00);
    const uint32_t flags = a5_address(0x913D);
    for (bool cheat : {false, true}) {
        set_cheat(26, 1, cheat ? 1 : 0);
        for (int n = 0; n < 8; ++n)
            for (int player_class = 0; player_class < 5; ++player_class)
                for (int owner = 0; owner < 3; ++owner) {
                    const uint32_t r = record_address(owner);
                    m68k_write_b(r + pr::kClass, static_cast<uint8_t>(0xF0 | player_class));
                    m68k_write_l(r + pr::kScore, 0x12345678u);
                    m68k_write_w(r + pr::kMessageSlot, 0);
                    // Bit 7 is set beforehand to show that the player's bit is ORed in: owner 2
                    // turns 0x80 into 0x84.
                    m68k_write_b(flags, 0x80);
                    obj_set_w(o, obj::hit_result, static_cast<uint16_t>(owner << 8 | 0x30));
                    M68kRegs.A0 = o;
                    M68kRegs.A1 = 0x11111111;
                    M68kRegs.D0 = n;
                    player_class_text();
                    // The largest number is 0x20 + 7 x 8 + 4 = 92, or 188 with the cheat. That
                    // still fits in a byte, so it can't carry into the owner bits; for owner 2 the
                    // slot then reads 0x2BC.
                    const int message = (0x20 + n * 8 + player_class) + (cheat ? 96 : 0);
                    EXPECT_EQ(m68k_read_w(r + pr::kMessageSlot), (owner << 8) + message)
                        << "text " << n << " class " << player_class << " owner " << owner << " cheat " << cheat;
                    EXPECT_EQ(m68k_read_b(flags), 0x80 | 1 << owner);
                    EXPECT_EQ(m68k_read_l(r + pr::kScore), 0x12345678u);
                    EXPECT_EQ(M68kRegs.A0, o);
                    EXPECT_EQ(M68kRegs.A1, 0x11111111u);
                    m68k_write_l(r + pr::kScore, 0);
                    m68k_write_w(r + pr::kMessageSlot, 0);
                }
    }
    // The last pass leaves 0x84 here.
    m68k_write_b(flags, 0);
}

TEST_F(ClassAward, NoClassTextForOwnerBitsOfThreeOrATextPastTheTable) {
    const uint32_t o = a5_address(0xBD00);
    struct Case {
        uint16_t owner_bits;
        uint16_t text;
    };
    // Owner bits of 3 name no record even with a valid text, and texts 8 and 200 lie past the
    // eight rows even with a valid owner.
    for (const Case c : {Case{0x300, 0}, Case{0x000, 8}, Case{0x100, 200}}) {
        obj_set_w(o, obj::hit_result, static_cast<uint16_t>(c.owner_bits | 0x20));
        M68kRegs.A0 = o;
        M68kRegs.D0 = c.text;
        player_class_text();
        // The flag byte and slots are not cleared between cases, so a stray write would still show
        // in later ones.
        EXPECT_EQ(m68k_read_b(a5_address(0x913D)), 0) << std::hex << c.owner_bits << " " << c.text;
        for (int p = 0; p < 3; ++p) EXPECT_EQ(m68k_read_w(record_address(p) + pr::kMessageSlot), 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
