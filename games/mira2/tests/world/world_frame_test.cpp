// The frame's first phase: the hold and the pause, the random word, the draw
// lists, the velocities the switches clear, the limits, the streams, the
// events (their end ending the frame) and the scan, the players' phase next.
#include <gtest/gtest.h>

#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/world/world_fixture.h"
#include "games/mira2/tests/support/world_outside_use.h"

namespace {

using namespace mira2;
using mira2_test::g_world_log;
using mira2_test::world_note;
using mira2_test::WorldTest;

using Mira2WorldFrame = WorldTest;

void note_spawn(const uint8_t* r) { world_note("spawn " + std::to_string(list_u16(r))); }
int note_event(const uint8_t* r) {
    world_note("event " + std::to_string(list_u16(r)));
    return 1;
}
// Spawner 1 (the writer leaves records of id 0 out); event 1 the stage end.
const SpawnRoutine spawners[] = {nullptr, note_spawn};
const EventRoutine events[] = {note_event, mira2_test::test_outside.stage_end};
const ObjectRoutines routines = {nullptr, 0, nullptr, 0, nullptr, 0, spawners, 2, events, 2};

// One record at x 40 and the event records given, through the check.
struct Lists {
    StageLists l;
    explicit Lists(std::vector<mira2::writer::EventEntry> ev) {
        mira2::writer::StageContent c;
        c.spawns = {{40, 100, 1, 0x80, routine_id(0, 1)}};
        c.events = std::move(ev);
        const auto f = mira2::writer::stage_lists_file(c);
        EXPECT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), l), nullptr);
        stage_lists_use(&l.spawns, &l.events);
    }
};

TEST_F(Mira2WorldFrame, TheFrameStartsInOrderAndHandsOverToThePlayers) {
    use(routines);
    Lists lists({{0, routine_id(0, 0), {}}});
    WorldWords& w = game_state.world;
    game_state.random = 1000;
    for (int i = 0; i < kDrawLists; ++i) game_state.objects.draw_counts[i] = static_cast<uint8_t>(10 + i);
    w.scroll_vel_x = 300;
    w.scroll_vel_y = -20;
    w.bg_vel_x = 5;
    w.bg_vel_y = 6;
    w.scroll_limits_base = kScrollNoDown;
    w.scroll_limits = 0xF0;
    scroll_a(0, 0);
    const PhaseRoutine next = world_frame_begin();
    EXPECT_EQ(next, PhaseRoutine(mira2_test::test_players_phase));
    // rand_next once: 1000 + (1000 rotated left by 2) + 14163.
    EXPECT_EQ(game_state.random, static_cast<uint16_t>(1000 + 4000 + 14163));
    for (int i = 0; i < kDrawLists; ++i) EXPECT_EQ(game_state.objects.draw_counts[i], 0);
    // Scroll not enabled: plane A's velocity cleared; no background hold: B's kept.
    EXPECT_EQ(w.scroll_vel_x, 0);
    EXPECT_EQ(w.scroll_vel_y, 0);
    EXPECT_EQ(w.bg_vel_x, 5);
    EXPECT_EQ(w.scroll_limits, kScrollNoDown | kScrollNoLeft);
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"stream a", "stream b", "event 0", "spawn 40"}));
    EXPECT_EQ(mira2_test::g_pause_calls, 1);
}

TEST_F(Mira2WorldFrame, TheSwitchesKeepOrClearTheVelocities) {
    use(routines);
    Lists lists({});
    WorldWords& w = game_state.world;
    w.scroll_enabled = kGameTrue;
    w.bg_scroll_hold = kGameTrue;
    w.scroll_vel_x = 300;
    w.bg_vel_x = 5;
    w.bg_vel_y = 6;
    world_frame_begin();
    EXPECT_EQ(w.scroll_vel_x, 300);
    EXPECT_EQ(w.bg_vel_x, 0);
    EXPECT_EQ(w.bg_vel_y, 0);
}

TEST_F(Mira2WorldFrame, TheStagesEndEndsTheFrameBeforeTheScan) {
    use(routines);
    Lists lists({{0, routine_id(0, 1), {}}});
    EXPECT_FALSE(world_frame_begin());
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"stream a", "stream b", "stage end"}));
}

// While the world is held the frame waits and asks the pause again until the
// hold ends (here the third ask ends it).
int g_asks = 0;
TEST_F(Mira2WorldFrame, TheHoldWaitsFrameByFrameUntilItEnds) {
    use(routines);
    Lists lists({});
    mira2::WorldOutside held = mira2_test::test_outside;
    held.pause_open = [] {
        world_note("pause");
        if (++g_asks == 3) game_state.world.world_hold = 0;
        return g_asks == 1 ? 1 : 0;
    };
    g_asks = 0;
    world_outside_use(&held);
    game_state.world.world_hold = 1;
    world_frame_begin();
    world_outside_use(&mira2_test::test_outside);
    // Asked open once (a frame's wait), then closed: the hold still on, the
    // next frame's ask ends it.
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"pause", "pause", "pause", "stream a", "stream b", "spawn 40"}));
}

}  // namespace
