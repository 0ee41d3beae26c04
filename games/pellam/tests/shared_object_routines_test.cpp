// The routines the object families share: the one- and four-byte animation
// steppers with the fixed script, the target choice, the shared destroyed
// action and the rise-and-fall motion pair.
#include <gtest/gtest.h>

#include <vector>

#include "games/pellam/data/enemy_looks.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/enemies/shared_object_routines.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

// The fixed script is followed literally: after its fourteenth frame it loops
// onto the delay byte of its eighth frame and reads on from there.
TEST(PellamSharedRoutines, FixedScriptAndItsLiteralLoop) {
    machine_after_reset();
    cpu.x = mem.wave_g;
    cpu.x[obj::kHeading] = 0;
    tr_anim_start_fixed();
    EXPECT_EQ(ref_field(cpu.x + obj::kAnim), nullptr) << "heading 0 starts nothing";

    cpu.x[obj::kHeading] = 3;
    tr_anim_start_fixed();
    std::vector<int> codes;  // the code of each frame as it is applied
    codes.push_back(cpu.x[obj::kSpriteCode]);
    int calls = 1;
    while (codes.size() < 16) {
        const uint8_t before = cpu.x[obj::kAnimDelay];
        tr_anim_step_byte();
        ++calls;
        if (before == 0) codes.push_back(cpu.x[obj::kSpriteCode]);
    }
    const std::vector<int> expect = {0x6D, 0x6C, 0x6B, 0x6A, 0x69, 0x68, 0x67, 0x66,
                                     0x65, 0x64, 0x63, 0x62, 0x61, 0x60, 0x06, 0x07};
    EXPECT_EQ(codes, expect);
    // Delays 7 x 6, 6, 6, 7 x 5 and 15: each frame stays for delay + 1 calls;
    // the frame read from the delay byte has the next code, 0x65, as its delay.
    EXPECT_EQ(calls, 1 + 8 * 6 + 7 * 2 + 8 * 5 + 16 + (0x65 + 1));
}

TEST(PellamSharedRoutines, QuadStepperWritesFourBytes) {
    static const uint8_t script[] = {1, 2, 3, 4, 1, 5, 6, 7, 8, 0x80, 10};
    machine_after_reset();
    cpu.x = mem.large_enemies;
    set_ref_field(cpu.x + obj::kAnim, script);
    tr_anim_step_quad();
    EXPECT_EQ((std::vector<int>{cpu.x[24], cpu.x[25], cpu.x[26], cpu.x[27], cpu.x[obj::kAnimDelay]}),
              (std::vector<int>{1, 2, 3, 4, 1}));
    tr_anim_step_quad();
    tr_anim_step_quad();
    EXPECT_EQ((std::vector<int>{cpu.x[24], cpu.x[27]}), (std::vector<int>{5, 8}));
    EXPECT_EQ(ref_field(cpu.x + obj::kAnim), script) << "the back distance counts from its own byte";
}

TEST(PellamSharedRoutines, PickTarget) {
    struct Case {
        const char* name;
        uint8_t two_players;
        uint8_t state1, flag1, state2, flag2;
        uint16_t x1, x2;
        int target;  // 1, 2
        bool none;
    };
    const Case cases[] = {
        {"one player", 0, 1, 0, 1, 0, 10, 90, 1, false},
        {"one player, player 2 alone", 0, 0, 0, 1, 0, 10, 90, 1, true},
        {"two, the greater X", 1, 1, 0, 1, 0, 10, 90, 2, false},
        {"two, player 1 ahead", 1, 1, 0, 1, 0, 90, 10, 1, false},
        {"two, equal X", 1, 1, 0, 1, 0, 50, 50, 1, false},
        {"two, only player 2", 1, 0, 0, 1, 0, 10, 5, 2, false},
        {"two, player 2 being killed", 1, 1, 0, 1, 1, 10, 90, 1, false},
        {"two, player 1 being killed", 1, 1, 1, 3, 0, 90, 10, 2, false},
        {"none", 1, 2, 0, 0, 0, 10, 10, 1, true},
        {"bit 0 of state", 0, 3, 2, 0, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        mem.two_player_flag = c.two_players;
        mem.craft_p1[obj::kState] = c.state1;
        mem.craft_p1[obj::kFlag3] = c.flag1;
        mem.craft_p2[obj::kState] = c.state2;
        mem.craft_p2[obj::kFlag3] = c.flag2;
        set_be16(mem.craft_p1 + obj::kX, c.x1);
        set_be16(mem.craft_p2 + obj::kX, c.x2);
        cpu.a = 0x12;
        cpu.b = 0x34;
        tr_pick_target();
        EXPECT_EQ(cpu.y, c.target == 1 ? mem.craft_p1 : mem.craft_p2) << c.name;
        EXPECT_EQ(cpu.carry != 0, c.none) << c.name;
        EXPECT_EQ(cpu.d, 0x1234) << c.name;
    }
}

// Step 0 of the shared destroyed action turns the record into a bonus carrier
// with the next display variant, which runs 0..special_level.
TEST(PellamSharedRoutines, DestroyedVariantsRunUpToTheSpecialLevel) {
    const struct {
        uint8_t special_level;
        std::vector<int> variants;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {2, {0, 1, 2, 0, 1}},
        {3, {0, 1, 2, 3, 0}},
        // Before the first special item of a game (255) the variants stop at
        // the last display, 10, rather than run on past the table.
        {255, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}},
    };
    for (const auto& c : cases) {
        machine_after_reset();
        mem.special_level = c.special_level;
        std::vector<int> seen;
        for (size_t i = 0; i < c.variants.size(); ++i) {
            uint8_t* r = mem.wave_b;
            r[obj::kState] = 0x83;
            set_be16(r + obj::kAction, 0xFF00);
            cpu.x = r;
            tr_destroyed_begin();
            EXPECT_EQ(r[obj::kState], 0xC1) << "bit 1 cleared, bit 6 set";
            EXPECT_EQ(be16(r + obj::kAction), 0xFF01);
            const int v = r[obj::kFlag3];
            seen.push_back(v);
            EXPECT_EQ(r[obj::kSpriteCode], looks::kDestroyedDisplay[v + 2][0]) << "variant " << v;
        }
        EXPECT_EQ(seen, c.variants) << "special level " << int(c.special_level);
    }
}

TEST(PellamSharedRoutines, DestroyedDisplayByVariant) {
    const struct {
        uint8_t variant;
        int entry;  // -1: no display of its own, the script stays
    } cases[] = {{0xFF, 0}, {0xFE, 1}, {0, 2}, {10, 12}, {11, -1}, {0x7F, -1}, {0x80, -1}, {0xF0, -1}};
    static const uint8_t kOld[4] = {0x5A, 0xC0, 0xFF, 3};
    for (const auto& c : cases) {
        machine_after_reset();
        cpu.x = mem.items;
        cpu.x[obj::kFlag3] = c.variant;
        set_ref_field(cpu.x + obj::kAnim, kOld);
        tr_destroyed_script();
        const uint8_t expect = c.entry < 0 ? 0x5A : looks::kDestroyedDisplay[c.entry][0];
        EXPECT_EQ(cpu.x[obj::kSpriteCode], expect) << int(c.variant);
    }
}

TEST(PellamSharedRoutines, DestroyedShowTakesTheCollectorsColour) {
    for (uint8_t owner : {0, 1}) {
        machine_after_reset();
        cpu.x = mem.wave_c;
        cpu.x[obj::kFlag3] = 0;
        tr_destroyed_script();
        set_be16(cpu.x + obj::kAction, 0xFF02);
        cpu.x[obj::kOwner] = owner;
        cpu.x[obj::kAnimDelay] = 0;
        tr_destroyed_show();
        EXPECT_EQ(be16(cpu.x + obj::kAction), 0xFF03);
        EXPECT_EQ(cpu.x[obj::kSpriteAttr], owner ? 195 : looks::kDestroyedDisplay[2][1]);
    }
}

// The pair of wave G: the rise lasts until the Y speed is down to 0x12; the
// fall takes as many frames and brings the speeds back.
TEST(PellamSharedRoutines, AccelPairRisesAndFallsSymmetrically) {
    static const uint8_t start[7] = {0x00, 0x00, 0x8D, 0x00, 0x04, 0x40, 0x00};
    machine_after_reset();
    cpu.x = mem.wave_g;
    for (int i = 0; i < 7; ++i) cpu.x[28 + i] = start[i];
    set_be16(cpu.x + obj::kAction, 0x0100);
    int rise = 0;
    while (cpu.x[obj::kAction] == 1 && rise < 200) {
        tr_accel_forward();
        ++rise;
    }
    EXPECT_EQ(rise, 60);
    EXPECT_EQ(cpu.x[obj::kTimer], 60);
    EXPECT_EQ(be16(cpu.x + obj::kAction), 0x0200);
    EXPECT_EQ(be16(cpu.x + 32), 0x0004);  // 0x044000 - 60 x 0x1210 = 0x000440
    EXPECT_EQ(be16(cpu.x + 30), 0x8D00 + 60 * 0x18);
    cpu.x[obj::kAction + 1] = 5;
    int fall = 0;
    while (cpu.x[obj::kAction] == 2 && fall < 200) {
        tr_accel_reverse();
        ++fall;
    }
    EXPECT_EQ(fall, 60);
    EXPECT_EQ(be16(cpu.x + obj::kAction), 0x0300);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cpu.x[28 + i], start[i]) << i;
}

}  // namespace
