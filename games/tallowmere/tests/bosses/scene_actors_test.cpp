// The message scene actors (list-F types 52, 56, 60, 64, 68, 100): the timed
// actor's hidden wait and its two animations, the waiting messenger held by
// the camera, the flashing messenger's blink, the delayed animations' places,
// each actor's window asked for again while list D is full, and the timed
// actor's message window 1 ending in a dropped crate of content 3.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/message_windows.h"
#include "games/tallowmere/tests/bosses/drop_boss_fixture.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere_test {
namespace {

using SceneActors = DropBossTest;

uint32_t actor(uint16_t type, int16_t x, int16_t z) {
    obj_alloc_f();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    EnemiesTest::place(o, x, 0, z);
    return o;
}

void f_frame() {
    draw_lists_reset_all();
    objects_f_run();
}

std::vector<uint32_t> windows() { return DropBossTest::list_d_of_type(scene_actor::kWindowType); }

TEST_F(SceneActors, TheTimedActorHidesFor130FramesThenAnimatesAndOpensMessage1) {
    camera(1664, 0);
    const uint32_t o = actor(52, 1856, 144);
    f_frame();  // the set-up: sound 15
    EXPECT_EQ(count_of(ring(kSoundRing), 15), 1);
    for (int i = 0; i < 130; ++i) {
        EXPECT_FALSE(drawn(o)) << "frame " << i;
        f_frame();
    }
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    for (int i = 0; i < 149; ++i) {
        f_frame();
        EXPECT_TRUE(drawn(o));
    }
    EXPECT_TRUE(windows().empty());
    a5_ww(kTypewriterDone, 1);
    f_frame();
    const auto w = windows();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(obj_b(w[0], message_window::number), 1);
    EXPECT_EQ(a5_rw(kTypewriterDone), 0) << "cleared for the new message";
    EXPECT_EQ(count_of(ring(kSoundRing), 12), 1);
    for (int i = 0; i < 300; ++i) f_frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 2) << "the second animation runs until the message is done";
    EXPECT_TRUE(drawn(o));
    a5_ww(kTypewriterDone, 1);
    f_frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 4);
    EXPECT_TRUE(drawn(o)) << "it stays, drawn";
}

TEST_F(SceneActors, TheWaitingMessengerWaitsForTheCameraPast1616) {
    struct Case {
        uint8_t second_set;
        int16_t anim_y;
    } cases[] = {{0, 144}, {1, 128}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        sound_ring_reset();
        a5_wb(kVersionByte, c.second_set);
        camera(1616, 20);
        const uint32_t o = actor(64, 0, 0);
        f_frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 1840);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 116);
        for (int i = 0; i < 200; ++i) f_frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), 0) << "camera X at 1616 holds it";
        EXPECT_EQ(count_of(ring(kSoundRing), 19), 0);
        camera(1617, 20);
        f_frame();
        EXPECT_EQ(count_of(ring(kSoundRing), 19), 1);
        for (int i = 0; i < 89; ++i) f_frame();
        EXPECT_TRUE(windows().empty());
        f_frame();  // the 90th frame ends the count
        f_frame();
        const auto w = windows();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(obj_b(w[0], message_window::number), 5);
        const auto delayed = list_f_of_type(scene_actor::kDelayedAnimType);
        ASSERT_EQ(delayed.size(), 1u);
        EXPECT_EQ(obj_ws(delayed[0], obj::x_pixel), 1617 + 192);
        EXPECT_EQ(obj_ws(delayed[0], obj::y_pixel), 20 + c.anim_y);
        EXPECT_EQ(obj_b(delayed[0], 54), 12);
        a5_wb(kVersionByte, 0);
    }
}

TEST_F(SceneActors, TheFlashingMessengerBlinksOnlyThroughItsFirst90Frames) {
    camera(100, 0);
    const uint32_t o = actor(68, 0, 0);
    f_frame();
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 404);
    int shown = 0;
    for (int left = 89; left >= 0; --left) {
        f_frame();
        EXPECT_EQ(drawn(o), left % 2 == 0) << "timer " << left;
        shown += drawn(o);
    }
    EXPECT_EQ(shown, 45);
    for (int i = 0; i < 20; ++i) {
        f_frame();
        EXPECT_TRUE(drawn(o));
    }
}

// Each actor's window, asked for while list D's lower half is full, comes
// on the first frame with a free slot; no slot of the full list is written.
TEST_F(SceneActors, AWindowNotMadeForAFullListDIsAskedForAgain) {
    struct Case {
        uint16_t type;
        uint8_t message;
        int run;  // frames that bring the actor to its window
    } cases[] = {{52, 1, 285}, {56, 3, 90}, {60, 2, 210}, {64, 5, 95}, {68, 0, 185}, {100, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        obj_pools_init_all();
        camera(1700, 0);
        const uint32_t o = actor(c.type, 1856, 144);
        const auto taken = fill(obj_alloc_d_low, 48);
        for (int i = 0; i < 5; ++i) f_frame();
        if (c.type == 56) obj_set_b(o, obj::sub_state, 8);  // its carrier lets it go
        a5_ww(kTypewriterDone, 1);
        for (int i = 0; i < c.run; ++i) f_frame();
        EXPECT_TRUE(windows().empty());
        for (uint32_t s : taken) EXPECT_EQ(obj_w(s, obj::type), 48);
        M68kRegs.A0 = taken[3];
        obj_free_d_low();
        f_frame();
        const auto w = windows();
        ASSERT_EQ(w.size(), 1u) << "made on the first free frame";
        EXPECT_EQ(obj_b(w[0], message_window::number), c.message);
        for (int i = 0; i < 5; ++i) f_frame();
        EXPECT_EQ(windows().size(), 1u) << "once only";
        if (c.type == 100) {
            const auto delayed = list_f_of_type(scene_actor::kDelayedAnimType);
            ASSERT_EQ(delayed.size(), 1u);
            EXPECT_EQ(obj_l(w[0], message_window::requester), delayed[0]);
        }
    }
}

// The end of the dropping boss's fight, run in a task of the kernel (the
// message routine is a task of its own): the timed actor's message 1 runs,
// closes and drops a crate holding content 3.
class SceneMessageInTask : public ::testing::Test {
protected:
    ProgramState kept_;
};

TEST_F(SceneMessageInTask, TheTimedActorsMessageEndsByDroppingACrateOfContent3) {
    static int crates_made, content, frames_run;
    crates_made = 0, content = -1, frames_run = 0;
    run_in_task(
        [] {
            m68k_load_a5();
            a5_wb(kPlayByte, 1);
            obj_pools_init_all();
            DropBossTest::camera(1664, 0);
            actor(52, 1856, 144);
            auto crates = [] { return DropBossTest::list_d_of_type(crate::kType); };
            while (crates().empty() && frames_run < 3000) {
                DropBossTest::run_frame();
                ++frames_run;
                sleep_frames(1);
            }
            const auto made = crates();
            crates_made = static_cast<int>(made.size());
            if (!made.empty()) content = obj_w(made[0], crate::content);
        },
        3100);
    EXPECT_LT(frames_run, 3000);
    ASSERT_EQ(crates_made, 1);
    EXPECT_EQ(content, 3);
}

}  // namespace
}  // namespace tallowmere_test
