// The boss drawn by the background layers (list-D type 84): the set-up with
// its pictures, the layers and the gauge, the drop with its grabbers (made
// again while list A is full), the landing's push and debris, the layers
// placed by pose and side, the attack cycle only once the banner has
// finished, the leap only from its stand, the fourth leap's sound, the
// defeat's 17 items and 17 sparkles and the stage's end; an hour of play
// keeps it away without writing into its freed slot; a gauge with no eighth
// ends; the ending's boss only stands and changes pose.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/program/bosses/groups/boss_grabber120.h"
#include "games/tallowmere/program/bosses/layer_boss84.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/tests/bosses/late_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace layer_boss;

constexpr uint16_t kCamera = 640;

class LayerBoss : public LateBossTest {
protected:
    LayerBoss() : LateBossTest(kCamera) {}
    void SetUp() override {
        LateBossTest::SetUp();
        m68k_write_l_be(a5_address(kPlayTime), 0);
    }

public:
    static uint32_t boss_make() {
        obj_alloc_d_low();
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, kType);
        return o;
    }
    // Frames of lists D and F (the grabbers, in list A, are not run).
    static void frame_d() {
        draw_lists_reset_all();
        objects_run_d();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    // A boss through its drop, standing (state 2).
    static uint32_t boss_standing() {
        const uint32_t o = boss_make();
        for (int i = 0; i < 400 && !(obj_b(o, obj::routine) == 2 && obj_b(o, state) == 2); ++i) frame_d();
        EXPECT_EQ(obj_b(o, state), 2);
        return o;
    }
    static uint32_t map_cell(uint32_t position) { return m68k_read_l(image_address(kImageScroll3Map + position)); }
};

TEST_F(LayerBoss, TheSetUpPutsItsPicturesShowsTheGaugeAndClearsTheFightWord) {
    m68k_write_w(message_ended_word(), 1);
    const uint32_t o = boss_make();
    frame_d();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(a5_b(kBackgroundMode), 12);
    EXPECT_EQ(a5_rl(0x9308), 512u << 16);
    EXPECT_EQ(a5_rl(0x9340), 512u << 16);
    EXPECT_EQ(a5_rl(0x930C), static_cast<uint32_t>(-256 * 65536));
    EXPECT_EQ(m68k_read_w(message_ended_word()), 0);
    EXPECT_EQ(obj_w(o, height), 256);
    EXPECT_EQ(obj_w(o, pose), 1);
    const int16_t v = kVitalityTable[kVitality * 24];
    EXPECT_EQ(obj_ws(o, obj::vitality), v);
    EXPECT_EQ(obj_w(o, eighth), v >> 3);
    EXPECT_EQ(g_vitality_bar_step, v >> 3);
    EXPECT_EQ(count_of(ring(kSoundRing), 76), 1);
    // The blocks' runs: 140 at 0x3800, 135 at 0x3100, 153 at 0x0900.
    for (auto [block, position] : {std::pair{140, 0x3800u}, {135, 0x3100u}, {161, 0x1F00u}, {153, 0x0900u}})
        EXPECT_EQ(map_cell(position), scroll3_block(block)[0] + 0x1B00) << block;
}

// The drop: the grabbers made at its start, the fall from height 256, the
// landing (layers' Y 0, shake, sound 56), 16 frames of debris while the
// players are pushed back, then the stand.
TEST_F(LayerBoss, ItDropsInWithItsGrabbersPushesThePlayersAndStands) {
    const uint32_t p = player_in_play(0, kCamera + 100, 120);
    const uint32_t o = boss_make();
    frame_d();
    frame_d();
    const std::vector<uint32_t> g = list_a_of_type(grabber120::kType);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(obj_b(g[0], 54) + obj_b(g[1], 54), 1);
    EXPECT_EQ(obj_l(g[0], 96), o);
    EXPECT_EQ(a5_rw(kLayerControlCopy) & 0x13B8, 0x13B8);
    int f = 0;
    while (obj_w(o, pose) != 0 && f < 200) frame_d(), ++f;
    EXPECT_LT(f, 200);
    EXPECT_EQ(obj_w(o, height), 0) << "landed";
    EXPECT_EQ(a5_rl(0x930C), 0u);
    EXPECT_EQ(count_of(ring(kSoundRing), 56), 1);
    EXPECT_LT(obj_ws(p, obj::z_pixel), 120) << "pushed back during the fall";
    const int16_t pushed = obj_ws(p, obj::z_pixel);
    const size_t debris = list_f_of_type(144).size();
    for (int k = 0; k < 16; ++k) frame_d();
    EXPECT_EQ(list_f_of_type(144).size(), debris + 16);
    EXPECT_EQ(obj_ws(p, obj::z_pixel), pushed) << "no push while the debris falls";
    frame_d();
    EXPECT_EQ(obj_b(o, state), 2);
    EXPECT_EQ(obj_w(o, pose), 4);
    EXPECT_EQ(obj_ws(p, obj::z_pixel), pushed - 2) << "and once more as it stands";
}

// The grabbers with list A full: none at the drop; each asked for again
// every frame and made as list A frees slots.
TEST_F(LayerBoss, GrabbersListAHadNoRoomForAreMadeOnceSlotsFree) {
    std::vector<uint32_t> fill = list_a_fill();
    const uint32_t o = boss_make();
    frames_all(5);
    EXPECT_TRUE(list_a_of_type(grabber120::kType).empty());
    EXPECT_EQ(obj_b(o, grabbers_made), 0);
    M68kRegs.A0 = fill[0];
    obj_free_a();
    frame_d();
    EXPECT_EQ(list_a_of_type(grabber120::kType).size(), 1u);
    M68kRegs.A0 = fill[1];
    obj_free_a();
    frame_d();
    EXPECT_EQ(list_a_of_type(grabber120::kType).size(), 2u);
    EXPECT_EQ(obj_b(o, grabbers_made), 2);
}

// Both layers are scrolled so that the pose's picture lies at the boss: X
// words = pose X - boss X, Y words = pose Y - height, 128 and 1024 more on
// side 0x20.
TEST_F(LayerBoss, TheLayersTakeThePosesPictureToTheBossesPlace) {
    const uint32_t o = boss_standing();
    a5_wb(kFreezeByte, 1);
    struct Case {
        uint16_t pose;
        uint8_t side;
        int16_t x, y;
    } cases[] = {{0, 0, 10, 0}, {5, 0, -20, 0}, {7, 0x20, 30, 0}, {8, 0x20, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pose);
        obj_set_w(o, pose, k.pose);
        obj_set_b(o, side, k.side);
        obj_set_w(o, boss_x, static_cast<uint16_t>(k.x));
        frame_d();
        const Offset p = kPoseOffsets[k.pose];
        const int dx = p.x - k.x + (k.side != 0 ? 128 : 0), dy = p.y + (k.side != 0 ? 1024 : 0);
        EXPECT_EQ(a5_rw(0x930A), static_cast<uint16_t>(dx));
        EXPECT_EQ(a5_rw(0x9342), static_cast<uint16_t>(dx));
        EXPECT_EQ(a5_rw(0x930E), static_cast<uint16_t>(dy));
        EXPECT_EQ(a5_rw(0x9346), static_cast<uint16_t>(dy));
    }
    a5_wb(kFreezeByte, 0);
}

// The attack cycle begins only while the fight word is set (the title
// banner has finished): poses 5 to 8, 9 frames each, then the attack.
TEST_F(LayerBoss, ItAttacksOnlyOnceTheBannerHasFinished) {
    const uint32_t o = boss_standing();
    for (int f = 0; f < 600; ++f) {
        a5_ww(kRandom18, 0);  // the draw that allows a cycle
        frame_d();
        ASSERT_EQ(obj_b(o, step), 0) << f;
    }
    EXPECT_TRUE(list_c_of_type(68).empty());
    m68k_write_w(message_ended_word(), 1);
    int f = 0;
    while (obj_b(o, step) == 0 && f < 300) {
        a5_ww(kRandom18, 0);
        frame_d(), ++f;
    }
    ASSERT_EQ(obj_b(o, step), 2);
    std::vector<uint16_t> poses;
    a5_ww(kRandom1E, 1);  // r & 3 non-zero: rocks
    for (int k = 0; k < 40 && obj_b(o, step) == 2; ++k) {
        frame_d();
        poses.push_back(obj_w(o, pose));
    }
    std::vector<uint16_t> want;
    for (uint16_t p = 5; p <= 8; ++p) want.insert(want.end(), 9, p);
    want.push_back(4);
    EXPECT_EQ(poses, want);
    EXPECT_EQ(list_c_of_type(68).size(), 4u) << "four falling rocks";
}

// A vitality that crosses into an eighth expected on the other side makes
// the boss leap, but only from its stand: crossed during the drop, the leap
// comes once it stands. The fourth leap sounds 77, every leap raises the
// stage time to 80 at least; the sides alternate.
TEST_F(LayerBoss, ItLeapsOnlyFromItsStandAndTheFourthLeapSounds77) {
    const uint32_t o = boss_make();
    frame_d();
    frame_d();
    ASSERT_EQ(obj_b(o, state), 0);
    // The second eighth is expected on side 0x20.
    obj_set_w(o, obj::vitality, static_cast<uint16_t>(obj_w(o, eighth) + 1));
    int f = 0;
    while (obj_b(o, state) == 0 && f < 300) frame_d(), ++f;
    EXPECT_GT(f, 90) << "the whole drop first";
    EXPECT_EQ(obj_b(o, state), 4) << "standing, it leaps";
    EXPECT_EQ(obj_b(o, step), 0);
    EXPECT_EQ(obj_w(o, pose), 4) << "from its stand";
    for (uint8_t leaps_before : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(leaps_before));
        sound_ring_reset();
        obj_set_b(o, state, 4);
        obj_set_b(o, step, 0);
        obj_set_b(o, leaps, leaps_before);
        const uint8_t side_before = obj_b(o, side);
        f = 0;
        while (obj_b(o, state) == 4 && f < 300) frame_d(), ++f;
        EXPECT_EQ(obj_b(o, state), 0) << "out of view: it drops on the other side";
        EXPECT_EQ(obj_b(o, side), side_before ^ 0x20);
        EXPECT_EQ(count_of(ring(kSoundRing), 77), leaps_before == 3 ? 1 : 0);
        EXPECT_GE(static_cast<int8_t>(m68k_read_b(stage_timer_record() + stage_timer::count)), 80);
    }
}

// At no vitality the boss leaps once more and falls; landing, it makes 17
// items and 17 sparkles in that frame, then 360 frames of sparkles (sound
// 20 at 240 left) and the stage's end byte while a player is in.
TEST_F(LayerBoss, ItsDefeatMakes17ItemsAnd17SparklesAndEndsTheStage) {
    a5_wb(kStageCleared, 0);
    player_in_play(0, kCamera + 100, 120);
    const uint32_t o = boss_standing();
    obj_set_w(o, obj::vitality, 0);
    frame_d();
    EXPECT_EQ(obj_b(o, state), 4);
    EXPECT_EQ(count_of(ring(kSoundRing), 240), 0);
    frame_d();
    EXPECT_EQ(count_of(ring(kSoundRing), 240), 1);
    EXPECT_EQ(count_of(ring(kSoundRing), 55), 1);
    int f = 0;
    size_t sparkles = 0;
    while (obj_b(o, obj::routine) == 2 && f < 600) {
        sparkles = list_f_of_type(144).size();
        frame_d(), ++f;
    }
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(list_f_of_type(212).size(), 17u);
    EXPECT_EQ(list_f_of_type(144).size(), sparkles + 17);
    EXPECT_EQ(count_of(ring(kSoundRing), 90), 1);
    EXPECT_EQ(obj_w(o, pose), 3);
    for (int k = 0; k < 360; ++k) frame_d();
    EXPECT_EQ(count_of(ring(kSoundRing), 20), 1);
    EXPECT_EQ(a5_b(kStageCleared), 0);
    frame_d();
    EXPECT_EQ(a5_b(kStageCleared), 1);
}

// After an hour of play (216000 frames, the long kept in 68000 order) the
// boss stays away: its slot goes back to list D at once, no boss byte or
// camera lock is set, and the slot's next object runs from its own set-up.
TEST_F(LayerBoss, AfterAnHourOfPlayItsSlotIsFreedAndNothingIsWrittenIntoIt) {
    for (uint32_t played : {215999u, 216000u, 0x01000000u}) {
        SCOPED_TRACE(played);
        obj_pools_init_all();
        a5_wb(kBossFight, 0);
        a5_wb(kCameraMode, 0);
        m68k_write_l_be(a5_address(kPlayTime), played);
        const uint32_t o = boss_make();
        frame_d();
        const bool stays_away = played >= kPlayTimeLimit;
        EXPECT_EQ(obj_b(o, obj::active), stays_away ? 0 : 1);
        EXPECT_EQ(a5_b(kBossFight), stays_away ? 0 : 1);
        EXPECT_EQ(a5_b(kCameraMode), stays_away ? 0 : 1);
        if (!stays_away) continue;
        EXPECT_EQ(obj_b(o, obj::routine), 0);
        obj_alloc_d_low();
        EXPECT_EQ(M68kRegs.A1, o) << "the freed slot is the next one handed out";
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, 36);
        obj_set_b(o, 54, 3);
        frame_d();
        EXPECT_EQ(obj_b(o, obj::active), 1) << "its next object is not freed unrun";
        EXPECT_EQ(obj_b(o, obj::routine), 2);
    }
    m68k_write_l_be(a5_address(kPlayTime), 0);
}

// A damaged eighth (0, as a table vitality below 8 would give) does not
// hang the gauge step: the eighths count by 1.
TEST_F(LayerBoss, AnEighthOfZeroCountsByOne) {
    const uint32_t o = boss_standing();
    obj_set_w(o, eighth, 0);
    obj_set_w(o, obj::vitality, 5);
    frame_d();
    EXPECT_EQ(obj_w(o, shown), 5);
    EXPECT_EQ(obj_b(o, state), 4) << "eighth (5 - 1) & 7 = 4 is expected on side 0x20: it leaps";
}

// In the ending the boss stands at once (pose 4, on the floor), makes its
// grabbers, cycles poses 5-8 while the fight word is set (its side-0 grabber
// sets it there), but never attacks, shows no gauge and no shadow and never
// leaps.
TEST_F(LayerBoss, InTheEndingItOnlyStandsAndChangesPose) {
    a5_wb(kEndingFlag, 1);
    g_vitality_bar_step = 0;
    const uint32_t o = boss_make();
    frame_d();
    EXPECT_EQ(obj_b(o, state), 2);
    EXPECT_EQ(obj_w(o, pose), 4);
    EXPECT_EQ(obj_w(o, height), 0);
    EXPECT_EQ(a5_rw(0x930E), 256) << "pose 4's picture at height 0";
    m68k_write_w(message_ended_word(), 1);
    EXPECT_EQ(list_a_of_type(grabber120::kType).size(), 2u);
    EXPECT_EQ(g_vitality_bar_step, 0) << "no gauge";
    obj_set_w(o, obj::vitality, 1);
    bool cycled = false;
    for (int f = 0; f < 600; ++f) {
        a5_ww(kRandom18, 0);
        a5_ww(kRandom1E, 1);
        frame_d();
        cycled = cycled || obj_w(o, pose) == 8;
        ASSERT_EQ(obj_b(o, state), 2);
    }
    EXPECT_TRUE(cycled);
    EXPECT_TRUE(list_c_of_type(68).empty()) << "no attack";
}

}  // namespace
}  // namespace tallowmere_test
