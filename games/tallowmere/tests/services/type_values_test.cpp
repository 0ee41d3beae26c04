// Vitality and attack by type: the game's rows read by the number of active
// players (none as one) and half the difficulty; the byte offset and the
// difficulty part left in D0 and D1.
#include <gtest/gtest.h>

#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using TypeValues = MachineTest;

// Writes all three active bytes (0x9400, 0x9500 and 0x9600 from A5) on every call, so a case with
// fewer players inherits nothing from the one before. With n = 2 the bytes become 1, 1, 0.
void players_active(int n) {
    for (int p = 0; p < 3; ++p) a5_wb(static_cast<uint16_t>(0x9400 + 0x100 * p), p < n ? 1 : 0);
}

TEST_F(TypeValues, VitalityByPlayersAndDifficulty) {
    struct Case {
        int16_t type;
        int players;
        uint16_t difficulty;
        int16_t vitality;
    } cases[] = {
        {0, 0, 0, 400},      {0, 1, 0, 400},      {0, 1, 1, 400},   {0, 1, 15, 560},  {0, 1, 14, 560},
        {0, 2, 0, 560},      {0, 2, 15, 920},     {0, 3, 0, 760},   {0, 3, 15, 1280}, {27, 1, 0, 7000},
        {27, 1, 15, 9800},   {27, 2, 0, 10000},   {27, 2, 15, 16000}, {27, 3, 0, 16000}, {27, 3, 15, 22000},
        {7, 1, 0, 14},       {7, 2, 9, 14},       {7, 3, 15, 14},
    };
    const uint32_t o = a5_address(0xBD00);
    for (const Case& c : cases) {
        players_active(c.players);
        a5_ww(kDifficultyWord, c.difficulty);
        // A value that no case expects, so a routine that returned without storing would be
        // caught.
        obj_set_w(o, obj::vitality, 0x7777);
        M68kRegs.A0 = o;
        M68kRegs.D0 = static_cast<uint16_t>(c.type);
        obj_set_vitality();
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality) << c.type << " " << c.players << " " << c.difficulty;
        const int row = c.players == 0 ? 0 : c.players - 1;
        // A type takes 48 bytes: three player rows of eight words. Type 27 with two players at
        // difficulty 15 gives 27 * 48 + 16 + 14 = 1326. The shift drops the low bit before
        // doubling, so 14 and 15 read the same word.
        EXPECT_EQ(M68kRegs.D0 & 0xFFFF, c.type * 48 + row * 16 + (c.difficulty >> 1) * 2);
        EXPECT_EQ(M68kRegs.D1 & 0xFFFF, (c.difficulty >> 1) * 2);
    }
}

TEST_F(TypeValues, AttackOfTypeZeroByDifficulty) {
    const int16_t row[8] = {32, 33, 33, 34, 34, 35, 35, 36};
    const uint32_t o = a5_address(0xBD00);
    // Type 0's attack must not depend on the player count, so one expected row serves all four
    // counts, 0 included.
    for (int players = 0; players <= 3; ++players)
        for (uint16_t difficulty = 0; difficulty < 16; ++difficulty) {
            players_active(players);
            a5_ww(kDifficultyWord, difficulty);
            M68kRegs.A0 = o;
            M68kRegs.D0 = 0;
            obj_set_attack();
            EXPECT_EQ(obj_ws(o, obj::attack), row[difficulty / 2]) << players << " " << difficulty;
        }
    // Every type's attack but type 78's is the same for every number of
    // players; type 78 (the floating arena boss's wind-up) shortens with them.
    constexpr int kByPlayers = 78;
    // From here the table itself is read, not the routine: 24 entries a type, eight for each
    // player count, so + 8 and + 16 reach the rows of two and three players.
    for (int type = 0; type < kAttackTypes; ++type)
        for (int c = 0; c < 8 && type != kByPlayers; ++c) {
            EXPECT_EQ(kAttackTable[type * 24 + c], kAttackTable[type * 24 + 8 + c]) << type;
            EXPECT_EQ(kAttackTable[type * 24 + c], kAttackTable[type * 24 + 16 + c]) << type;
        }
    const int16_t wind_up[3][8] = {{70, 65, 60, 55, 50, 48, 46, 44},
                                   {60, 55, 50, 45, 42, 40, 35, 30},
                                   {40, 38, 35, 30, 28, 25, 22, 20}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(kAttackTable[kByPlayers * 24 + r * 8 + c], wind_up[r][c]) << r << " " << c;
}

TEST_F(TypeValues, TypesPastTheTablesSetNothing) {
    const uint32_t o = a5_address(0xBD00);
    struct Case {
        void (*routine)();
        int16_t type;
        // 30 is the first vitality type refused. -1 arrives in D0 as 0x0000FFFF, so it must be
        // refused whether the word is read as signed or unsigned.
        uint32_t field;
    } cases[] = {{obj_set_vitality, 30, obj::vitality}, {obj_set_vitality, -1, obj::vitality},
                 {obj_set_attack, kAttackTypes, obj::attack},      {obj_set_attack, 0x7FFF, obj::attack}};
    // Three players at difficulty 15 select the last word of a type's rows, the furthest read a
    // type can ask for.
    players_active(3);
    a5_ww(kDifficultyWord, 15);
    for (const Case& c : cases) {
        obj_set_w(o, c.field, 0x1357);
        M68kRegs.A0 = o;
        M68kRegs.D0 = static_cast<uint16_t>(c.type);
        c.routine();
        EXPECT_EQ(obj_w(o, c.field), 0x1357) << c.type;
    }
}

}  // namespace
}  // namespace tallowmere
