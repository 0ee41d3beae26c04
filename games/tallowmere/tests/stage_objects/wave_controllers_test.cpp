// The enemy wave controllers: the side spawner's 31 grapplers one at a time,
// the wave controller's phase-0 pacing, quota phase and turn into a section
// transition, its ambushers; the timed wave controller's two phases.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/program/stage_objects/wave_controllers.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"

namespace tallowmere_test {
namespace {

using Waves = StageObjectsTest;
using namespace wave;

// The enemies these controllers make are list-A objects, and the tests count them by bare type
// words: 12 from the side spawner, 88 and 32 from the wave controller, 100 and 16 from the timed
// one.
constexpr uint16_t kWaveType = 40, kTimedType = 76, kSideType = 72;

// An enemy's removal as its type reports it: the controller's count lowered.
void removed(uint32_t enemy) {
    // The long at 88 is the enemy's link to its controller, so this helper is only for enemies
    // that carry one.
    const uint32_t owner = obj_l(enemy, 88);
    // A count already at 0 stays there, since lowering the unsigned word would wrap it to 65535.
    if (obj_w(owner, alive) != 0) obj_set_w(owner, alive, obj_w(owner, alive) - 1);
    // obj_free_a takes the object to free in A0.
    M68kRegs.A0 = enemy;
    obj_free_a();
}

// The first grappler is counted before the loop, so 30 rounds bring made to 31. Each round removes
// the living one, sees 60 empty frames and expects the next on the 61st. The limit of 40 rounds
// keeps a spawner that never ends from hanging the test.
TEST_F(Waves, TheSideSpawnerMakesExactly31GrapplersEachAfterTheLastIsGoneAnd60Frames) {
    player_in_play(0, 100, 80);
    camera_at(1000, 20);
    const uint32_t s = spawn_d(kSideType, 0);
    frame_d();  // set-up
    frame_d();
    ASSERT_EQ(count_type(kListASlots, 32, 12), 1);
    const uint32_t g = find_type(kListASlots, 32, 12);
    EXPECT_EQ(obj_l(g, 88), s);
    EXPECT_EQ(obj_ws(g, obj::x_pixel), 1000 + 416);
    EXPECT_EQ(obj_b(g, 54), 4);
    EXPECT_EQ(obj_w(g, 72), 1);
    // The camera's Y of 20 is taken off to leave the depth alone, and any of the three depths
    // passes, so the test does not depend on which one was chosen.
    const int16_t depth = static_cast<int16_t>(obj_ws(g, obj::z_pixel) - 20);
    EXPECT_TRUE(depth == 64 || depth == 80 || depth == 96);
    int made = 1;
    for (int round = 0; round < 40 && obj_b(s, obj::active) != 0; ++round) {
        const uint32_t e = find_type(kListASlots, 32, 12);
        if (e == 0) break;
        frames_d(10);
        EXPECT_EQ(count_type(kListASlots, 32, 12), 1);  // never two at once
        removed(e);
        frames_d(60);
        EXPECT_EQ(count_type(kListASlots, 32, 12), 0);
        frame_d();
        made += count_type(kListASlots, 32, 12);
        // Making the 31st moves the spawner to routine 4, but it stays active until that last
        // enemy is gone. The removal here lets the next frame end it, which also ends the loop.
        if (made == 31) {
            EXPECT_EQ(obj_b(s, obj::routine), 4);
            removed(find_type(kListASlots, 32, 12));
            frame_d();
        }
    }
    EXPECT_EQ(made, 31);
    EXPECT_EQ(obj_b(s, obj::active), 0);
    // Longer than the 60-frame gap, so a 32nd grappler would have had time to appear.
    frames_d(100);
    EXPECT_EQ(count_type(kListASlots, 32, 12), 0);
}

TEST_F(Waves, WithListAFullTheSideSpawnerTriesAgainEachFrame) {
    player_in_play(0, 100, 80);
    camera_at(1000);
    // Both allocators are needed to take all 32 slots. The fillers never run, because frame_d runs
    // list D only.
    const std::vector<uint32_t> low = fill(obj_alloc_a_low, 200), high = fill(obj_alloc_a_high, 200);
    const uint32_t s = spawn_d(kSideType, 0);
    frames_d(30);
    EXPECT_EQ(obj_w(s, alive), 0);
    // Frames without a free slot leave this word at 1, so a failed attempt does not use up one of
    // the 31.
    EXPECT_EQ(obj_w(s, to_make), 1);
    EXPECT_EQ(count_type(kListASlots, 32, 200), 32);
    for (uint32_t o : high) EXPECT_EQ(obj_l(o, 88), 0u);
    M68kRegs.A0 = high.front();
    obj_free_a();
    frame_d();  // no delay was set: the next frame makes it
    EXPECT_EQ(count_type(kListASlots, 32, 12), 1);
    // In this spawner the word at most reads 60 right after an enemy is made, the same length as
    // the gap between two grapplers.
    EXPECT_EQ(obj_w(s, most), 60);
}

TEST_F(Waves, TheSideSpawnersEnemiesComeFromTheLeftWhenItsChoosersFacingIsSet) {
    player_in_play(0, 100, 80);
    camera_at(1000);
    const uint32_t s = spawn_d(kSideType, 0);
    const uint32_t facing = a5_address(player_record(0));
    obj_set_b(facing, obj::flip, 32);
    // Set before the first frame, so the set-up has to leave the pointer alone. With the flip byte
    // at 32 the enemy starts at 1000 - 32 = 968 instead of 1000 + 416 = 1416, and it receives the
    // same pointer.
    obj_set_l(s, wave::chooser, facing);
    frames_d(2);
    const uint32_t g = find_type(kListASlots, 32, 12);
    ASSERT_NE(g, 0u);
    EXPECT_EQ(obj_ws(g, obj::x_pixel), 1000 - 32);
    EXPECT_EQ(obj_l(g, wave::chooser), facing);
}

TEST_F(Waves, TheWaveControllerKeepsAtMostTwoInPhase0AndWaits240FramesFirst) {
    player_in_play(0, 100, 80);
    camera_at(0, 16);
    const uint32_t c = spawn_d(kWaveType, 0);
    frames_d(240);
    EXPECT_EQ(count_type(kListASlots, 32, 88), 0);
    frame_d();
    EXPECT_EQ(count_type(kListASlots, 32, 88), 1);
    const uint32_t e = find_type(kListASlots, 32, 88);
    EXPECT_EQ(obj_l(e, 88), c);
    EXPECT_EQ(obj_b(e, 54), 1);
    EXPECT_TRUE(obj_ws(e, obj::x_pixel) == 0 || obj_ws(e, obj::x_pixel) == 384);
    EXPECT_EQ(obj_ws(e, obj::z_pixel), 16 + 64);  // open ground at the first cell
    // Over four times the first wait, so it is the limit of two that holds the number down and not
    // the pacing.
    frames_d(1000);
    EXPECT_EQ(count_type(kListASlots, 32, 88), 2);
    EXPECT_EQ(obj_w(c, alive), 2);
    EXPECT_EQ(obj_w(c, to_make), 4095 - 2);
}

TEST_F(Waves, AtCameraX768TheQuotaOfTheDifficultyAndPlayersApplies) {
    struct Case {
        uint16_t difficulty;  // bits 2-3 the level
        int players;
        uint16_t quota;
    };
    // The rows for two players also set bits 0-1, which must not matter: 0x7 has level 1 just as
    // 0x4 does.
    const Case cases[] = {{0x0, 1, 3}, {0x4, 1, 3}, {0x8, 1, 4}, {0xC, 1, 5}, {0x3, 2, 4}, {0x7, 2, 5},
                          {0xB, 2, 5}, {0xF, 2, 6}, {0x0, 3, 5}, {0x4, 3, 6}, {0x8, 3, 6}, {0xC, 3, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.difficulty * 10 + k.players);
        // Empties the lists so that the controller and enemies of the previous case do not run on
        // into this one.
        obj_pools_init_all();
        for (int p = 0; p < 3; ++p) obj_set_b(a5_address(player_record(p)), obj::active, 0);
        for (int p = 0; p < k.players; ++p) player_in_play(p, 100, 80);
        a5_ww(kDifficultyWord, k.difficulty);
        // Cleared so that the 1 expected below can only come from this case's phase change.
        a5_wb(kCameraMode, 0);
        camera_at(767);
        const uint32_t c = spawn_d(kWaveType, 0);
        frames_d(2);
        EXPECT_EQ(obj_b(c, phase), 0);
        camera_at(768);
        frame_d();
        EXPECT_EQ(obj_b(c, phase), 2);
        EXPECT_EQ(obj_w(c, quota), k.quota);
        // The number alive at once is the quota capped at 4: a quota of 3 gives 3, a quota of 8
        // gives 4.
        EXPECT_EQ(obj_w(c, most), k.quota > 4 ? 4 : k.quota);
        EXPECT_EQ(a5_b(kCameraMode), 1);
    }
}

TEST_F(Waves, AMetQuotaTurnsTheControllerIntoASectionTransition) {
    player_in_play(0, 100, 80);
    camera_at(800);
    const uint32_t c = spawn_d(kWaveType, 0);
    frame_d();
    ASSERT_EQ(obj_w(c, quota), 3);
    // With 2 of 3 defeated only one more is needed, so most falls to 3 - 2 = 1 and no surplus
    // enemy is made.
    obj_set_w(c, defeated, 2);
    frames_d(3);
    EXPECT_EQ(obj_w(c, obj::type), kWaveType);
    EXPECT_EQ(obj_w(c, most), 1);
    const int before = count_type(kListASlots, 32, 88);
    obj_set_w(c, delay, 0);  // an enemy would be due this frame
    obj_set_w(c, defeated, 3);
    frame_d();
    // The same slot changes its type, so c still names the object and the fields are now read as
    // the transition's.
    EXPECT_EQ(obj_w(c, obj::type), 20);
    EXPECT_EQ(obj_l(c, obj::routine), 0u);
    EXPECT_EQ(obj_b(c, section::row), 0);
    EXPECT_EQ(obj_w(c, section::wait), 180);
    EXPECT_EQ(a5_b(kCameraMode), 0);
    EXPECT_EQ(count_type(kListASlots, 32, 88), before);  // none made in that frame
    frame_d();
    EXPECT_EQ(obj_w(c, section::wait), 179);  // now the transition's handler runs it
}

TEST_F(Waves, AmbushersComeAfter1800FramesAtMost1234) {
    player_in_play(0, 100, 80);
    camera_at(0);
    const uint32_t c = spawn_d(kWaveType, 0);
    obj_set_w(c, to_make, 0);  // no edge enemies: only the ambushers
    frames_d(1800);
    EXPECT_EQ(count_type(kListASlots, 32, 32), 0);
    frame_d();
    EXPECT_EQ(count_type(kListASlots, 32, 32), 1);
    const uint32_t a = find_type(kListASlots, 32, 32);
    EXPECT_EQ(obj_ws(a, obj::x_pixel), 416);
    EXPECT_EQ(obj_w(a, 72), 2);
    EXPECT_GE(obj_ws(a, obj::z_pixel), 80);
    EXPECT_LE(obj_ws(a, obj::z_pixel), 111);
    const int expected[] = {1, 2, 3, 4};
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(band);
        // 1801 frames have run by now, so 1798 more reach frame 3599 and the later bands reach
        // 5399, 7199 and 8999.
        frames_d(band == 0 ? 1798 : 1800);  // to the frame before the next threshold
        EXPECT_EQ(count_type(kListASlots, 32, 32), expected[band]);
    }
    frames_d(3000);
    EXPECT_EQ(count_type(kListASlots, 32, 32), 4);
    // A dead ambusher's entry is reused; an entry whose slot now holds another
    // type is not counted.
    M68kRegs.A0 = find_type(kListASlots, 32, 32);  // an ambusher has no controller to report to
    obj_free_a();
    const uint32_t other = find_type(kListASlots, 32, 32);
    obj_set_w(other, obj::type, 8);
    frame_d();
    // One freed and one retyped leave two of the four, and the controller makes one a frame: three
    // now, four after the next.
    EXPECT_EQ(count_type(kListASlots, 32, 32), 3);
    frame_d();
    EXPECT_EQ(count_type(kListASlots, 32, 32), 4);
}

TEST_F(Waves, TheControllersPauseWithoutPlayersAndAFullListMakesNothing) {
    camera_at(0);
    const uint32_t c = spawn_d(kWaveType, 0), t = spawn_d(kTimedType, 0);
    frames_d(500);
    EXPECT_EQ(obj_w(c, delay), 240);
    EXPECT_EQ(obj_b(t, obj::routine), 0);
    player_in_play(0, 100, 80);
    const std::vector<uint32_t> low = fill(obj_alloc_a_low, 200), high = fill(obj_alloc_a_high, 200);
    // Longer than both first waits, 240 and 120 frames, so both controllers have come to the point
    // of making an enemy and found no slot.
    frames_d(400);
    EXPECT_EQ(obj_w(c, alive), 0);
    EXPECT_EQ(obj_w(t, alive), 0);
    EXPECT_EQ(count_type(kListASlots, 32, 200), 32);
    for (uint32_t o : low) EXPECT_EQ(obj_l(o, 88), 0u);
}

TEST_F(Waves, TheTimedControllerPacesItsFirstEnemiesThenFollowsItsPattern) {
    player_in_play(0, 100, 80);
    camera_at(0, 10);
    a5_ww(kDifficultyWord, 0);
    const uint32_t t = spawn_d(kTimedType, 0);
    frames_d(121);  // set-up's 120 frames, then the first
    EXPECT_EQ(count_type(kListASlots, 32, 100), 1);
    const uint32_t e = find_type(kListASlots, 32, 100);
    EXPECT_EQ(obj_ws(e, obj::z_pixel), 10 + 80);
    EXPECT_EQ(obj_b(e, 54), 4);
    // d 0, one player: 2 at most, the delay 240 counted down before the next.
    frames_d(240);
    EXPECT_EQ(count_type(kListASlots, 32, 100), 1);
    frame_d();
    EXPECT_EQ(count_type(kListASlots, 32, 100), 2);
    frames_d(1000);
    EXPECT_EQ(count_type(kListASlots, 32, 100), 2);
    // The second phase starts on this camera word, while kCameraX stays at 0 throughout.
    a5_ww(kCamera2X, 1440);
    frame_d();
    EXPECT_EQ(obj_b(t, phase), 2);
    EXPECT_EQ(obj_w(t, most), 2);
    EXPECT_EQ(obj_w(t, to_make), 3);
    // With both first-phase enemies gone the limit of 2 cannot be what holds the next ones back,
    // which leaves the layer mode as the reason.
    removed(find_type(kListASlots, 32, 100));
    removed(find_type(kListASlots, 32, 100));
    frames_d(10);
    EXPECT_EQ(count_type(kListASlots, 32, 16), 0);  // only while the layer mode is 5
    a5_wb(kBackgroundMode, 5);
    frame_d();
    ASSERT_EQ(count_type(kListASlots, 32, 16), 1);
    const uint32_t a = find_type(kListASlots, 32, 16);
    const int16_t dx = obj_ws(a, obj::x_pixel);
    EXPECT_TRUE(dx == 112 || dx == 240) << dx;  // the pattern's first word from start 0 or 8
    EXPECT_EQ(obj_ws(a, obj::y_pixel), -32);
    EXPECT_EQ(obj_w(t, to_make), 2);
    // One of every two living enemies is removed so that the limit never stalls the remaining two.
    // The bound of 400 frames stops the loop if the controller makes no more.
    for (int i = 0; i < 400 && obj_w(t, to_make) != 0; ++i) {
        frame_d();
        if (count_type(kListASlots, 32, 16) == 2) removed(find_type(kListASlots, 32, 16));
    }
    EXPECT_EQ(obj_w(t, to_make), 0);
    while (find_type(kListASlots, 32, 16) != 0) removed(find_type(kListASlots, 32, 16));
    frame_d();
    EXPECT_EQ(obj_b(t, obj::routine), 4);
    // The frame that entered routine 4, these 118 and the one after make 120 frames before the
    // controller ends and the stage counts as cleared.
    frames_d(118);
    EXPECT_EQ(obj_b(t, obj::active), 1);
    frame_d();
    EXPECT_EQ(obj_b(t, obj::active), 0);
    EXPECT_EQ(a5_b(kStageCleared), 1);
}

}  // namespace
}  // namespace tallowmere_test
