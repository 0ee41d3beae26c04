// The rotation switch and the scenery controller through the object pass,
// with a stand-in for the stage's rotation stepper (a step of the angle
// every third frame while $1F91 is non-zero, $1F91 lowered at each multiple
// of 32): the player on switch 0 with the counter at 0 is held 31 frames,
// the turn starts with its cells, sound and vibration, the switch rides
// under the player, the counter steps on at the turn's end, sound 0x5C, and
// 31 frames later the player's task goes back to its state's routine; a
// switch not matching the counter, one beyond the table, a player in the
// air or down does not trigger; the controller's flashes, 7 frames apart.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/rotation_switch.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/video/upload_requests.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0200, kY = 0x0180;

struct TurnSeen {
    int frame = 0;
    uint32_t slot = 0;
    int step_divider = 2;
    std::vector<std::pair<int, int>> sounds;      // frame, command
    std::vector<std::pair<int, int>> vibrations;  // frame, step
    std::vector<std::pair<int, int>> requests;    // frame, tile-graphics request
    int held_on = 0, turn_on = 0, turn_end_on = 0, resumed_on = 0;
    uint8_t turns_at_start = 0, direction = 0, kind = 0;
    std::vector<uint8_t> angles;
    bool under_player = true;
    uint32_t resume_at_end = 0;
    void (*each)() = nullptr;
};
TurnSeen& ts() {
    static TurnSeen s;
    return s;
}

uint32_t resume() { return cells::l(0x043E) & 0xFFFFFF; }

// The stepper's stand-in: a step every third frame.
void step_rotation() {
    TurnSeen& s = ts();
    if (cells::b(kTurnsLeft) == 0) return;
    if (--s.step_divider > 0) return;
    s.step_divider = 3;
    const bool falling = cells::b(kTurnDirection) != 0;
    cells::b(kStageAngle) = static_cast<uint8_t>(cells::b(kStageAngle) + (falling ? -1 : 1));
    if ((cells::b(kStageAngle) & 31) == 0) --cells::b(kTurnsLeft);
}

void look() {
    TurnSeen& s = ts();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (video.rumble_queue != 0) s.vibrations.emplace_back(s.frame, video.rumble_queue);
    video.rumble_queue = 0;
    if (s.slot != 0 && obj::at(s.slot, obj::kState) != 0) obj::at(s.slot, obj::kRunFlags) |= 0x40;
    if (s.held_on == 0 && resume() == code_address_of(xr_player_hold_for_rotation)) s.held_on = s.frame;
    if (s.turn_on == 0 && cells::b(kTurnsLeft) != 0) {
        s.turn_on = s.frame;
        s.turns_at_start = cells::b(kTurnsLeft);
        s.direction = cells::b(kTurnDirection);
        s.kind = cells::b(kTurnKind);
    }
    if (s.turn_on != 0 && s.turn_end_on == 0) {
        s.angles.push_back(cells::b(kStageAngle));
        if (cells::b(kTurnsLeft) != 0 && s.slot != 0 &&
            obj::at_w(s.slot, obj::kY) != static_cast<uint16_t>(cells::w(kPlayerY) + 0x18) && s.frame > s.turn_on)
            s.under_player = false;
    }
    if (s.turn_on != 0 && s.turn_end_on == 0 && cells::b(kSwitchCounter) != 0) s.turn_end_on = s.frame;
    if (s.held_on != 0 && s.resumed_on == 0 && resume() != code_address_of(xr_player_hold_for_rotation)) {
        s.resumed_on = s.frame;
        s.resume_at_end = resume();
    }
    step_rotation();
}

class TurnRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        ts() = TurnSeen{};
        each_frame() = look;
        video.rumble_queue = 0;
        // Heard in the pass of the frame the look counts next.
        sound_command_observer = [](int32_t c) { ts().sounds.emplace_back(ts().frame + 1, c & 0xFF); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        video.rumble_queue = 0;
        EnemyRunTest::TearDown();
    }
    // The switch at (kX, kY), the player on it (on a block, on the ground,
    // up), the range entry 0x18 of 0x20.
    static void switch_tables(uint8_t order, uint8_t counter) {
        stage_start();
        step_script(0x21, 0xC4, 0x2400, {8});
        step_script(0x21, 0xC6, 0x2410, {8});
        step_script(0x21, 0xC8, 0x2420, {8});
        rom_word(0, 0xA88E + kSwitchRange, 0x0020);
        rom_bytes(0, kSolidBoxes + 2 * kSwitchBox, {16, 8});
        cells::b(kSwitchCounter) = counter;
        cells::b(kPlayerSupports) = 1;
        cells::b(kPlayerAirborne) = 0;
        cells::b(0x044A) = 3;
        cells::b(0x14BA) = 0;
        cells::set_w(kPlayerX, kX + 5);
        cells::set_w(kPlayerSavedX, kX + 5);
        cells::set_w(kPlayerY, kY - 20);
        ts().slot = place(kTurnSwitchType, order, kX, kY);
    }
    static int first_frame_of(const std::vector<std::pair<int, int>>& v, int value) {
        for (const auto& [f, x] : v)
            if (x == value) return f;
        return 0;
    }
};

TEST_F(TurnRunTest, SwitchZeroHoldsThePlayerTurnsTheStageAndLetsThePlayerGo) {
    test_program().arm = [] { switch_tables(0, 0); };
    run_fresh(300);
    const TurnSeen& s = ts();
    // Frame 1 its start; frame 2 its first test triggers: the player held.
    EXPECT_EQ(s.held_on, 2);
    EXPECT_EQ(cells::w(kPlayerX), kX);  // set on the switch's x
    // 31 frames later the turn: one eighth, rising, kind 3, sound 0x5B and
    // vibration 0x2E in that frame.
    EXPECT_EQ(s.turn_on, 2 + 31);
    EXPECT_EQ(s.turns_at_start, 1);
    EXPECT_EQ(s.direction, 0);
    EXPECT_EQ(s.kind, 3);
    EXPECT_EQ(first_frame_of(s.sounds, 0x5B), s.turn_on);
    EXPECT_EQ(first_frame_of(s.vibrations, 0x2E), s.turn_on);
    // The stage turns an eighth (32 steps); the switch rides under the player.
    ASSERT_FALSE(s.angles.empty());
    EXPECT_EQ(s.angles.back(), 32);
    EXPECT_TRUE(s.under_player);
    // The turn's end: the counter steps on, sound 0x5C; 31 frames later the
    // player's task goes back to its state's routine.
    ASSERT_GT(s.turn_end_on, s.turn_on);
    EXPECT_EQ(cells::b(kSwitchCounter), 1);
    EXPECT_EQ(first_frame_of(s.sounds, 0x5C), s.turn_end_on);
    EXPECT_EQ(s.resumed_on, s.turn_end_on + 31);
    EXPECT_EQ(s.resume_at_end, code_address_of(xr_player_state_ground));
    EXPECT_EQ(cells::b(kSwitchHolds), 0);
    EXPECT_EQ(cells::b(kGameFlags) & 4, 0);
    // Used: it never triggers again.
    EXPECT_EQ(std::count_if(s.sounds.begin(), s.sounds.end(), [](auto p) { return p.second == 0x5B; }), 1);
}

struct TurnCase {
    uint8_t order, counter;
    uint8_t turns, direction, kind;
    int vibration;
};

class TurnTableTest : public TurnRunTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTableTest, EachOrderNumberTurnsByItsEntry) {
    static TurnCase c;
    c = GetParam();
    test_program().arm = [] { switch_tables(c.order, c.counter); };
    run_fresh(40);
    const TurnSeen& s = ts();
    EXPECT_EQ(s.turns_at_start, c.turns);
    EXPECT_EQ(s.direction, c.direction);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(first_frame_of(s.vibrations, c.vibration), s.turn_on);
}

INSTANTIATE_TEST_SUITE_P(Entries, TurnTableTest,
                         ::testing::Values(TurnCase{0, 0, 1, 0, 3, 0x2E}, TurnCase{1, 1, 3, 0, 2, 0x1E},
                                           TurnCase{2, 2, 2, 1, 3, 0x26}, TurnCase{3, 3, 1, 1, 3, 0x2E}));

struct NoTriggerCase {
    const char* what;
    uint8_t order, counter;
    uint8_t airborne, hit_points, supports;
    uint16_t player_dx;
};

class SwitchStaysTest : public TurnRunTest, public ::testing::WithParamInterface<NoTriggerCase> {};

TEST_P(SwitchStaysTest, ItDoesNotTrigger) {
    static NoTriggerCase c;
    c = GetParam();
    test_program().arm = [] {
        switch_tables(c.order, c.counter);
        cells::b(kPlayerAirborne) = c.airborne;
        cells::b(0x044A) = c.hit_points;
        cells::b(kPlayerSupports) = c.supports;
        cells::set_w(kPlayerX, kX + c.player_dx);
        cells::set_w(kPlayerSavedX, kX + c.player_dx);
    };
    run_fresh(60);
    EXPECT_EQ(ts().held_on, 0) << c.what;
    EXPECT_EQ(ts().turn_on, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchStaysTest,
                         ::testing::Values(NoTriggerCase{"not the counter's", 1, 0, 0, 3, 1, 5},
                                           NoTriggerCase{"beyond the table", 4, 4, 0, 3, 1, 5},
                                           NoTriggerCase{"in the air", 0, 0, 1, 3, 1, 5},
                                           NoTriggerCase{"down", 0, 0, 0, 0x80, 1, 5},
                                           NoTriggerCase{"on no block", 0, 0, 0, 3, 0, 5},
                                           NoTriggerCase{"out of range", 0, 0, 0, 3, 1, 0x30}));

TEST_F(TurnRunTest, ThePlayerDownWhenTheSecondWaitEndsStaysHeld) {
    test_program().arm = [] {
        switch_tables(0, 0);
        ts().each = [] {
            if (ts().turn_end_on != 0) cells::b(0x044A) = 0x80;
        };
    };
    run_fresh(200);
    EXPECT_GT(ts().turn_end_on, 0);
    EXPECT_EQ(ts().resumed_on, 0);
    EXPECT_EQ(resume(), code_address_of(xr_player_hold_for_rotation));
}

// The tile-graphics requests read right after each pass (the frame's
// interrupt carries them out and clears the cell).
void pass_and_read_requests() {
    for (;;) {
        object_tasks_run(0);
        if (cells::b(kGfxRequests) != 0) ts().requests.emplace_back(ts().frame + 1, cells::b(kGfxRequests));
        system_task_wait(1, 1);
    }
}

// The first phase at x 0x01C0: eight flashes 0x8D / 0x8A, 7 frames apart.
TEST_F(TurnRunTest, TheSceneryControllerFlashesEightTimesSevenFramesApart) {
    test_program().bodies[0] = pass_and_read_requests;
    test_program().arm = [] {
        stage_start();
        cells::set_w(kPlayerX, 0x01BF);
        ts().slot = place(kTurnSceneryType, 0, 0, 0);
        ts().each = [] {
            if (ts().frame == 5) cells::set_w(kPlayerX, 0x01C0);
        };
    };
    run_fresh(140);
    const TurnSeen& s = ts();
    ASSERT_GE(s.requests.size(), 17u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(s.requests[i].second, i % 2 == 0 ? 0x8D : 0x8A) << i;
        EXPECT_EQ(s.requests[i].first, s.requests[0].first + 7 * static_cast<int>(i)) << i;
    }
    EXPECT_EQ(s.requests[0].first, 6);
    // Then the waiting animation.
    EXPECT_EQ(s.requests[16].second, 0x8B);
    EXPECT_EQ(cells::b(kSceneryRunning), 1);
    EXPECT_EQ(cells::b(0x0327), 0x13);
}

// Phase 1 through: a turn seen to start (frame 140) and end (frame 160);
// the restore's last request 0x8D; then phase 2 waits for the angle 0x20,
// which never comes here (by design it waits for ever).
TEST_F(TurnRunTest, ASceneryPhaseWhoseAngleNeverComesWaitsForEver) {
    test_program().bodies[0] = pass_and_read_requests;
    test_program().arm = [] {
        stage_start();
        cells::set_w(kPlayerX, 0x01C0);
        cells::b(kStageAngle) = 0x10;
        ts().slot = place(kTurnSceneryType, 0, 0, 0);
        ts().each = [] {
            if (ts().frame == 140) cells::b(kTurnsLeft) = 1;
            if (ts().frame == 160) cells::b(kTurnsLeft) = 0;
            if (ts().frame == 170) cells::set_w(kPlayerX, 0x0100);
        };
    };
    run_fresh(600);
    const TurnSeen& s = ts();
    ASSERT_FALSE(s.requests.empty());
    EXPECT_EQ(s.requests.back().second, 0x8D);
    EXPECT_LT(s.requests.back().first, 250);
    EXPECT_EQ(cells::b(kSceneryRunning), 0);
    EXPECT_NE(obj::at(s.slot, obj::kState), 0);  // still waiting
}

}  // namespace
}  // namespace morevant::test
