// The stages' scenery and life: each stage's list and what it spawns, the
// end-of-round switch and its exceptions, the walkers' stretch, the rising
// objects, the hovering creatures' first wait, the fliers' view check, the
// performers' finale, stage 8's groups and the breakables' debris.
#include "games/galvo/engine/battle/props/props.h"

#include <algorithm>
#include <initializer_list>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/tests/battle/bonus_guard.h"

namespace galvo {
namespace {

class StagePropsTest : public SpecialGuard {
protected:
    void SetUp() override {
        SpecialGuard::SetUp();
        win_ = win_pose_flag, groups_[0] = group_broken[0], groups_[1] = group_broken[1];
        win_pose_flag = 0;
        camera.set_x_px(256);
    }
    void TearDown() override {
        win_pose_flag = win_, group_broken[0] = groups_[0], group_broken[1] = groups_[1];
        SpecialGuard::TearDown();
    }
    static int live16(uint8_t type) {
        int n = 0;
        for (const EffectObject& o : screen_pool) n += o.in_use && o.type == type;
        return n;
    }
    static int live128() {
        int n = 0;
        for (const Record128& o : pool128) n += o.in_use != 0;
        return n;
    }

private:
    uint8_t win_ = 0, groups_[2]{};
};

// Every stage's list: its objects by pool, in the counts the stage has.
TEST_F(StagePropsTest, EachStagesListSpawnsItsObjects) {
    struct Case {
        uint16_t stage;
        int effects, pool16, pool20;
    } const cases[] = {
        {0, 3, 0, 0},  {1, 11, 0, 0}, {2, 18, 1, 0}, {3, 6, 2, 0},  {4, 14, 1, 0},  {5, 11, 0, 0},
        {6, 6, 0, 0},  {7, 3, 0, 0},  {8, 12, 2, 0}, {9, 2, 0, 0},  {10, 13, 0, 14}, {11, 14, 0, 3},
        {12, 0, 1, 0}, {13, 8, 0, 0}, {14, 2, 0, 0}, {15, 0, 0, 0},
    };
    for (const Case& c : cases) {
        obj_pools_reset();
        run_state.stage = c.stage;
        stage_props_setup();
        int effects = 0, pool16 = 0;
        for (const EffectObject& o : effect_pool) effects += o.in_use != 0;
        for (const EffectObject& o : screen_pool) pool16 += o.in_use != 0;
        EXPECT_EQ(effects, c.effects) << c.stage;
        EXPECT_EQ(pool16, c.pool16) << c.stage;
        EXPECT_EQ(live128(), c.pool20) << c.stage;
    }
}

// The victory pose switches the patches (once, without a step in that
// frame); type 0 never switches; type 4 steps twice a frame from then on;
// type 10 restarts its first frame until then and then spawns its two
// 20-slot objects.
TEST_F(StagePropsTest, TheVictoryPoseSwitchesTheScenery) {
    EffectObject* plain = spawn(8, 2);
    EffectObject* fixed = spawn(0, 1);
    EffectObject* fast = spawn(4, 0);
    EffectObject* gate = spawn(10, 0);
    frame();
    const auto* first = gate->anim.get();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(gate->anim.get(), first) << "never advances before the pose";
    EXPECT_EQ(live128(), 0);
    const uint16_t fast_timer = fast->timer;
    win_pose_flag = 1;
    frame();
    EXPECT_EQ(plain->sub_state, 1);
    EXPECT_EQ(fixed->sub_state, 0);
    EXPECT_EQ(uint16_t(fast_timer - fast->timer), 2) << "twice a frame";
    EXPECT_EQ(live128(), 2);
    EXPECT_EQ(gate->state, 1);
}

// Type 4's start takes its two rows of the stage's colours into the working
// palettes and asks for the upload.
TEST_F(StagePropsTest, Type4TakesItsStageColours) {
    uint16_t& colour = stage_palette_copy[2 * kPaletteSetColours + 31];
    const uint16_t kept = colour;
    colour = 0x8123;
    working_palettes[2 * kPaletteSetColours + 31] = 0;
    const uint8_t dirty = palette_dirty_count;
    spawn(4, 0);
    frame();
    EXPECT_EQ(working_palettes[2 * kPaletteSetColours + 31], 0x8123);
    EXPECT_EQ(palette_dirty_count, dirty + 1);
    colour = kept;
}

// The walkers turn at 792 and 743 with a 32-pixel jump and stay between;
// the pose releases three rising objects, which are freed once their y
// passes 255.
TEST_F(StagePropsTest, TheWalkersKeepTheirStretchAndReleaseRisingObjects) {
    EffectObject* w = spawn(1, 4);
    w->set_x_px(760), w->set_y_px(120);
    int lo = 10000, hi = -10000, turns = 0;
    uint8_t facing = 0;
    frame();
    frame();
    facing = w->facing;
    for (int i = 0; i < 600; ++i) {
        frame();
        lo = std::min<int>(lo, w->x_px()), hi = std::max<int>(hi, w->x_px());
        if (w->facing != facing) ++turns, facing = w->facing;
    }
    EXPECT_GE(turns, 4);
    EXPECT_EQ(hi, 824);
    EXPECT_EQ(lo, 711);
    win_pose_flag = 1;
    frame();
    EXPECT_EQ(live(15), 3);
    int frames = 0;
    EffectObject* r = first_live(15);
    int32_t last_y = 0;
    while (r->in_use && frames < 1000) last_y = r->y, frame(), ++frames;
    EXPECT_FALSE(r->in_use);
    EXPECT_LE(last_y >> 16, 255) << "freed in the frame it passed 255";
}

// Stage 0 shows no hovering creature in its spawner's first 256 frames.
TEST_F(StagePropsTest, NoHoveringCreatureInTheFirst256Frames) {
    EffectObject* s = spawn(17, 0);
    effect_fields(s).count = 3;  // what a record's last user left
    for (int i = 0; i < 255; ++i) frame();
    EXPECT_EQ(live(17), 1);
    int frames = 255;
    while (live(17) == 1 && frames < 2000) frame(), ++frames;
    EXPECT_GT(live(17), 1);
    EXPECT_EQ((frames - 256) % 30, 0) << "at a check, every 30 frames after the first";
}

// A flier is checked for leaving the view only every 8th frame.
TEST_F(StagePropsTest, AFlierLeavesOnlyAtItsEighthFrameCheck) {
    EffectObject* s = spawn(2, 0);
    effect_work<uint8_t>(s) = 7;  // what a record's last user left
    frame();                      // the spawner's start: none alive
    EffectObject* lead = flier_pair_spawn(s);
    EXPECT_EQ(flier_alive(s), 1);
    ASSERT_NE(lead, nullptr);
    frame();  // their start
    lead->set_x_px(camera.x_px() - 144 + 720);
    int frames = 0;
    while (lead->in_use && lead->state == 1 && frames < 20) frame(), ++frames;
    EXPECT_LE(frames, 8);
    frame();  // the leader ends and ends its companion
    frame();
    EXPECT_EQ(live(2), 1) << "the leader and its companion gone, the spawner stays";
    EXPECT_EQ(flier_alive(s), 0);
}

// The finale starts only once every performer has finished its act.
TEST_F(StagePropsTest, ThePerformersFinaleWaitsForTheirActs) {
    EffectObject* lead = spawn(7, 0);
    frame();
    EXPECT_EQ(live(7), 5);
    for (int i = 0; i < 400; ++i) frame();
    EffectObject* busy = nullptr;
    for (int i = 0; i < 600 && busy == nullptr; ++i) {
        frame();
        for (EffectObject& o : effect_pool)
            if (o.in_use && o.type == 7 && o.sub_type != 0 && o.sub_state == 1) busy = &o;
    }
    ASSERT_NE(busy, nullptr);
    win_pose_flag = 1;
    frame();
    EXPECT_EQ(busy->sub_state, 1) << "still acting";
    EXPECT_TRUE(lead->in_use);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_FALSE(lead->in_use);
    for (EffectObject& o : effect_pool)
        if (o.in_use && o.type == 7) { EXPECT_GE(o.sub_state, 2); }
}

// Stage 8: breaking a group's object bursts it; its decorations and the
// group's scenery of type 13 take their broken look.
TEST_F(StagePropsTest, BreakingAStage8GroupBreaksItsDecorations) {
    EffectObject* deco = spawn(24, 2);
    EffectObject* scene = spawn(13, 3);
    scene->index = 1;  // param 1: clears the flags, then watches group 1
    group_broken[0] = group_broken[1] = 1;
    frame();
    EXPECT_EQ(group_broken[1], 0);
    const uint16_t whole = deco->image;
    EffectObject* burst = spawn(24, 1);
    frame();  // its start
    frame();  // its burst
    EXPECT_EQ(group_broken[1], 1);
    EXPECT_EQ(live(23), 15);
    frame();
    EXPECT_EQ(scene->sub_state, 1);
    EXPECT_EQ(deco->image, whole) << "group 0 is whole";
    group_broken[0] = 1;
    frame();
    EXPECT_NE(deco->image, whole);
    EXPECT_TRUE(burst->in_use) << "the burst stays, undrawn";
}

// A broken stage-3 breakable waits out its hold and bursts into twenty
// pieces that take its param, then shows its broken look and no longer
// breaks; a stage-4 one throws its two fixed pieces and goes.
TEST_F(StagePropsTest, BrokenBreakablesBurstAfterTheirHold) {
    EffectObject& cluster = screen_object(2, 7, 0);
    EffectObject& pair = screen_object(3, 1, 0);
    cluster.set_x_px(300), cluster.set_y_px(40);
    pair.set_x_px(500), pair.set_y_px(40);
    pool16_run();  // their starts
    for (EffectObject* b : {&cluster, &pair}) b->vitality = -1, b->hit_stop = 6, b->index = 1;
    for (int i = 0; i < 7; ++i) pool16_run();
    EXPECT_EQ(live(28), 0) << "held for the hit stop";
    pool16_run();
    EXPECT_EQ(live(28), 22);
    for (const EffectObject& d : effect_pool)
        if (d.in_use && d.type == 28) { EXPECT_EQ(d.index, 1); }
    EXPECT_EQ(cluster.sub_state, 2);
    EXPECT_TRUE(cluster.in_use);
    pool16_run();
    EXPECT_FALSE(pair.in_use);
}

// A breakable's debris bounces at its ground band and is removed by its
// timer: the stage-4 breakable's pair ends after 80 frames.
TEST_F(StagePropsTest, ABreakablesDebrisBouncesUntilItsTimerEnds) {
    EffectObject b{};
    b.set_x_px(400), b.set_y_px(40);
    debris_pair_spawn(&b);
    EXPECT_EQ(live(28), 2);
    int bounces = 0;
    for (int i = 0; i < 82; ++i) {
        int16_t vys[2] = {};
        int n = 0;
        for (EffectObject& o : effect_pool)
            if (o.in_use && o.type == 28 && n < 2) vys[n++] = o.vy;
        frame();
        n = 0;
        for (EffectObject& o : effect_pool)
            if (o.in_use && o.type == 28 && n < 2) bounces += vys[n++] < 0 && o.vy > 0;
        if (i == 79) { EXPECT_EQ(live(28), 2) << "its start, then 80 frames"; }
    }
    EXPECT_GE(bounces, 2);
    EXPECT_EQ(live(28), 0);
}

}  // namespace
}  // namespace galvo
