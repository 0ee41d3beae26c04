// The fixed effect at the marked point: a pool-A object of the small burst's
// kind with the value 530 at the spawn point, playing its script where it
// stands; none with pool A full; the call routine of animation scripts in
// the game's call table, and a script that calls it going on after the call.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/flow/effect_at_mark.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::pixels;

using Mira2EffectAtMark = mira2_test::ObjectsTest;

TEST_F(Mira2EffectAtMark, TheEffectTakesAPoolASlotAtTheMarkedPoint) {
    ObjectArea& a = game_state.objects;
    a.pool_a[0].head.state = a.pool_a[1].head.state = kObjActive;
    game_state.world.spawn_x = 100;
    game_state.world.spawn_y = -20;
    GameObject* o = effect_spawn_at_mark();
    ASSERT_EQ(o, &a.pool_a[2]);
    EXPECT_EQ(o->head.state, kObjActive);
    EXPECT_EQ(o->head.param, kParamEffectAtMark);
    EXPECT_EQ(o->head.x, 100 << 16);
    EXPECT_EQ(pixels(o->head.y), -20);
    EXPECT_EQ(o->script, small_burst_descriptor.script);
    EXPECT_EQ(o->handler_active, kHandlerAnimStep);
    EXPECT_EQ(o->vx, 0);
    EXPECT_EQ(o->vy, 0);
    // It stays where it was made while its script plays.
    for (int f = 0; f < 5 && o->head.state != kObjFree; ++f) obj_run(*o);
    EXPECT_EQ(o->head.x, 100 << 16);
}

TEST_F(Mira2EffectAtMark, WithPoolAFullThereIsNoEffect) {
    for (GameObject& o : game_state.objects.pool_a) o.head.state = kObjActive;
    const GameState before = game_state;
    EXPECT_EQ(effect_spawn_at_mark(), nullptr);
    EXPECT_EQ(std::memcmp(&before, &game_state, sizeof game_state), 0);
}

TEST_F(Mira2EffectAtMark, AnimationScriptsCallItAndGoOnAfterTheCall) {
    EXPECT_EQ(call_lookup(kCallEffectAtMark), &effect_spawn_at_mark_call);
    // A script of the test's own tables: the call, then a frame record.
    static const ScriptRoutine calls[] = {effect_spawn_at_mark_call};
    static const int16_t words[] = {MIRA2_SCRIPT_CALL(routine_id(0, 0)), 7, 33, 0x1100, 0, 0, kScriptEnd};
    static const ScriptBlock blocks[] = {{words, sizeof words / sizeof words[0]}};
    static const ObjectRoutines routines = {&anim_step_handler, 1, calls, 1, blocks, 1, nullptr, 0, nullptr, 0};
    use(routines);
    game_state.world.spawn_x = 40;
    game_state.world.spawn_y = 60;
    GameObject& caller = game_state.objects.pool_a[0];
    caller.head.state = kObjActive;
    obj_script_exec(caller, script_pos(0, 0));
    EXPECT_EQ(caller.anim_timer, 7);
    EXPECT_EQ(caller.sprite, 33);
    const GameObject& effect = game_state.objects.pool_a[1];
    EXPECT_EQ(effect.head.param, kParamEffectAtMark);
    EXPECT_EQ(pixels(effect.head.x), 40);
    EXPECT_EQ(pixels(effect.head.y), 60);
}

}  // namespace
