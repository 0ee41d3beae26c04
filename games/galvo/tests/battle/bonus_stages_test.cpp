// The special stages: the stage-12 target (its parts, its wreck, the scripts
// that sink it under the fighters standing on it), the stage-13 releases and
// creatures, the kill digits, the result token and the tallies, the crate
// stage (its pyramid, clamp, landings and the fighter under a crate) and the
// debris and pieces they throw off.
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/battle/bonus/bonus.h"

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle/bonus/bonus_works.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/tests/battle/bonus_guard.h"

namespace galvo {
namespace {

class SpecialStagesTest : public SpecialGuard {};

// Stage 13: the releaser starts in the list's first frame and sends the first
// creature one frame later; with 19 releases left (odd) it comes in at x 640
// walking left, the next, 90 frames on (delay 19), with 18 left at x 256
// walking right; the first starts to drop between x 416 and 479.
TEST_F(SpecialStagesTest, CreaturesComeInOneFrameAfterTheStartFromTheSideOfTheCountsParity) {
    run_state.stage = 13;
    stage_props_setup();
    pools_frame();  // the releaser's start: the eight records
    ASSERT_NE(creature_table[7].get(), nullptr);
    EXPECT_EQ(creatures_to_release, 20);
    EXPECT_EQ(creatures_remaining, 20);
    EXPECT_EQ(creature_gaps_on, 1);
    EXPECT_EQ(creature_work(creature_table[7].get()).released, 0);
    pools_frame();  // one frame after the start
    EffectObject* first = creature_table[7].get();
    EXPECT_EQ(creature_work(first).released, 1);
    EXPECT_EQ(creatures_to_release, 19);
    pools_frame();
    EXPECT_EQ(first->x_px(), 640);
    EXPECT_EQ(first->y_px(), 214);
    EXPECT_EQ(creature_walk_step(first), -2);
    EXPECT_EQ(first->in_use, 2) << "not to be struck before its first hop";
    int frames = 1, drop_x = -1;
    EffectObject* second = creature_table[6].get();
    while (creature_work(second).released == 0 && frames < 200) {
        pools_frame();
        ++frames;
        if (drop_x < 0 && first->sub_state == 2) drop_x = first->x_px();
    }
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(creatures_to_release, 18);
    pools_frame();
    EXPECT_EQ(second->x_px(), 256);
    EXPECT_EQ(creature_walk_step(second), 2);
    EXPECT_GE(drop_x, 416);
    EXPECT_LT(drop_x, 480);
}

// A knocked-out creature throws its pieces (one plain, six more) and is
// counted off; an escaped one only counts off; a blow it survives in the
// landing hop throws it up at 3 pixels a frame.
TEST_F(SpecialStagesTest, AKnockOutThrowsPiecesAnEscapeDoesNotAndBothCountOff) {
    creatures_remaining = 20;
    EffectObject& c = screen_object(5, 9, 0);
    pool16_run();  // its start
    c.in_use = 1, c.sub_state = 4;
    c.vitality = 1;  // a blow it survives
    c.hit_dir = 1;
    pool16_run();
    EXPECT_EQ(c.sub_state, 4);
    EXPECT_EQ(creature_work(&c).vy32, 0x30000);
    EXPECT_EQ(creature_walk_step(&c), 2);
    c.vitality = -1;
    pool16_run();
    EXPECT_EQ(c.state, 2);
    pool16_run();
    EXPECT_EQ(live(61), 7);
    pool16_run();  // the reset
    EXPECT_EQ(creatures_remaining, 19);
    EXPECT_EQ(c.in_use, 2);
    EXPECT_EQ(c.state, 1);
    EXPECT_EQ(c.sub_state, 0);
    // Escaping: culled while running off.
    c.in_use = 1, c.sub_state = 5, c.visible = 0;
    pool16_run();
    EXPECT_EQ(c.state, 3);
    pool16_run();
    EXPECT_EQ(live(61), 7) << "no pieces for an escape";
    EXPECT_EQ(creatures_remaining, 18);
    EXPECT_EQ(kill_count[0] + kill_count[1], 0);
}

// A kill raises the side's count and flashes its digits for 60 frames; each
// side's digits show on their own frame parity, the tens and units of the
// count.
TEST_F(SpecialStagesTest, AKillCountsAndFlashesTheSidesDigits) {
    camera.set_x_px(256);
    EffectObject* tens = spawn(22, 3);
    EffectObject* units = spawn(22, 3);
    effect_fields(tens).variant = 2, effect_fields(units).variant = 3;
    frame();  // their start clears the counts
    for (int i = 0; i < 12; ++i) kill_count_add(1);
    EXPECT_EQ(kill_count[1], 12);
    EXPECT_EQ(kill_flash[1], 60);
    game_frames_until(3, 0);  // a frame whose counter is a multiple of 4
    frame();  // even frame: side 1's digits are not drawn
    EXPECT_FALSE(listed(*units));
    EXPECT_EQ(units->palette, 7) << "bit 1 clear: the flash palette";
    frame();
    EXPECT_TRUE(listed(*units));
    EXPECT_EQ(units->palette, 7);
    EXPECT_EQ(tens->x_px(), 568);
    EXPECT_EQ(units->x_px(), 600);
    EXPECT_EQ(tens->image - units->image, 1 - 2) << "tens 1, units 2";
    frame();
    EXPECT_EQ(units->palette, 29);
    EXPECT_EQ(kill_flash[1], 57) << "one count a frame for the side's two digits";
    int frames = 3;
    while (kill_flash[1] != 0 && frames < 100) frame(), ++frames;
    EXPECT_EQ(frames, 60);
}

// The points tally: 200 a frame onto the score in hundreds; a remainder
// below 100 is dropped and the side is done in the frame its countdown goes
// below 0; a side with no points is done on its first step.
TEST_F(SpecialStagesTest, StagePointsPourIntoTheScoreTwoHundredAFrame) {
    struct Case {
        int32_t points;
        uint32_t score;
        int frames;  // run frames until the tally signals
    } const cases[] = {{250, 200, 2}, {0, 0, 1}, {1000, 1000, 6}, {99, 0, 1}};
    for (const Case& c : cases) {
        fighters[0].in_use = 1, fighters[0].pad_driven = 1;
        fighters[0].score = 0, fighters[0].stage_points = c.points;
        flow_signal = 0;
        EffectObject* t = spawn(64, 1);
        frame();  // its start
        int frames = 0;
        while (flow_signal == 0 && frames < 100) frame(), ++frames;
        EXPECT_EQ(fighters[0].score, c.score) << c.points;
        EXPECT_EQ(frames, c.frames) << c.points;
        frame();
        EXPECT_EQ(t->in_use, 0);
    }
}

// The time bonus: one second every 10 frames, 1000 stage points for each
// active side; with none left it ends at its first count; stage 13 has none.
TEST_F(SpecialStagesTest, TheTimeBonusTurnsSecondsIntoPoints) {
    fighters[0].in_use = 1, fighters[0].pad_driven = 1;
    fighters[1].pad_driven = 1;  // not active: no points
    round_work.round_clock = 2;
    spawn(64, 0);
    int frames = 0;
    while (flow_signal == 0 && frames < 100) frame(), ++frames;
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(round_work.round_clock, 0);
    EXPECT_EQ(fighters[0].stage_points, 2000);
    EXPECT_EQ(fighters[1].stage_points, 0);
    flow_signal = 0;
    run_state.stage = 13;
    spawn(64, 0);
    frame();
    EXPECT_EQ(flow_signal, 1);
}

// The token waits 40 frames at (192, 144), then flies 3 pixels a frame: its
// y passes 202 at the 26th step toward side 0 and at the 39th toward side 1;
// arriving it signals and gives its side 30000 stage points.
TEST_F(SpecialStagesTest, TheTokenPasses202AtThe26thStepTowardSide0AndThe39thTowardSide1) {
    for (uint8_t side : {uint8_t(0), uint8_t(1)}) {
        fighters[side].pad_driven = 1;
        fighters[side].stage_points = 0;
        flow_signal = 0;
        EffectObject* t = spawn(63, side);
        frame();
        EXPECT_EQ(t->x_px(), 192);
        EXPECT_EQ(t->y_px(), 144);
        int steps = 0, passed = 0, frames = 0;
        int32_t y = t->y;
        while (t->in_use && t->state == 1 && frames < 300) {
            frame();
            ++frames;
            if (t->y != y) {
                ++steps;
                if (passed == 0 && t->y_px() > 202) passed = steps;
            }
            y = t->y;
        }
        EXPECT_EQ(passed, side == 0 ? 26 : 39) << int(side);
        EXPECT_EQ(frames, 41 + passed) << "40 frames' pause, the steps, the arrival";
        EXPECT_EQ(flow_signal, 1);
        EXPECT_EQ(fighters[side].stage_points, 30000);
    }
}

// A crate is kept between 285 and 611.
TEST_F(SpecialStagesTest, ACratePushedTo250StandsAt285AndTo620At611) {
    EffectObject c{};
    const struct {
        int16_t x, kept;
    } cases[] = {{250, 285}, {620, 611}, {285, 285}, {286, 286}, {610, 610}, {611, 611}};
    for (const auto& k : cases) {
        c.set_x_px(k.x);
        crate_clamp(&c);
        EXPECT_EQ(c.x_px(), k.kept) << k.x;
    }
}

// Stage 14: the manager reserves ten records, builds crates 0-5 at their
// layout places with the four items, and the stage is cleared one frame
// after the last crate went.
TEST_F(SpecialStagesTest, TheCrateStageBuildsItsPyramidAndClearsAFrameAfterTheLastCrate) {
    run_state.stage = 14;
    stage_props_setup();
    for (int i = 0; i < 3; ++i) pools_frame();
    EXPECT_EQ(crates_left, 6);
    EXPECT_EQ(bg2_scroll.y_px(), 560);
    const int16_t xs[6] = {448, 416, 480, 384, 448, 512}, ys[6] = {184, 112, 112, 40, 40, 40};
    for (int i = 0; i < 6; ++i) {
        EffectObject* c = crate_table[4 + i].get();
        EXPECT_EQ(c->type, 5);
        EXPECT_EQ(c->x_px(), xs[i]) << i;
        EXPECT_EQ(c->y_px(), ys[i]) << i;
        EXPECT_EQ(c->state, 1);
    }
    for (int i = 1; i < kCrateTableEntries; ++i) EXPECT_LT(crate_table[i - 1].raw(), crate_table[i].raw());
    EXPECT_EQ(crate_table[0]->type, 4) << "crate 1 carries item 1";
    EXPECT_EQ(crate_table[0]->y_px(), 112 + 64);
    EXPECT_EQ(crate_work(crate_table[5].get()).has_item, 1);
    for (int i = 0; i < 6; ++i) crate_table[4 + i]->sub_state = 2;
    pools_frame();
    EXPECT_EQ(crates_left, 0);
    EXPECT_EQ(crate_table[4]->in_use, 0);
    EXPECT_EQ(crate_table[0]->state, 2) << "its item frees itself";
    EXPECT_EQ(round_work.stage_cleared, 0);
    pools_frame();
    EXPECT_EQ(round_work.stage_cleared, 1);
    EXPECT_EQ(scene_event_flag, 1);
}

// Without ten free 16-slot records the manager gives back what it took and
// tries again next frame.
TEST_F(SpecialStagesTest, TheCrateManagerWaitsForTenFreeRecords) {
    for (int i = 0; i < 7; ++i) screen_object(i, 12, 0);
    EffectObject* m = spawn(166, 0);
    frame();
    int held = 0;
    for (const EffectObject& o : screen_pool) held += o.in_use;
    EXPECT_EQ(held, 7);
    EXPECT_EQ(m->sub_state, 0);
    screen_pool[0].in_use = 0;
    frame();
    EXPECT_EQ(m->sub_state, 1);
}

// Landing on the floor: faster than 5 pixels a frame it bounces up at 2
// pixels a frame, slower it settles.
TEST_F(SpecialStagesTest, ACrateLandingFastBouncesAndSlowSettles) {
    for (int16_t vy : {int16_t(-1536), int16_t(-1024)}) {
        EffectObject& c = screen_object(3, 5, 4);
        pool16_run();  // its start: crate 4 on the floor
        c.sub_state = 1, c.step = 2, c.vy = vy;
        crate_work(&c).bounces = 5;
        pool16_run();
        if (vy < -1280) {
            EXPECT_EQ(c.sub_state, 1);
            EXPECT_EQ(c.step, 0);
            EXPECT_EQ(c.vy, 512);
            EXPECT_EQ(crate_work(&c).bounces, 4);
        } else {
            EXPECT_EQ(c.sub_state, 0);
            EXPECT_EQ(c.vy, 0);
        }
        EXPECT_EQ(c.y_px(), 40);
    }
}

// A fighter under a crate by more than 24 pixels cannot jump on the next
// frame (the hook hands the crate's verdict over); one standing on it is on
// a solid.
TEST_F(SpecialStagesTest, AFighterUnderACrateIsPressedDownAndLockedFromJumping) {
    EffectObject& c = screen_object(3, 5, 1);  // crate 1 at (416, 112)
    pool16_run();
    FighterRecord& f = fighters[0];
    f.in_use = 1, f.half_width = 20;
    f.set_x_px(416), f.set_y_px(60), f.vy = 300;
    pool16_run();
    EXPECT_EQ(f.jump_lock_next, 1);
    EXPECT_EQ(f.vy, 0);
    EXPECT_EQ(f.y_px(), 40);
    spawn(167, 1);
    hot_state().current_fighter = nullptr;
    frame();  // the hook's start
    frame();
    EXPECT_EQ(f.jump_lock, 1);
    EXPECT_EQ(f.jump_lock_next, 0);
    f.set_y_px(180);  // on its top
    pool16_run();
    EXPECT_EQ(f.y_px(), 184);
    EXPECT_EQ(f.on_solid_next, 1);
    EXPECT_EQ(c.sub_state, 0);
}

// Stage 12: a fighter standing on the target sinks it 2 pixels, a second 1
// more; stepping off in either order or together brings it back.
TEST_F(SpecialStagesTest, FightersOnTheTargetSinkItAndLeavingBringsItBack) {
    struct Case {
        const char* what;
        int leave_first;  // -1 both together
    } const cases[] = {{"side 0 leaves first", 0}, {"side 1 leaves first", 1}, {"both together", -1}};
    for (const Case& k : cases) {
        obj_pools_reset();
        EffectObject& t = screen_object(0, 6, 0);
        t.set_x_px(448), t.set_y_px(48);
        for (FighterRecord& f : fighters) f.in_use = 1, f.pad_driven = 1, f.half_width = 20, f.vy = 0;
        const auto place = [](FighterRecord& f, int x, int y) { f.set_x_px(x), f.set_y_px(y); };
        place(fighters[0], 100, 40), place(fighters[1], 800, 40);
        pools_frame();  // its start
        place(fighters[0], 440, 96);
        for (int i = 0; i < 20; ++i) pools_frame();
        EXPECT_EQ(t.y_px(), 46) << k.what;
        place(fighters[1], 456, t.y_px() + 48);
        for (int i = 0; i < 20; ++i) pools_frame();
        EXPECT_EQ(t.y_px(), 45) << k.what;
        if (k.leave_first >= 0) {
            place(fighters[k.leave_first], k.leave_first ? 800 : 100, 40);
            for (int i = 0; i < 20; ++i) pools_frame();
            place(fighters[k.leave_first ^ 1], k.leave_first ? 100 : 800, 40);
        } else {
            place(fighters[0], 100, 40), place(fighters[1], 800, 40);
        }
        for (int i = 0; i < 20; ++i) pools_frame();
        EXPECT_EQ(t.y_px(), 48) << k.what;
        EXPECT_EQ(t.x_px(), 448) << k.what;
    }
}

// The part sequence: four losses end the first looks (two of part 0, one of
// part 1, one more), ten of part 0 the second; the wreck stands 24 lower with
// the stage cleared and no later loss changes it.
TEST_F(SpecialStagesTest, FourteenPartLossesWreckTheTargetAndClearTheStage) {
    EffectObject& t = screen_object(0, 6, 0);
    t.set_x_px(448), t.set_y_px(48);
    hot_state().current_fighter = &fighters[0];
    pool16_run();
    int16_t* parts = effect_hit_bytes(&t).part_vitality;
    EXPECT_GE(parts[0], 3);
    EXPECT_LE(parts[0], 5);
    int pieces = 0;
    for (EffectObject* p = t.link.get(); p != nullptr; p = p->link.get()) ++pieces;
    EXPECT_EQ(pieces, 4);
    const int lose[4] = {0, 0, 1, 0};
    for (int p : lose) {
        parts[p] = -1;
        pool16_run();
    }
    EXPECT_EQ(t.sub_state, 1);
    EXPECT_EQ(t.image, 6) << "the second looks start at 6";
    for (int i = 0; i < 9; ++i) {
        parts[0] = -1;
        pool16_run();
        EXPECT_EQ(round_work.stage_cleared, 0) << i;
    }
    EXPECT_EQ(target_final, 1);
    EXPECT_EQ(t.image, 15);
    parts[0] = -1;
    pool16_run();
    EXPECT_EQ(round_work.stage_cleared, 1);
    EXPECT_EQ(scene_event_flag, 1);
    EXPECT_EQ(t.y_px(), 24);
    EXPECT_EQ(fg_scroll.y_px(), 752);
    EXPECT_EQ(effect_hit_bytes(&t).destroyed, 14);
    parts[0] = -1;
    pool16_run();
    EXPECT_EQ(t.y_px(), 24);
}

// The target's debris by the destroyed-part count: a survived blow gives
// three plain pieces at counts 1-3, nothing at 4-6, three alternate ones from
// 7 on; a destroying blow gives its count's bursts and chunks.
TEST_F(SpecialStagesTest, TheTargetsDebrisFollowsItsDestroyedCount) {
    struct Case {
        uint8_t count;
        int survived, pieces, chunks;
    } const cases[] = {
        {0, 1, 0, 0},  {2, 1, 3, 0},  {5, 1, 0, 0},   {8, 1, 3, 0},   {2, 0, 10, 0}, {4, 0, 34, 3},
        {5, 0, 7, 0},  {10, 0, 18, 1}, {11, 0, 18, 3}, {14, 0, 22, 9}, {15, 0, 0, 0},
    };
    EffectObject target{};
    hit_point_x = 420, hit_point_y = 90;
    for (const Case& c : cases) {
        obj_pools_reset();
        effect_hit_bytes(&target).destroyed = c.count;
        target_debris_spawn(&target, c.survived);
        EXPECT_EQ(live(26), c.pieces) << int(c.count) << " " << c.survived;
        EXPECT_EQ(live(65), c.chunks) << int(c.count) << " " << c.survived;
    }
    obj_pools_reset();
    effect_hit_bytes(&target).destroyed = 8;
    target_debris_spawn(&target, 1);
    EffectObject* piece = first_live(26);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->x_px(), 420);
    EXPECT_EQ(piece->y_px(), 90);
}

// A creature's piece with param 0 moves left 4 pixels a frame (the
// complement of 3), with param 1 right 3; a crate half of variant 2 bounces
// once at y 40 at 3 pixels a frame upward.
TEST_F(SpecialStagesTest, PiecesFlyByTheirSpeeds) {
    for (uint8_t param : {uint8_t(0), uint8_t(1)}) {
        EffectObject* p = spawn(61, 1);
        p->index = param;
        p->set_x_px(400), p->set_y_px(100);
        frame();
        const int16_t x = p->x_px();
        frame();
        EXPECT_EQ(p->x_px() - x, param ? 3 : -4);
        obj_free(p);
    }
    EffectObject* half = spawn(68, 0);
    effect_fields(half).variant = 2;
    half->set_x_px(400), half->set_y_px(60);
    int bounces = 0;
    for (int i = 0; i < 80 && half->in_use; ++i) {
        const int16_t vy = half->vy;
        frame();
        if (vy < 0 && half->vy > 0) {
            ++bounces;
            EXPECT_EQ(half->vy, 768 - 64) << "3 pixels a frame up, then its first fall step";
            EXPECT_GE(half->y_px(), 40);
        }
    }
    EXPECT_EQ(bounces, 1);
}

}  // namespace
}  // namespace galvo
