// The stage-event walker: records run once the trigger (scroll x + 4) has
// reached them, an event that is not done holds every later one, the
// stage-end event's 0 ends the stage, the cursor events take their
// extension, stage 4 follows plane B.
#include <gtest/gtest.h>

#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_world_log;
using mira2_test::world_note;
using mira2_test::WorldTest;

using Mira2EventWalk = WorldTest;

int g_holds = 0;  // frames the holding event answers "not yet"

int note_event(const uint8_t* r) {
    world_note("event " + std::to_string(list_u16(r)) + " tag " + std::to_string(game_state.objects.spawn_tag));
    // Leaves a wrong tag behind, so a "tag 0" from the next event shows that the walker clears it
    // before each event, not once per call.
    game_state.objects.spawn_tag = 99;
    return 1;
}
int hold_event(const uint8_t* r) {
    world_note("hold " + std::to_string(list_u16(r)));
    // The count drops after the comparison: with g_holds 2 the answers are 0, 0, 1, and 1 from
    // then on.
    return g_holds-- > 0 ? 0 : 1;
}
// Moves the scroll on by 100 pixels when it runs.
int scroll_event(const uint8_t* r) {
    world_note("scroll " + std::to_string(list_u16(r)));
    game_state.world.plane_a.x += 100 << 16;
    return 1;
}

// The values index the routine tables below, so their order must match; kEnd has a routine only in
// the stage-end test's own table.
enum : uint32_t { kNote, kHold, kScroll, kVelocity, kEnd };
const EventRoutine events[] = {note_event, hold_event, scroll_event, ev_scroll_velocity, nullptr};
// The count of 4 leaves out the null entry at kEnd.
const ObjectRoutines routines = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, events, 4};

struct Ev {
    uint16_t trigger;
    uint32_t id;
    std::vector<int16_t> words = {};
};

// Builds a list in the walker's byte format and puts it in use. The list points into bytes, so the
// object has to outlive the calls that walk it.
struct Events {
    std::vector<uint8_t> bytes;
    EventList list;
    explicit Events(const std::vector<Ev>& records) {
        for (const Ev& e : records) {
            // Six bytes, lowest first: the trigger in two, the id in four. {104, kScroll} becomes
            // 68 00 02 00 00 00.
            const uint8_t b[6] = {uint8_t(e.trigger), uint8_t(e.trigger >> 8), uint8_t(e.id), uint8_t(e.id >> 8),
                                  uint8_t(e.id >> 16), uint8_t(e.id >> 24)};
            bytes.insert(bytes.end(), b, b + 6);
            // Extension words follow their record directly, low byte first: -300 is 0xFED4 and is
            // stored as D4 FE.
            for (int16_t w : e.words) {
                bytes.push_back(uint8_t(w));
                bytes.push_back(uint8_t(uint16_t(w) >> 8));
            }
        }
        const uint8_t end[6] = {0xFF, 0xFF};
        bytes.insert(bytes.end(), end, end + 6);
        // Taken only after the last insert, because a growing vector may move its bytes.
        list = {bytes.data(), static_cast<uint32_t>(bytes.size())};
        stage_lists_use(nullptr, &list);
    }
};

TEST_F(Mira2EventWalk, RecordsRunOnceTheScrollPlusFourReachesThemEachWithTag0) {
    use(routines);
    Events l({{10, kNote}, {14, kNote}, {15, kNote}});
    game_state.objects.spawn_tag = 7;
    // 9 + 4 = 13 reaches the record at 10 but not the one at 14.
    scroll_a(9);
    EXPECT_EQ(stage_events_run(), 1);
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"event 10 tag 0"}));
    scroll_a(10);  // trigger 14
    EXPECT_EQ(stage_events_run(), 1);
    scroll_a(11);
    EXPECT_EQ(stage_events_run(), 1);
    scroll_a(3000);  // only the end mark is left: nothing more
    EXPECT_EQ(stage_events_run(), 1);
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"event 10 tag 0", "event 14 tag 0", "event 15 tag 0"}));
    // Three records of 6 bytes: the cursor rests on the end mark and does not step over it.
    EXPECT_EQ(game_state.stage.event_cursor, 18u);
}

TEST_F(Mira2EventWalk, AnEventThatIsNotDoneHoldsEveryLaterEvent) {
    use(routines);
    Events l({{0, kNote}, {0, kHold}, {0, kNote}, {1, kNote}});
    g_holds = 2;
    scroll_a(100);
    // Frame 0 runs the first note and the hold, frame 1 the hold alone, frame 2 the hold, now
    // done, and both later notes. The walk returns 1 throughout, so a held event does not end the
    // stage.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(stage_events_run(), 1);
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"event 0 tag 0", "hold 0", "hold 0", "hold 0", "event 0 tag 0",
                                                     "event 1 tag 0"}));
}

TEST_F(Mira2EventWalk, TheTriggerFollowsTheScrollAsTheEventsMoveIt) {
    use(routines);
    Events l({{0, kScroll}, {104, kNote}, {105, kNote}});
    // The trigger starts at 4; the scroll event raises it to 104 within the same call, so the
    // record at 104 runs at once and the one at 105 waits.
    scroll_a(0);
    stage_events_run();
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"scroll 0", "event 104 tag 0"}));
}

TEST_F(Mira2EventWalk, TheStageEndEventsZeroEndsTheStageAndKeepsTheCursor) {
    const EventRoutine with_end[] = {note_event, hold_event, scroll_event, ev_scroll_velocity,
                                     mira2_test::test_outside.stage_end};
    const ObjectRoutines r = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, with_end, 5};
    use(r);
    Events l({{0, kNote}, {0, kEnd}, {0, kNote}});
    scroll_a(0);
    EXPECT_EQ(stage_events_run(), 0);
    // The cursor still stands on the end record, so a second call runs that event again and never
    // gets to the note behind it.
    EXPECT_EQ(stage_events_run(), 0);
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"event 0 tag 0", "stage end", "stage end"}));
    EXPECT_EQ(game_state.stage.event_cursor, 6u);
}

TEST_F(Mira2EventWalk, AVelocityEventConsumesExactlyTwoWordsAndTheNextRecordFollowsThem) {
    use(routines);
    Events l({{0, kVelocity, {-300, 128}}, {0, kNote}, {50, kNote}});
    scroll_a(0);
    stage_events_run();
    EXPECT_EQ(game_state.world.scroll_vel_x, -300);
    EXPECT_EQ(game_state.world.scroll_vel_y, 128);
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"event 0 tag 0"}));
    // 6 bytes of record, 4 of extension and 6 of the next record make 16; the record at 50 is
    // beyond the trigger of 4 and waits.
    EXPECT_EQ(game_state.stage.event_cursor, 16u);
}

TEST_F(Mira2EventWalk, OnStage4TheEventsFollowPlaneB) {
    use(routines);
    Events l({{200, kNote}});
    scroll_a(500);
    // 195 + 4 = 199 is one short of 200, while plane A at 500 would have run the record already.
    game_state.world.plane_b.x = fixed(195);
    game_state.flow.stage_number = 4;
    stage_events_run();
    EXPECT_TRUE(g_world_log.empty());
    game_state.world.plane_b.x = fixed(196);
    stage_events_run();
    EXPECT_EQ(g_world_log.size(), 1u);
    // Any other stage follows plane A.
    Events m({{200, kNote}});
    game_state.flow.stage_number = 3;
    // Plane B still stands at 196, which would run the record, so the unchanged log shows that
    // plane A is the one read.
    scroll_a(195);
    stage_events_run();
    EXPECT_EQ(g_world_log.size(), 1u);
    scroll_a(196);
    stage_events_run();
    EXPECT_EQ(g_world_log.size(), 2u);
}

TEST_F(Mira2EventWalk, AListCutShortEndsTheWalkWithoutReadingPastIt) {
    use(routines);
    // A velocity record whose words are missing, then nothing: the cursor
    // event finds no extension and leaves the velocity; the walk stops at the
    // list's end.
    const uint8_t bytes[] = {0, 0, kVelocity, 0, 0, 0};
    const EventList cut = {bytes, sizeof bytes};
    stage_lists_use(nullptr, &cut);
    game_state.world.scroll_vel_x = 5;
    EXPECT_EQ(stage_events_run(), 1);
    EXPECT_EQ(game_state.world.scroll_vel_x, 5);
    // The cursor passes the six bytes of the record alone and so stands exactly at the list's
    // size, where the next call finds nothing to run.
    EXPECT_EQ(game_state.stage.event_cursor, 6u);
    EXPECT_EQ(stage_events_run(), 1);
    // Having no list at all also counts as nothing to do: the walk returns 1 and the stage goes
    // on.
    stage_lists_use(nullptr, nullptr);
    EXPECT_EQ(stage_events_run(), 1);
}

}  // namespace
