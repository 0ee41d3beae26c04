// Phase 2, the knocked-out fighter's fall by knock-out action, and the
// round-end steps of actions 8 and 9.
#include <gtest/gtest.h>

#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

class KnockOutTest : public ThrowsGuard {
protected:
    void SetUp() override {
        ThrowsGuard::SetUp();
        hot_state().current_fighter = &fighters[1];
        f().set_x_px(200), f().set_y_px(40);
        f().phase() = 2, f().step = 0, f().hit_dir = 1, f().vitality = -1;
    }
    FighterRecord& f() { return fighters[1]; }
    // Frames until `finished` is set, at most `limit`.
    int frames_to_finish(void (*routine)(), int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            routine();
            if (f().finished) return n;
        }
        return -1;
    }
};

TEST_F(KnockOutTest, EachActionFallsWithItsSetsAndFinishesAtTheFlightsEnd) {
    const struct {
        uint8_t action;
        int16_t fly_x, down_anim;
        uint8_t pose;
    } cases[] = {
        {0, 768, 19, 0}, {2, 768, 19, 1}, {6, 768, 19, 2}, {4, 768, 25, 0}, {5, -768, 26, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.action));
        f().action() = c.action, f().step = 0, f().substep() = 0, f().finished = 0, f().down_pose = 0;
        f().set_y_px(40), f().hit_stop = 0, f().flying = 0;
        fighter_out_routine();
        EXPECT_EQ(f().step, 1);
        EXPECT_EQ(f().flying, 1);
        EXPECT_EQ(f().down_anim, c.down_anim);
        EXPECT_EQ(f().down_pose, c.pose);
        fighter_out_routine();
        EXPECT_EQ(f().vx, c.fly_x);
        EXPECT_EQ(f().vy, 1792);
        EXPECT_EQ(f().ay, 72);
        ASSERT_GT(frames_to_finish(fighter_out_routine), 0);
        EXPECT_EQ(f().flying, 0);
        EXPECT_EQ(f().step, 2) << "then it only lies there";
    }
}

// The open point of character 8's companion at the knock-out: the fall
// first refreshes its companion (the first attached object) whatever a
// flash or a hit left in it: in use, owned by the fighter, in its side's
// palette (5 on side 0, 20 on side 1). Other characters' attached objects
// are left as they are.
TEST_F(KnockOutTest, CharacterEightsFallRefreshesItsCompanionFirst) {
    const struct {
        uint8_t character, side;
        int16_t palette_after;
        uint8_t in_use_after;
    } cases[] = {{8, 1, 20, 1}, {8, 0, 5, 1}, {5, 1, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.character));
        static SmallRecord companion;
        companion = SmallRecord{};
        companion.palette = 7;  // a flash's palette
        f().character = c.character, f().side = c.side;
        f().attached_object = &companion;
        f().action() = 0, f().step = 0, f().finished = 0;
        fighter_out_routine();
        EXPECT_EQ(companion.palette, c.palette_after);
        EXPECT_EQ(companion.in_use, c.in_use_after);
        if (c.character == 8) EXPECT_EQ(companion.owner.get(), &f());
        EXPECT_EQ(f().step, 1) << "the fall goes on";
        f().attached_object = nullptr;
    }
    f().character = 8, f().action() = 0, f().step = 0;
    fighter_out_routine();  // no companion: nothing to refresh
    EXPECT_EQ(f().step, 1);
}

TEST_F(KnockOutTest, AFlightAlreadyDoneFinishesAtOnce) {
    f().action() = 1, f().finished = 0;
    fighter_out_routine();
    EXPECT_EQ(f().finished, 1);
    EXPECT_EQ(f().flying, 0);
}

TEST_F(KnockOutTest, TheLongFallStandsSixtyFramesThenDropsStraight) {
    f().action() = 3, f().finished = 0, f().hit_stop = 5;
    fighter_out_routine();  // the cry and the standing fall
    for (int n = 0; n < 59; ++n) fighter_out_routine();
    EXPECT_EQ(f().flying, 0) << "still standing";
    fighter_out_routine();
    EXPECT_EQ(f().flying, 1) << "lifted off after 60 frames";
    EXPECT_EQ(f().hit_stop, 0);
    fighter_out_routine();
    EXPECT_EQ(f().vx, 768);
    EXPECT_EQ(f().vy, 0);
    ASSERT_GT(frames_to_finish(fighter_out_routine), 0);
    // Under QZ3 rules character 2's action 3 is the face-up fall.
    f().action() = 3, f().step = 0, f().substep() = 0, f().finished = 0, f().flying = 0;
    f().edition = 0, f().character = 2, f().set_y_px(40);
    fighter_out_routine();
    EXPECT_EQ(f().action(), 4);
    EXPECT_EQ(f().down_anim, 25);
}

TEST_F(KnockOutTest, TheRoundEndPausesWaitsForTheKnockOutEffectAndEnds) {
    // 1 frame sets the 5-frame pause, 5 count it, 1 waits for the flash
    // (held `flash` frames) and sets 40, 40 count it: the loser and the draw
    // finish then; the winner goes on to its victory routine unfinished.
    const struct {
        uint8_t kind;
        int flash;
        int finish_frame;  // -1 never
    } cases[] = {{1, 0, 47}, {2, 0, 47}, {1, 3, 50}, {2, 9, 56}, {0, 0, -1}, {0, 4, -1}};
    for (const auto& c : cases) {
        f().phase() = 1, f().action() = c.kind == 0 ? 8 : 9, f().round_end_kind = c.kind;
        f().step = 0, f().finished = 0;
        int finished_at = -1;
        for (int n = 1; n <= 80; ++n) {
            ko_flash = c.flash > 0 && n <= 6 + c.flash ? 1 : 0;  // set since the knock-out
            round_end_run();
            if (f().finished && finished_at < 0) finished_at = n;
        }
        EXPECT_EQ(finished_at, c.finish_frame) << int(c.kind) << " " << c.flash;
        EXPECT_EQ(f().step, 4);
    }
    ko_flash = 0;
}

}  // namespace
}  // namespace galvo
