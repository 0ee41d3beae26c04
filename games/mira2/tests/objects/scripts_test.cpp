// Animation scripts: frame records and their velocity commands, gotos, calls
// and ends, read by obj_anim_step frame by frame; damaged scripts end their
// object without a read outside their block.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::g_object_log;
using mira2_test::ObjectsTest;
using mira2_test::pixels;

using Mira2Scripts = ObjectsTest;

constexpr int16_t V = kScriptVelocityCommand;

// Block 0: a walk of three frame records and a goto back to the first.
const int16_t walk[] = {
    3, 10, 0x0000, 256, 0,       // byte 0: 3 frames, 1 pixel a frame to the right
    2, 11, 0x1100, V, kVelocityStill,  // byte 10: 2 frames, the first one still
    2, 12, 0x0000, V, kVelocityKeep,   // byte 20: 2 frames, the velocity kept
    MIRA2_SCRIPT_GOTO(script_pos(0, 0)),  // byte 30
};
// Block 1: directions, calls, an end.
const int16_t commands[] = {
    4, 20, 0, V, 8,                        // byte 0: direction 8
    4, 21, 0, V, 40,                       // byte 10: direction 40 (8 of the table)
    MIRA2_SCRIPT_CALL(0),                  // byte 20: goes on at once
    5, 22, 0, -7, 9,                       // byte 26
    MIRA2_SCRIPT_CALL(1),                  // byte 36: keeps its place
    1, 23, 0, 0, 0,                        // byte 42
    kScriptEnd,                            // byte 52
};
// Block 2: damaged ends.
const int16_t damaged[] = {
    MIRA2_SCRIPT_GOTO(script_pos(1, 20)),  // byte 0: to a call
    MIRA2_SCRIPT_GOTO(script_pos(2, 6)),   // byte 6: to a goto (itself)
    MIRA2_SCRIPT_GOTO(script_pos(1, 52)),  // byte 12: to an end
    MIRA2_SCRIPT_GOTO(script_pos(7, 0)),   // byte 18: to no block
    MIRA2_SCRIPT_GOTO(script_pos(1, 54)),  // byte 24: past a block's end
    MIRA2_SCRIPT_CALL(9),                  // byte 30: no such routine
    MIRA2_SCRIPT_GOTO(script_pos(2, 42)),  // byte 36: to a record cut off
    1, 2, 3,                               // byte 42: a frame record cut off by the end
};
// Block 3: a call cut off by the block's end.
const int16_t cut_call[] = {0, 1};

void call_goes_on(GameObject& o, ScriptPos pos) {
    g_object_log.push_back("call at " + std::to_string(pos & 0xFFFF));
    obj_script_exec(o, pos + kScriptCommandBytes);
}
void call_keeps_place(GameObject& o, ScriptPos pos) {
    g_object_log.push_back("kept " + std::to_string(pos & 0xFFFF));
    const ScriptPos next = pos + kScriptCommandBytes;
    std::memcpy(o.area, &next, sizeof next);
}

const ScriptRoutine calls[] = {call_goes_on, call_keeps_place};
const ScriptBlock blocks[] = {{walk, std::size(walk)},
                              {commands, std::size(commands)},
                              {damaged, std::size(damaged)},
                              {cut_call, std::size(cut_call)}};
const HandlerEntry handlers[] = {anim_step_handler};
const ObjectRoutines routines = {handlers, 1, calls, 2, blocks, 4, nullptr, 0, nullptr, 0};

// A script object at (100, 50) in slot 0 of pool A.
GameObject& made(ScriptPos script, uint8_t speed_class = 0) {
    GameObject& o = game_state.objects.pool_a[0];
    o.head.x = fixed(100);
    o.head.y = fixed(50);
    ObjectDescriptor d = mira2_test::script_kind(script);
    d.speed_class = speed_class;
    d.flags |= kObjCountedEnemy;
    game_state.objects.enemy_count = 1;
    obj_init(o, d, 0);
    return o;
}

TEST_F(Mira2Scripts, AWalkPlaysItsRecordsAndLoopsForEver) {
    use(routines);
    GameObject& o = made(script_pos(0, 0));
    struct Frame {
        int16_t sprite, x;
        uint8_t timer;
    };
    // Frame 1 reads the first record at once (timer 1 from the descriptor)
    // and moves; frame 4 reads the still record: no move; frame 8 reads the
    // goto and the first record again, and moves.
    const Frame frames[] = {{10, 101, 3}, {10, 102, 2}, {10, 103, 1}, {11, 103, 2}, {11, 104, 1},
                            {12, 105, 2}, {12, 106, 1}, {10, 107, 3}, {10, 108, 2}};
    int n = 0;
    for (const Frame& f : frames) {
        ++n;
        EXPECT_EQ(obj_run(o), 1);
        EXPECT_EQ(o.sprite, f.sprite) << "frame " << n;
        EXPECT_EQ(pixels(o.head.x), f.x) << "frame " << n;
        EXPECT_EQ(o.anim_timer, f.timer) << "frame " << n;
        EXPECT_EQ(pixels(o.head.y), 50) << "frame " << n;
    }
    EXPECT_EQ(o.frame_attr, 0);
    // A period is 7 frames with one still frame: at frame 1000 the walk is
    // in its 143rd period, at its sixth frame.
    for (; n < 1000; ++n) obj_run(o);
    EXPECT_EQ(o.head.state, kObjActive);
    EXPECT_EQ(o.sprite, 12);
    EXPECT_EQ(pixels(o.head.x), 100 + 1000 - 143);
}

TEST_F(Mira2Scripts, TheStillCommandKeepsTheVelocityAndThePlace) {
    use(routines);
    GameObject& o = made(script_pos(0, 10));
    o.vx = -512;
    o.vy = 300;
    obj_anim_step(o);
    EXPECT_EQ(o.sprite, 11);
    EXPECT_EQ(o.frame_attr, 0x1100);
    EXPECT_EQ(o.head.x, fixed(100));
    EXPECT_EQ(o.head.y, fixed(50));
    EXPECT_EQ(o.vx, -512);
    EXPECT_EQ(o.vy, 300);
    EXPECT_EQ(o.script, script_pos(0, 20));
    // The next frame moves with the velocity kept: 2 pixels left, 300/256 down.
    obj_anim_step(o);
    EXPECT_EQ(o.head.x, fixed(98));
    EXPECT_EQ(o.head.y, fixed(50) + 300 * 256);
}

TEST_F(Mira2Scripts, ADirectionCommandTakesItsVelocityFromTheSpeedTable) {
    use(routines);
    // Speed class byte 8: class 2, 256 a frame; direction 8 is down.
    GameObject& o = made(script_pos(1, 0), 8);
    obj_anim_step(o);
    EXPECT_EQ(o.sprite, 20);
    EXPECT_EQ(o.direction, 8);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.vy, 256);
    EXPECT_EQ(pixels(o.head.y), 51);
    // Direction 40: the byte is kept, the table's direction is 40 & 31.
    obj_script_exec(o, script_pos(1, 10));
    EXPECT_EQ(o.sprite, 21);
    EXPECT_EQ(o.direction, 40);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.vy, 256);
    EXPECT_EQ(pixels(o.head.y), 52);
}

TEST_F(Mira2Scripts, ACallGetsItsOwnPlaceAndGoesOnAsItChooses) {
    use(routines);
    GameObject& o = made(script_pos(1, 20));
    obj_anim_step(o);
    // The routine went on at once: the record after the call ran this frame.
    EXPECT_EQ(g_object_log, std::vector<std::string>{"call at 20"});
    EXPECT_EQ(o.sprite, 22);
    EXPECT_EQ(o.vx, -7);
    EXPECT_EQ(o.vy, 9);
    EXPECT_EQ(o.head.x, fixed(100) - 7 * 256);
    EXPECT_EQ(o.anim_timer, 5);
    // The second call keeps its place: nothing else changes.
    g_object_log.clear();
    const GameObject before = o;
    obj_script_exec(o, script_pos(1, 36));
    EXPECT_EQ(g_object_log, std::vector<std::string>{"kept 36"});
    ScriptPos kept;
    std::memcpy(&kept, o.area, sizeof kept);
    EXPECT_EQ(kept, script_pos(1, 42));
    EXPECT_EQ(o.sprite, before.sprite);
    EXPECT_EQ(o.head.x, before.head.x);
    EXPECT_EQ(o.script, before.script);
}

TEST_F(Mira2Scripts, TheEndFreesTheObjectAndKeepsItsRecordDone) {
    use(routines);
    game_state.objects.spawn_tag = 4;
    GameObject& o = made(script_pos(1, 42));
    EXPECT_EQ(game_state.objects.spawn_table[4][1], kSpawnAlive);
    obj_anim_step(o);
    EXPECT_EQ(o.sprite, 23);
    EXPECT_EQ(o.head.state, kObjActive);
    obj_anim_step(o);
    EXPECT_EQ(o.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.enemy_count, 0);
    EXPECT_EQ(game_state.objects.spawn_table[4][1], kSpawnAlive);
}

TEST_F(Mira2Scripts, DamagedScriptsEndTheirObject) {
    use(routines);
    struct Case {
        const char* name;
        ScriptPos pos;
    };
    const Case cases[] = {
        {"no such block", script_pos(4, 0)},
        {"a block far past the table", script_pos(0xFFFF, 0)},
        {"an odd offset", script_pos(0, 1)},
        {"past the block's end", script_pos(0, 36)},
        {"far past the block's end", script_pos(0, 0xFFFE)},
        {"a goto to a call", script_pos(2, 0)},
        {"a goto to a goto", script_pos(2, 6)},
        {"a goto to an end", script_pos(2, 12)},
        {"a goto to no block", script_pos(2, 18)},
        {"a goto past a block's end", script_pos(2, 24)},
        {"a call of no routine", script_pos(2, 30)},
        {"a goto to a record cut off", script_pos(2, 36)},
        {"a record cut off", script_pos(2, 42)},
        {"a call cut off", script_pos(3, 0)},
    };
    for (const Case& c : cases) {
        GameObject& o = made(c.pos);
        o.sprite = 77;
        g_object_log.clear();
        obj_anim_step(o);
        EXPECT_EQ(o.head.state, kObjFree) << c.name;
        EXPECT_EQ(game_state.objects.enemy_count, 0) << c.name;
        EXPECT_EQ(o.sprite, 77) << c.name;
        EXPECT_TRUE(g_object_log.empty()) << c.name;
    }
}

TEST_F(Mira2Scripts, TheGamesTablesMakePureScriptObjects) {
    // Handler 0 of the game's table is the script step.
    const HandlerEntry* h = handler_lookup(kHandlerAnimStep);
    ASSERT_NE(h, nullptr);
    GameObject o{};
    o.head.state = kObjActive;
    o.anim_timer = 3;
    o.vx = 256;
    EXPECT_EQ(h->run(o), 1);
    EXPECT_EQ(o.anim_timer, 2);
    EXPECT_EQ(o.head.x, fixed(1));
}

}  // namespace
