// The object pass and the object task: both runs of slots (the stop on a
// frame that gives 0), the boarding counters, the live-count limits, the
// frame wait, and the task's frame that runs every slot and the shots.
#include <gtest/gtest.h>

#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/objects/shots_fixture.h"
#include "games/mira2/tests/task_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_object_log;

using Mira2ObjectPass = mira2_test::ShotsTest;

// Turns a slot's address into a name such as A3 or B39. An address outside pool_a is taken to lie
// in pool_b_run, so call it only for slots of these two runs.
std::string where(const GameObject& o) {
    const ObjectArea& a = game_state.objects;
    if (&o >= a.pool_a && &o < a.pool_a + kPoolASlots) return "A" + std::to_string(&o - a.pool_a);
    return "B" + std::to_string(&o - a.pool_b_run);
}
int note(GameObject& o) {
    g_object_log.push_back(where(o));
    return 1;
}
// Gives 0, but that alone does not end a pass: the entry must also be marked true in the handler
// table and the stage must be 6.
int note_and_stop(GameObject& o) {
    g_object_log.push_back(where(o) + " stops");
    return 0;
}
void shot_note(PlayerShot&) { g_object_log.push_back("shot"); }

// The values are indexes into handlers below, so both lists must keep the same order.
enum : uint32_t { kNote, kStop };
const HandlerEntry handlers[] = {{note, false}, {note_and_stop, true}};
// The count must match the length of handlers. The other four tables are empty, so these tests may
// only use objects that need nothing but a handler.
const ObjectRoutines routines = {handlers, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
const ShotHandler shot_handlers[] = {shot_note};
const ShotRoutines shot_tables = {shot_handlers, 1, nullptr, 0};

// Sets only what a run needs to call the active handler; the other fields of the slot keep what
// they held.
void used(GameObject& o, uint32_t handler) {
    o.head.state = kObjActive;
    o.handler_active = handler;
}

class Mira2ObjectPassRuns : public mira2_test::ShotsTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines after it fill in state and tables
        // that it prepares.
        ShotsTest::SetUp();
        use(routines);
        use_shots(shot_tables);
        ObjectArea& a = game_state.objects;
        // The used slots include the first and last of both runs, so a walk that starts late or
        // ends early changes the log. A3 sits between two used slots of its run, which makes a
        // stop visible: A39 is then missing.
        used(a.pool_a[0], kNote);
        used(a.pool_a[3], kStop);
        used(a.pool_a[39], kNote);
        used(a.pool_b_run[0], kNote);
        used(a.pool_b_run[39], kNote);
        game_state.shots.records[7].state = kShotLive;
        game_state.shots.records[7].handler_active = 0;
        game_state.flow.stage_number = 6;  // where a handler may end the pass
    }
};

TEST_F(Mira2ObjectPassRuns, AFrameThatGivesZeroEndsThePassAndGivesTheStageEnd) {
    // A0 gives 1 and the walk goes on. A3 gives 0 on stage 6, so A39 and the whole B run are
    // skipped and the step that follows is stage_clear.
    const ChainStep next = object_pass();
    EXPECT_EQ(g_object_log, (std::vector<std::string>{"A0", "A3 stops"}));
    EXPECT_EQ(next.next, stage_clear);
    EXPECT_EQ(game_state.objects.sprite_builds, 0);  // nothing more this frame
}

TEST_F(Mira2ObjectPassRuns, WithoutAStopBothRunsAreWalkedAndTheFrameEndsInTheWorldsFirstPhase) {
    game_state.flow.stage_number = 2;  // the result is not the stage's end
    const ChainStep next = object_pass();
    // A3 still runs and still gives 0, but on stage 2 that result is dropped, so the three slots
    // after it run too.
    EXPECT_EQ(g_object_log, (std::vector<std::string>{"A0", "A3 stops", "A39", "B0", "B39"}));
    EXPECT_EQ(next.next, world_frame_begin);
    EXPECT_EQ(game_state.objects.sprite_builds, 1);
    EXPECT_EQ(game_state.wait_flag, kGameTrue);
}

TEST_F(Mira2ObjectPassRuns, TheObjectTaskRunsTheShotsAndEverySlotWithoutStopping) {
    game_state.flow.chain_stop = 136;  // a cut scene: the chain ends after the players' phase
    object_task_frame();
    // The stage is still 6 from SetUp and A3 gives 0 as before, yet A39, B0 and B39 follow: the
    // task ignores the result that ends object_pass. The shot comes before the objects.
    EXPECT_EQ(g_object_log, (std::vector<std::string>{"shot", "A0", "A3 stops", "A39", "B0", "B39"}));
    EXPECT_EQ(game_state.objects.sprite_builds, 1);
}

TEST_F(Mira2ObjectPass, BoardingContactCountsUpAndABreakStartsItAgain) {
    // The three players cover the three outcomes: touching with a running count goes from 19 to
    // 20, not touching drops 7 to 0, and a first touch goes from 0 to 1. The touch mark is used up
    // by the pass, so it has to be set again for each frame of contact.
    PlayerState* p = game_state.players;
    p[0].board_touch = kPlayerBoardTouch;
    p[0].board_count = 19;
    p[1].board_count = 7;
    p[2].board_touch = kPlayerBoardTouch;
    object_pass();
    EXPECT_EQ(p[0].board_count, 20);
    EXPECT_EQ(p[1].board_count, 0);
    EXPECT_EQ(p[2].board_count, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i].board_touch, 0) << i;
}

TEST_F(Mira2ObjectPass, TheLimitsAreTheBasesPlusTheEntryOfThePlayersInTheGame) {
    game_state.player_words.class_a_base = 5;
    game_state.player_words.class_b_base = 4;
    game_state.player_words.enemy_base = 3;
    struct Case {
        uint8_t players;
        int a, b, enemies;
    };
    // With bases 5, 4 and 3, two players add 3, 3 and 1, and three players add 5, 4 and 2. One
    // player adds nothing, and 0 gives the same as 1. A count of 9 gives the same as 3, so a
    // player count past the table must not read beyond its last entry.
    const Case cases[] = {{1, 5, 4, 3}, {2, 8, 7, 4}, {3, 10, 8, 5}, {0, 5, 4, 3}, {9, 10, 8, 5}};
    for (const Case& c : cases) {
        game_state.flow.players_in_game = c.players;
        object_pass();
        EXPECT_EQ(game_state.objects.bullet_limit_a, c.a) << int{c.players};
        EXPECT_EQ(game_state.objects.bullet_limit_b, c.b) << int{c.players};
        EXPECT_EQ(game_state.objects.enemy_limit, c.enemies) << int{c.players};
    }
}

// Logs through mira2_test::note, whose entries carry the frame, as in A2@0; the plain g_object_log
// could not show in which frame a slot ran.
int note_in_task(GameObject& o) {
    mira2_test::note(where(o));
    return 0;  // the task's runs do not stop
}
void shot_note_in_task(PlayerShot&) { mira2_test::note("shot"); }
const HandlerEntry task_handlers[] = {{note_in_task, true}};
const ObjectRoutines task_routines = {task_handlers, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
const ShotHandler task_shot_handlers[] = {shot_note_in_task};
const ShotRoutines task_shot_tables = {task_shot_handlers, 1, nullptr, 0};

TEST_F(Mira2ObjectPass, TheObjectTaskStepsTheShotsAndEveryObjectOnceAFrameInItsSlot) {
    use(task_routines);
    use_shots(task_shot_tables);
    // Starts at a value that a count of builds cannot have, so the last check fails if the
    // callback that reads it does not run.
    int builds = -1;
    mira2_test::run_cycle(
        3,
        [] {
            game_state.flow.chain_stop = kGameTrue;
            game_state.flow.stage_number = 6;
            // A record far from the first one shows that the walk over the shots does not end
            // early.
            game_state.shots.records[40].state = kShotLive;
            // Handler 0 is the only entry of task_handlers. It is marked as able to end a pass and
            // the stage is 6, so its 0 would cut the run after A2 if the task heeded it.
            used(game_state.objects.pool_a[2], 0);
            used(game_state.objects.pool_a[5], 0);
            used(game_state.objects.pool_b_run[30], 0);
            task_create(1, object_task);
        },
        [&] { builds = game_state.objects.sprite_builds; });
    // The clock ends the cycle at the start of frame 3: three frames of the task.
    const std::vector<std::string> want = {"shot@0", "A2@0", "A5@0", "B30@0", "shot@1", "A2@1",
                                           "A5@1",   "B30@1", "shot@2", "A2@2", "A5@2", "B30@2"};
    EXPECT_EQ(mira2_test::g_log, want);
    EXPECT_EQ(builds, 3);
    // This log is not g_object_log; it is emptied here so that its entries do not reach a later
    // test.
    mira2_test::g_log.clear();
}

}  // namespace
