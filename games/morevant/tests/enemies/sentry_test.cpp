// The sentry through the object pass: it fires a type-151 object at the
// 0x0C point of its firing script after each random wait; a player on its
// other side is noticed on a frame whose counter's low four bits are 0, and
// the turn shifts it twice by its old facing's step; destroyed, score entry
// 0x17 and two series of five explosions (type 70), then deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/enemies/stationary/sentry.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kSentryX = 0x0200;

struct SentryLook {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<int> fired_on;  // frames at whose end a new type-151 start was logged
    size_t logged = 0;
    int turned_on = 0;
    uint16_t player_x = 0;
    int player_moves_on = 0;
    int destroy_on = 0;
    int gone_on = 0;
};
SentryLook& sl() {
    static SentryLook l;
    return l;
}

int count_of(const std::string& entry) {
    const auto& log = task_log();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

void look() {
    SentryLook& l = sl();
    ++l.frame;
    cells::b(0x02C3) = static_cast<uint8_t>(l.frame);
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) != 0) obj::at(s, obj::kRunFlags) |= 0x40;
    const int fired = count_of("shot");
    while (static_cast<int>(l.fired_on.size()) < fired) l.fired_on.push_back(l.frame);
    if (l.player_moves_on != 0 && l.frame == l.player_moves_on) obj::set_at_w(obj::slot(0), obj::kX, l.player_x);
    if (l.turned_on == 0 && obj::at_w(s, obj::kX) != kSentryX) l.turned_on = l.frame;
    if (l.destroy_on != 0 && l.frame == l.destroy_on) {
        obj::at(s, obj::kHitPoints) = 0;
        obj::at(s, obj::kState) = 0x8C;
    }
    if (l.gone_on == 0 && obj::at(s, obj::kState) == 0) l.gone_on = l.frame;
}

class SentryRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        sl() = SentryLook{};
        each_frame() = look;
        // The shot and the puffs note their starts and end at once.
        test_program().types[kSentryShotType].start = [] {
            note("shot");
            xr_obj_delete_and_exit();
        };
        test_program().types[kExplosionPuffType].start = [] {
            note("puff");
            xr_obj_delete_and_exit();
        };
    }
    // Waits of 10 + 5 frames, steps of -8 and +8 by facing, the firing
    // script's frame of 16 (its 0x0C point 4 frames in), score entry 0x17
    // of 100 points, 3 hit points.
    static void arm_sentry() {
        stage_start();
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kSentryWaits + r, 10);
        rom_byte(0, kSentryWaitByLevel, 5);
        rom_words(0, kSentryShifts, {0xFFF8, 0x0008});
        rom_byte(0, 0xA783 + 16 + 5, 1);
        rom_byte(3, 0xF126 + 4 * kSentryType, 3);
        step_script(0x21, 0xFC, 0x2400, {0x20});
        step_script(0x21, 0xB6, 0x2410, {0x20});
        step_script(0x21, 0xD6, 0x2420, {0x10, 0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0100);  // on its left: its side 1 from the start
        sl().slot = place(kSentryType, 0, kSentryX, 0x0100);
    }
};

TEST_F(SentryRunTest, ItFiresAtTheScriptsPointAfterEachWait) {
    test_program().arm = arm_sentry;
    run_fresh(80);
    const auto& fired = sl().fired_on;
    ASSERT_GE(fired.size(), 2u);
    // A wait of 15 frames, 4 more to the 0x0C point; the shot's start runs in
    // the next pass; then 11 frames to the point 1, and the next wait.
    // Its start in pass 1, the wait from pass 2, the script's 0x0C point 4
    // frames after it, the shot's start logged by that pass.
    EXPECT_EQ(fired[0], 1 + 15 + 4) << "the first shot";
    const int gap = fired[1] - fired[0];
    EXPECT_EQ(gap, 11 + 15 + 4) << "to the point 1, the wait, the 0x0C point";
    EXPECT_EQ(sl().turned_on, 0) << "the player stays on its side";
}

TEST_F(SentryRunTest, APlayerCrossingOverIsNoticedOnTheSixteenthFrameAndTheTurnShiftsTwice) {
    sl().player_x = 0x0300;
    sl().player_moves_on = 3;
    test_program().arm = arm_sentry;
    run_fresh(40);
    EXPECT_EQ(sl().turned_on, 16) << "the first frame whose counter's low four bits are 0";
    EXPECT_EQ(obj::at_w(sl().slot, obj::kX), kSentryX + 16) << "twice the step of facing 1";
    EXPECT_EQ(obj::at(sl().slot, obj::kDirection), 0);
    EXPECT_EQ(obj::at(sl().slot, obj::kFacing), 0);
}

TEST_F(SentryRunTest, DestroyedItScoresAndGoesOffInTenExplosions) {
    sl().destroy_on = 5;
    test_program().arm = arm_sentry;
    run_fresh(100);
    EXPECT_EQ(count_of("puff"), 10);
    EXPECT_EQ(score_value(), 100u);
    // Ten waits of 7 frames, the deletion in the pass after the last.
    EXPECT_EQ(sl().gone_on - sl().destroy_on, 71);
    EXPECT_EQ(free_entries(), 31);
}

}  // namespace
}  // namespace morevant::test
