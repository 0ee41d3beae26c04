// The enemy shots' aims through the object pass: 0x89 (at its start) and
// 0x9B (after its spiral, orbit and pause) halve the 32-direction aim with
// rounding, ((a + 1) AND 0x1F) >> 1; 0xB0 keeps it. 0x89 is removed at its
// stage's scroll limit, greater or equal.
#include <gtest/gtest.h>

#include "games/morevant/program/enemies/enemy_shots.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

uint32_t g_shot = 0;

void keep_in_view() {
    if (obj::at(g_shot, obj::kState) != 0) obj::at(g_shot, obj::kRunFlags) |= 0x40;
}

class EnemyShotRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        each_frame() = keep_in_view;
    }
    // Every aim the table gives is `aim`; no scroll limit reached.
    static void shot_tables(uint16_t aim, uint16_t limit) {
        stage_start();
        for (uint32_t i = 0; i < 0x100; i += 2) rom_word(0, 0xA812 + i, aim);
        rom_word(0, kShotLimits, limit);
        for (uint8_t low : {0xB4, 0xE0}) step_script(0x21, low, 0x2400 + low, {0x20});
        step_script(0x22, 0x0C, 0x2500, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0200);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0100);
    }
};

TEST_F(EnemyShotRunTest, TwoShotsHalveTheAimWithRoundingTheHeadShotKeepsIt) {
    struct Case {
        uint8_t type;
        int frames;
    } const types[] = {{kAimedShotType, 2}, {kOrbitShotType, 8 + 96 + 6 + 3}, {kHeadShotType, 2}};
    for (const Case& t : types) {
        for (const uint16_t aim : {0, 1, 2, 30, 31}) {
            static uint16_t g_aim;
            static uint8_t g_type;
            g_aim = aim;
            g_type = t.type;
            test_program().arm = [] {
                shot_tables(g_aim, 0xFFFF);
                g_shot = place(g_type, 0, 0x0180, 0x0100);
            };
            run_fresh(t.frames);
            const uint8_t want = t.type == kHeadShotType ? static_cast<uint8_t>(aim) : static_cast<uint8_t>(((aim + 1) & 0x1F) >> 1);
            EXPECT_EQ(obj::at(g_shot, obj::kDirection), want) << std::hex << int{t.type} << " aim " << std::dec << aim;
        }
    }
}

TEST_F(EnemyShotRunTest, TheAimedShotIsRemovedAtItsScrollLimit) {
    for (const uint16_t scroll : {0x03FF, 0x0400}) {
        static uint16_t g_scroll;
        g_scroll = scroll;
        test_program().arm = [] {
            shot_tables(0, 0x0400);
            cells::set_w(0x15DD, g_scroll);
            g_shot = place(kAimedShotType, 0, 0x0180, 0x0100);
        };
        run_fresh(3);
        EXPECT_EQ(obj::at(g_shot, obj::kState) == 0, scroll >= 0x0400) << std::hex << scroll;
    }
}

}  // namespace
}  // namespace morevant::test
