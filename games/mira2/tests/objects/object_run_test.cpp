// obj_init from a descriptor, obj_run's timers and handlers (the stage-6
// pass-ending result, unknown handler ids), and a run of slots as the object
// passes walk them.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::g_object_log;
using mira2_test::ObjectsTest;

using Mira2ObjectRun = ObjectsTest;

// Valid only for objects that lie in pool_a, since the index is a pointer difference from its
// start.
int slot_of(const GameObject& o) { return static_cast<int>(&o - game_state.objects.pool_a); }

int note_active(GameObject& o) {
    // The countdown is read while the handler runs, which lets the run test tell whether a slot is
    // counted before or after its handler.
    g_object_log.push_back("active " + std::to_string(slot_of(o)) + " countdown " +
                           std::to_string(game_state.objects.pass_countdown));
    return 1;
}
int note_other(GameObject& o) {
    g_object_log.push_back("other " + std::to_string(slot_of(o)));
    return 1;
}
int stop_here(GameObject& o) {
    g_object_log.push_back("stop " + std::to_string(slot_of(o)));
    return 0;
}

// Starts at 1 because entry 0 of the table is anim_step_handler. kStopEnding is 3 and kStopPlain
// is 4; both run stop_here and differ only in the mark that lets the result through.
enum : uint32_t { kNoteActive = 1, kNoteOther, kStopEnding, kStopPlain };
const HandlerEntry handlers[] = {
    anim_step_handler, {note_active, false}, {note_other, false}, {stop_here, true}, {stop_here, false},
    {nullptr, false},  // an empty entry
};
// The count of 6 takes in the empty entry, so id 5 is inside the table but has no routine, while 6
// is the first id past it. The fixture's use() keeps a pointer to this object, so it must outlive
// the test that installs it.
const ObjectRoutines routines = {handlers, 6, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

TEST_F(Mira2ObjectRun, InitCopiesTheDescriptorAndKeepsTheRestOfTheSlot) {
    GameObject o;
    // Fills every byte with a known pattern, so a field that obj_init leaves alone still reads
    // 0x5A or 0x5A5A afterwards.
    std::memset(&o, 0x5A, sizeof o);
    // The values are given by position and nearly all differ, so two fields swapped in the
    // descriptor or in the copy would show up below.
    const ObjectDescriptor d = {128, 1, 3, 4, 5, 12, 7, 99, 1000, 11, 12, 13, 14, 15, 16, 0x81, 2, 21, 22,
                                script_pos(3, 40)};
    game_state.objects.spawn_tag = 0;
    // The low 16 bits are the fraction. 0x00641234 becomes 0x00640000, which is 100. For y,
    // 0xFFEC8000 is -19.5 and becomes 0xFFEC0000, which is -20: dropping the fraction rounds down,
    // not toward zero.
    o.head.x = fixed(100) | 0x1234;
    o.head.y = fixed(-20) | 0x8000;
    obj_init(o, d, -300);
    EXPECT_EQ(o.head.state, 128);
    EXPECT_EQ(o.anim_timer, 1);
    EXPECT_EQ(o.attack, 3);
    EXPECT_EQ(o.layer, 4);
    EXPECT_EQ(o.score_kind, 5);
    EXPECT_EQ(o.speed_class, 12);
    EXPECT_EQ(o.is_item, 7);
    EXPECT_EQ(o.hp, 1000);
    EXPECT_EQ(o.touch_w, 11);
    // One descriptor width, 11, fills both the touch and the block box, and the height 12 does the
    // same.
    EXPECT_EQ(o.block_w, 11);
    EXPECT_EQ(o.touch_h, 12);
    EXPECT_EQ(o.block_h, 12);
    EXPECT_EQ(o.touch_dx, 13);
    EXPECT_EQ(o.touch_dy, 14);
    EXPECT_EQ(o.shot_w, 15);
    EXPECT_EQ(o.shot_h, 16);
    EXPECT_EQ(o.flags, 0x81);
    EXPECT_EQ(o.class_b, 2);
    EXPECT_EQ(o.handler_active, 21u);
    EXPECT_EQ(o.handler_other, 22u);
    EXPECT_EQ(o.script, script_pos(3, 40));
    EXPECT_EQ(o.head.param, -300);
    // The whole pixels stay, the fractions go.
    EXPECT_EQ(o.head.x, fixed(100));
    EXPECT_EQ(o.head.y, fixed(-20));
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.vy, 0);
    EXPECT_EQ(o.hit_timer, 0);
    EXPECT_EQ(o.flash_timer, 0);
    // The value 0x88 is neither in the descriptor nor in the fill pattern, so obj_init sets it by
    // itself.
    EXPECT_EQ(o.flag39, 0x88);
    EXPECT_EQ(o.spawn_tag, 0);
    // Untouched: the frame, the probe, the direction, the family's bytes.
    EXPECT_EQ(o.frame_attr, 0x5A5A);
    EXPECT_EQ(o.sprite, 0x5A5A);
    EXPECT_EQ(o.probe_dx, 0x5A5A);
    EXPECT_EQ(o.direction, 0x5A);
    EXPECT_EQ(o.killer, 0x5A);
    EXPECT_EQ(o.work[0], 0x5A);
    EXPECT_EQ(o.area[47], 0x5A);
}

TEST_F(Mira2ObjectRun, TheSpawnTagMarksItsRecordAliveButForCountedBullets) {
    struct Case {
        uint8_t tag, flags;
        bool alive;
    };
    // Tag 0 stands for no record, so entry 0 must stay as it was. A counted bullet keeps its tag
    // in the object but leaves the record unmarked; an uncounted bullet does mark it.
    const Case cases[] = {{5, 0, true}, {5, kObjCountedEnemy, true}, {5, kObjCountedBullet, false},
                          {255, kObjUncountedBullet, true}, {0, 0, false}};
    for (const Case& c : cases) {
        ObjectArea& a = game_state.objects;
        // Starting from 0x01 instead of 0 shows that marking adds the bit 0x80 and keeps the
        // others: the marked entry reads 0x81. The first byte of an entry is not touched.
        for (auto& entry : a.spawn_table) entry[0] = entry[1] = 0x01;
        a.spawn_tag = c.tag;
        ObjectDescriptor d = mira2_test::script_kind(0);
        d.flags = c.flags;
        obj_init(a.pool_a[0], d, 0);
        EXPECT_EQ(a.pool_a[0].spawn_tag, c.tag);
        for (int t = 0; t < kSpawnTableEntries; ++t) {
            const bool marked = c.alive && t == c.tag;
            EXPECT_EQ(a.spawn_table[t][1], marked ? 0x81 : 0x01) << "tag " << int(c.tag) << " entry " << t;
            EXPECT_EQ(a.spawn_table[t][0], 0x01);
        }
    }
}

TEST_F(Mira2ObjectRun, TheStatePicksTheHandlerAfterTheTimersCountDown) {
    use(routines);
    struct Case {
        uint8_t state;
        const char* ran;
    };
    // Only the exact value 128 picks handler_active. 255 has the bit 0x80 set too and still goes
    // to handler_other, so the state must be compared as a whole and not tested by bit.
    const Case cases[] = {{128, "active 2 countdown 0"}, {64, "other 2"}, {32, "other 2"}, {1, "other 2"},
                          {255, "other 2"}};
    for (const Case& c : cases) {
        GameObject& o = game_state.objects.pool_a[2];
        o.head.state = c.state;
        o.handler_active = kNoteActive;
        o.handler_other = kNoteOther;
        o.flash_timer = 3;
        // A timer already at 0 has to stay there; counting it down again would wrap it to a large
        // value.
        o.hit_timer = 0;
        g_object_log.clear();
        EXPECT_EQ(obj_run(o), 1);
        EXPECT_EQ(g_object_log, std::vector<std::string>{c.ran}) << int(c.state);
        EXPECT_EQ(o.flash_timer, 2);
        EXPECT_EQ(o.hit_timer, 0);
        o.hit_timer = 1;
        obj_run(o);
        EXPECT_EQ(o.hit_timer, 0);
        EXPECT_EQ(o.flash_timer, 1);
    }
}

TEST_F(Mira2ObjectRun, OnlyPassEndingHandlersOnStageSixGiveTheirResult) {
    use(routines);
    struct Case {
        uint8_t stage;
        uint32_t handler;
        int expected;
    };
    // The handler's 0 comes through only when the stage is 6 and the entry is marked true. Stage
    // 5, stage 0 and an unmarked entry each turn the same 0 into 1, so the caller carries on.
    const Case cases[] = {{6, kStopEnding, 0}, {5, kStopEnding, 1}, {0, kStopEnding, 1},
                          {6, kStopPlain, 1},  {6, kNoteActive, 1}};
    for (const Case& c : cases) {
        game_state.flow.stage_number = c.stage;
        GameObject& o = game_state.objects.pool_a[0];
        o.head.state = kObjActive;
        o.handler_active = c.handler;
        EXPECT_EQ(obj_run(o), c.expected) << "stage " << int(c.stage) << " handler " << c.handler;
        EXPECT_EQ(o.head.state, kObjActive);
    }
}

TEST_F(Mira2ObjectRun, AHandlerIdOutsideTheTableFreesTheObject) {
    use(routines);
    // Covers the empty entry, the first id past the table, one far past it, and the largest value,
    // which would be index -1 if it were read as signed.
    for (uint32_t id : {5u, 6u, 1000u, 0xFFFFFFFFu}) {
        ObjectArea& a = game_state.objects;
        GameObject& o = a.pool_a[0];
        // A state other than active makes obj_run look up handler_other, where the bad id is.
        o.head.state = kObjHit;
        o.handler_other = id;
        // Marked as a counted enemy so that the count shows a full free: clearing the state alone
        // would leave enemy_count at 1.
        o.flags = kObjCountedEnemy;
        a.enemy_count = 1;
        EXPECT_EQ(obj_run(o), 1) << id;
        EXPECT_EQ(o.head.state, kObjFree) << id;
        EXPECT_EQ(a.enemy_count, 0) << id;
    }
}

TEST_F(Mira2ObjectRun, ARunOfSlotsCountsDownAfterEverySlotAndMayStop) {
    use(routines);
    game_state.flow.stage_number = 6;
    struct Case {
        bool stop_on_zero;
        int result;
        std::vector<std::string> log;
        uint8_t countdown;
    };
    // The countdown starts at 40 and drops by one after each slot, free ones included, so slot 5
    // sees 35. The stop at slot 9 comes before that slot is counted, leaving 40 - 9 = 31. Without
    // the stop, slot 39 sees 1 and the run ends at 0.
    const Case cases[] = {
        {true, 0, {"active 0 countdown 40", "active 5 countdown 35", "stop 9"}, 31},
        {false, 1, {"active 0 countdown 40", "active 5 countdown 35", "stop 9", "active 39 countdown 1"}, 0},
    };
    for (const Case& c : cases) {
        GameObject* pool = game_state.objects.pool_a;
        // Handlers from the case before may remain in free slots, which does no harm since a free
        // slot is not run.
        for (int i = 0; i < kPoolASlots; ++i) pool[i].head.state = kObjFree;
        for (int i : {0, 5, 9, 39}) {
            pool[i].head.state = kObjActive;
            pool[i].handler_active = i == 9 ? kStopEnding : kNoteActive;
        }
        g_object_log.clear();
        // The second case starts at 40 although the first left 31, so obj_run_slots sets the
        // countdown itself at its start.
        EXPECT_EQ(obj_run_slots(pool, kPoolASlots, c.stop_on_zero), c.result);
        EXPECT_EQ(g_object_log, c.log);
        EXPECT_EQ(game_state.objects.pass_countdown, c.countdown);
    }
}

}  // namespace
