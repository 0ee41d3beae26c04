// The player shots' engine: step lists (frames, kept velocities, jumps,
// calls, the end, damaged lists), the countdown, the move with its removal
// at the edges and the draw-list entry, the handlers by state, and the shot
// pass's order and result.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/tests/objects/shots_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::g_object_log;
using mira2_test::pixels;

int record_of(const PlayerShot& s) { return static_cast<int>(&s - game_state.shots.records); }

void note_active(PlayerShot& s) { g_object_log.push_back("active " + std::to_string(record_of(s))); }
void note_other(PlayerShot& s) { g_object_log.push_back("other " + std::to_string(record_of(s))); }
void note_call(PlayerShot& s, ScriptPos pos) {
    g_object_log.push_back("call " + std::to_string(record_of(s)) + " at " + std::to_string(pos & 0xFFFF));
}
void call_goes_on(PlayerShot& s, ScriptPos pos) {
    s.damage = 77;
    shot_script_exec(s, pos + kScriptCommandBytes);
}
void anim(PlayerShot& s) { shot_anim_step(s); }

enum : uint32_t { kNoteActive, kNoteOther, kAnim };
enum : uint32_t { kCallNote, kCallGoesOn };
const ShotHandler handlers[] = {note_active, note_other, anim};
const ShotCall calls[] = {note_call, call_goes_on};
const ShotRoutines shot_tables = {handlers, 3, calls, 2};

constexpr uint32_t cpos(uint32_t offset) { return script_pos(0, offset); }

// Block 0: the lists of the cases, at the byte offsets noted.
const int16_t words[] = {
    // 0: a jump to the frame at 6
    MIRA2_SCRIPT_GOTO(cpos(6)),
    // 6: a frame of 3 with velocity (256, -512)
    3, 40, 0x0000, 256, -512,
    // 16: a frame of 2 that keeps the velocity, then a call of the noting routine
    2, 41, 0x0100, 255, 0x7777, MIRA2_SCRIPT_CALL(kCallNote),
    // 32: two jumps to each other
    MIRA2_SCRIPT_GOTO(cpos(38)), MIRA2_SCRIPT_GOTO(cpos(32)),
    // 44: a call that goes on, then the end
    MIRA2_SCRIPT_CALL(kCallGoesOn), -2,
    // 52: a call of an id outside the table
    MIRA2_SCRIPT_CALL(9),
    // 58: a frame that keeps the velocity, its record cut by the block's end after word 3
    5, 42, 0, 255,
};
const ScriptBlock blocks[] = {{words, sizeof words / 2}};
const ObjectRoutines routines = {nullptr, 0, nullptr, 0, blocks, 1, nullptr, 0, nullptr, 0};

class Mira2ShotEngine : public mira2_test::ShotsTest {
protected:
    void SetUp() override {
        ShotsTest::SetUp();
        use(routines);
        use_shots(shot_tables);
    }
    PlayerShot& live(int record, int x = 100, int y = 100, uint8_t layer = 2) {
        PlayerShot& s = game_state.shots.records[record];
        s.state = kShotLive;
        s.x = fixed(x);
        s.y = fixed(y);
        s.layer = layer;
        s.handler_active = kAnim;
        s.handler_other = kAnim;
        return s;
    }
    static int drawn(int layer) { return game_state.objects.draw_counts[layer]; }
};

TEST_F(Mira2ShotEngine, AJumpToAFrameRunsBothInOneCallAndTheFrameMovesAndDrawsTheRecord) {
    PlayerShot& s = live(0);
    shot_script_exec(s, cpos(0));
    EXPECT_EQ(s.countdown, 3);
    EXPECT_EQ(s.sprite, 40);
    EXPECT_EQ(s.vx, 256);
    EXPECT_EQ(s.vy, -512);
    EXPECT_EQ(s.step, cpos(16));
    EXPECT_EQ(s.x, fixed(101));
    EXPECT_EQ(s.y, fixed(98));
    ASSERT_EQ(drawn(2), 1);
    EXPECT_EQ(game_state.objects.draw_lists[2][0], &shot_as_object(s));
    EXPECT_EQ(game_state.objects.draw_cost, 1);
}

TEST_F(Mira2ShotEngine, TheCountdownRunsOutBeforeTheNextRecordIsRead) {
    PlayerShot& s = live(0);
    shot_script_exec(s, cpos(6));
    shot_anim_step(s);  // 2 left
    shot_anim_step(s);  // 1 left
    EXPECT_EQ(s.sprite, 40);
    EXPECT_EQ(s.x, fixed(103));
    shot_anim_step(s);  // 0: the frame at 16, which keeps the velocity
    EXPECT_EQ(s.sprite, 41);
    EXPECT_EQ(s.frame_attr, 0x0100);
    EXPECT_EQ(s.vx, 256);
    EXPECT_EQ(s.vy, -512);
    EXPECT_EQ(s.step, cpos(26));
    EXPECT_EQ(s.x, fixed(104));
    shot_anim_step(s);
    EXPECT_TRUE(g_object_log.empty());
    shot_anim_step(s);  // the call gets the record and its own position
    EXPECT_EQ(g_object_log, std::vector<std::string>{"call 0 at 26"});
}

TEST_F(Mira2ShotEngine, AKeptVelocityFrameReadsNoFifthWord) {
    PlayerShot& s = live(0);
    s.vx = 9;
    s.vy = -9;
    shot_script_exec(s, cpos(58));
    EXPECT_EQ(s.state, kShotLive);
    EXPECT_EQ(s.countdown, 5);
    EXPECT_EQ(s.sprite, 42);
    EXPECT_EQ(s.vx, 9);
    EXPECT_EQ(s.vy, -9);
    EXPECT_EQ(s.step, cpos(68));
}

TEST_F(Mira2ShotEngine, EndsAndDamagedListsFreeTheRecord) {
    struct Case {
        const char* what;
        ScriptPos pos;
    };
    const Case cases[] = {
        {"a call that goes on to the end", cpos(44)},
        {"a call id outside the table", cpos(52)},
        {"a cycle of jumps without a frame", cpos(32)},
        {"a position past the block", cpos(200)},
        {"an odd offset", cpos(7)},
        {"a block outside the table", script_pos(3, 0)},
    };
    for (const Case& c : cases) {
        PlayerShot& s = live(0);
        shot_script_exec(s, c.pos);
        EXPECT_EQ(s.state, kShotFree) << c.what;
    }
    EXPECT_EQ(game_state.shots.records[0].damage, 77);  // the first call ran before the end
    EXPECT_EQ(drawn(2), 0);
}

TEST_F(Mira2ShotEngine, TheRecordStaysOnScreenWithinItsSizeAndIsFreedOutside) {
    // Mode 0: a 16 x 16 frame stays while -8 <= x < 392 and -8 <= y < 264;
    // height class 15 gives no height: 0 <= y < 256. x and y are after the move.
    struct Case {
        uint16_t attr;
        int x, y;
        bool stays;
    };
    const Case cases[] = {
        {0x0000, -8, 100, true},   {0x0000, -9, 100, false},  {0x0000, 391, 100, true},
        {0x0000, 392, 100, false}, {0x0000, 100, -8, true},   {0x0000, 100, -9, false},
        {0x0000, 100, 263, true},  {0x0000, 100, 264, false}, {0x0100, -16, 100, true},
        {0x0100, -17, 100, false}, {0xF000, 100, 0, true},    {0xF000, 100, -1, false},
        {0xF000, 100, 255, true},  {0xF000, 100, 256, false},
    };
    for (const Case& c : cases) {
        PlayerShot& s = live(1, c.x, c.y);
        s.frame_attr = c.attr;
        s.vx = s.vy = 0;
        game_state.objects.draw_counts[2] = 0;
        shot_move_cull(s);
        EXPECT_EQ(s.state, c.stays ? kShotLive : kShotFree) << c.attr << " at " << c.x << ", " << c.y;
        EXPECT_EQ(drawn(2), c.stays ? 1 : 0) << c.attr << " at " << c.x << ", " << c.y;
    }
}

TEST_F(Mira2ShotEngine, ARecordFixedToTheScreenIsDrawnOnlyNearItAndNeverFreed) {
    struct Case {
        int x;
        bool drawn;
    };
    const Case cases[] = {{-65, false}, {-64, true}, {447, true}, {448, false}, {100, true}};
    for (const Case& c : cases) {
        PlayerShot& s = live(1, c.x, 1000);  // far below: a mode-0 record would go
        s.mode = kShotScreenFixed;
        game_state.objects.draw_counts[2] = 0;
        shot_move_cull(s);
        EXPECT_EQ(s.state, kShotLive) << c.x;
        EXPECT_EQ(drawn(2), c.drawn ? 1 : 0) << c.x;
    }
}

TEST_F(Mira2ShotEngine, AHiddenLayerIsMovedAndCulledButNeverDrawn) {
    PlayerShot& s = live(2, 100, 100, 0x80);
    s.vx = 512;
    shot_move_cull(s);
    EXPECT_EQ(s.x, fixed(102));
    EXPECT_EQ(s.state, kShotLive);
    for (int l = 0; l < 6; ++l) EXPECT_EQ(drawn(l), 0);
    PlayerShot& gone = live(3, 400, 100, 0x80);
    shot_move_cull(gone);
    EXPECT_EQ(gone.state, kShotFree);
}

TEST_F(Mira2ShotEngine, TheShotPassRunsEachLiveRecordByItsStateAndGivesTheObjectPass) {
    PlayerShot& a = live(5);
    a.handler_active = kNoteActive;
    PlayerShot& b = live(62);
    b.state = kShotSpent;
    b.handler_other = kNoteOther;
    PlayerShot& c = live(0);
    c.state = 7;
    c.handler_other = kNoteOther;
    ChainStep next = shot_run_all();
    EXPECT_EQ(g_object_log, (std::vector<std::string>{"other 0", "active 5", "other 62"}));
    EXPECT_EQ(next.next, object_pass);
    game_state.flow.chain_stop = kGameTrue;
    g_object_log.clear();
    next = shot_run_all();
    EXPECT_EQ(g_object_log.size(), 3u);
    EXPECT_EQ(next.next, nullptr);
}

TEST_F(Mira2ShotEngine, AHandlerIdOutsideTheTablesFreesTheRecord) {
    PlayerShot& s = live(4);
    s.handler_active = 3;
    shot_run(s);
    EXPECT_EQ(s.state, kShotFree);
    PlayerShot& t = live(4);
    t.state = kShotSpent;
    t.handler_other = routine_id(kSegmentWorld, 0);
    shot_run(t);
    EXPECT_EQ(t.state, kShotFree);
}

}  // namespace
